#pragma once

#include "http/fields.h"
#include "platform/json/json_record.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariant>

#include <functional>
#include <optional>

class ReceivedRequest;

// Slow work a request does outside its transaction (Call::outside), each kind
// on a few threads of its own (FairQueue), so that neither the writer nor the
// readers wait for it and one kind does not queue behind the other. An
// import's checks are slow work too, and its staging (ApiServer::writeBetween).
enum class SlowWork { Hashing, Printing, Importing };

// One request as a handler sees it: the identifier at the end of its path, the
// signed-in user, the list query and the JSON body.
class Call {
public:
    // What a request worked out once, by name, for all of its runs.
    using Memo = QHash<QString, QVariant>;

    Call(const ReceivedRequest &request, std::optional<qint64> pathId, QString userId,
         QStringList granted, QString address, Memo *memo = nullptr, QString claimedAddress = {});

    // The identifier of a route that ends in "/{id}".
    qint64 pathId() const { return _pathId.value_or(0); }
    // The signed-in user's identifier; empty on the routes that need no sign-in.
    const QString &userId() const { return _userId; }
    // What the signed-in user's role grants (page routes and action keys).
    const QStringList &granted() const { return _granted; }
    // The address the request came from, as a text: the client's, also
    // behind a trusted proxy.
    const QString &address() const { return _address; }
    // The client's address as a proxy the server was not told to trust says
    // it ("X-Forwarded-For", which anyone may write); empty when address()
    // is the client's own. Such a proxy's tills all share its address().
    const QString &claimedAddress() const { return _claimedAddress; }
    const QUrlQuery &query() const { return _query; }
    // Where the request was sent: "http://127.0.0.1:PORT".
    const QString &origin() const { return _origin; }
    // The request's "Accept-Language" header; empty when it has none.
    const QByteArray &acceptLanguage() const { return _acceptLanguage; }
    // The request's "Idempotency-Key" header (RequestKeys); empty when it has none.
    const QByteArray &requestKey() const { return _requestKey; }

    // The body as JSON text; text that is not JSON fails with JsonError (422).
    JsonNode json() const;
    // The body as a JSON object; malformed JSON or another JSON value is refused (422).
    Fields fields() const;
    // The body as a JSON array of objects (an import's rows), at most
    // Limits::maxImportRows of them; anything else is refused (422).
    QList<Fields> rows() const;

    // What a handler hands out of its transaction: thrown by outside(), it
    // ends the run (nothing of it is kept); the server does `work` and runs
    // the request again from the start, this time with the value.
    struct Deferred {
        SlowWork kind;
        QString key;
        std::function<QVariant()> work;
        // Whom it is for, the address first: the order of the slow work (FairQueue).
        QStringList names;
    };

    // The value of `work`, kept under `key` for the request's runs. Slow work
    // (a password's hash, a document's layout) never runs inside a
    // transaction: the first time a key is asked for, the run ends (throws
    // Deferred), the server does `work` on its pool for `kind`, with no
    // transaction open, and runs the request again. `work` must therefore own
    // what it reads, and `key` name every input, so that a run that reads
    // other data asks for another value. The work is queued for the
    // request's address and user, and for `names` (the account a sign-in
    // names): a flood from one of them waits behind the others' work.
    QVariant outside(SlowWork kind, const QString &key, std::function<QVariant()> work,
                     const QStringList &names = {}) const;

    // What follows the request once its writes are committed (an e-mail or a
    // log line that names them), for a handler that returns its answer rather
    // than a Reply: the route hands it on as the Reply's afterCommit.
    void afterCommit(std::function<void()> work) const { _afterCommit = std::move(work); }
    const std::function<void()> &afterCommitWork() const { return _afterCommit; }

private:
    QByteArray _body;
    QUrlQuery _query;
    QString _origin;
    QByteArray _acceptLanguage;
    QByteArray _requestKey;
    std::optional<qint64> _pathId;
    QString _userId;
    QStringList _granted;
    QString _address;
    QString _claimedAddress;
    Memo *_memo;
    mutable std::function<void()> _afterCommit;
};
