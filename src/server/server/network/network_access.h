#pragma once

class QNetworkAccessManager;

// The program's one access manager, shared by every server call so connections
// and TLS sessions are reused. It is made at first use as a child of the
// application object and ends with it (a test executable gets its own).
class NetworkAccess {
public:
    static QNetworkAccessManager *manager();

    // A manager of its own for one write, with no connection left by an earlier
    // call: a connection is kept by its manager, and the shared one may hand a
    // write the connection that the server is closing after the previous write,
    // so the write would fail without reaching the server. Its owner deletes it
    // once the exchange has ended; the shared manager, its parent, deletes it at
    // the end of the run and sees its exchanges (endPendingCalls).
    static QNetworkAccessManager *ownManager();

    // Breaks off every exchange still under way, so the calls waiting on them end
    // now as calls without an answer, and frees what their ends let go (replies,
    // and state holders whose page has closed). For the end of the run, while the
    // registry the calls report to is still there: a call left waiting would keep
    // its coroutine and everything it holds for ever.
    static void endPendingCalls();
};
