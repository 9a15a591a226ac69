#pragma once

class QNetworkAccessManager;

// The program's one access manager, shared by every server call so connections
// and TLS sessions are reused. It is made at first use as a child of the
// application object and ends with it (a test executable gets its own).
class NetworkAccess {
public:
    static QNetworkAccessManager *manager();
};
