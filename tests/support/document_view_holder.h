#pragma once

#include "bloc_recorder.h"
#include "fake_server.h"
#include "page_holders.h"
#include "sample_answers.h"
#include "sample_records.h"
#include "server_session.h"

#include "platform/bloc/bloc.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

// What the tests of a stored document's view holder (order, invoice, credit
// note) share: the holder of each test on a signed-in session, the words of
// its states, and the outcomes every such holder has in common.
template <typename B> class DocumentViewHolder {
public:
    using Model = typename B::Model;

    static inline const QString printPath = ServerSession::api("/PrintTemplates/Template");
    static inline const QString userPath = ServerSession::api("/authentication/CurrentUser");

    // `documentPath` is the document's address without its identifier;
    // `fetch` posts the holder's fetch of a document; a shown document reads
    // as `shown` of its model.
    DocumentViewHolder(FakeServer &server, QString documentPath,
                       std::function<void(B *, qint64)> fetch,
                       std::function<QString(const Model &)> shown)
        : _server(server)
        , _path(std::move(documentPath))
        , _fetch(std::move(fetch))
        , _shown(std::move(shown)) {}

    // The holder is made at its first reading, once the session has filled
    // the registry it is made with.
    void init() { _recorder.begin(_server); }
    void cleanup() {
        _recorder.end();
        _owner.reset();
    }

    B *bloc() const { return _owner.get(); }
    BlocRecorder<B> &recorder() { return _recorder; }
    QString path(qint64 id) const { return ServerSession::api(_path + QString::number(id)); }

    // Fetches document `id`, which the server answers with `answer`.
    void fetch(qint64 id, const FakeAnswer &answer) {
        _server.on("GET", path(id), answer);
        _fetch(bloc(), id);
        _recorder.settle();
    }

    // Prints the document on show, the server answering the print with
    // `status` and `document` (the current user as it is).
    void print(int status, const QByteArray &document) {
        _recorder.clear();
        _server.on("POST", printPath, FakeAnswer::json(status, document));
        bloc()->print();
        _recorder.settle();
    }

    // The outcomes of a fetch, `stored` being the document as the server
    // keeps it, which shows as `shown`. No outcome shows a message: the page's
    // view says it.
    static void addFetchOutcomes(const QByteArray &stored, const QString &shown) {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("found") << FakeAnswer::json(200, stored) << shown;
        QTest::newRow("not found") << FakeAnswer::json(404, "{}") << "NotFound";
        QTest::newRow("server error") << FakeAnswer::json(500, "{}") << "Error";
        QTest::newRow("undecodable") << FakeAnswer::json(200, R"({"id":"x"})") << "Error";
        QTest::newRow("no answer") << FakeAnswer::closeConnection() << "Error";
    }
    void checkFetchOutcome(qint64 id) {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, outcome);
        fetch(id, answer);
        QCOMPARE(_recorder.states(), (QStringList{"Loading", outcome}));
        QVERIFY(_recorder.ui().isEmpty());
        // A read that met a closed connection may be sent again by the network layer.
        QVERIFY(!_server.requestsTo("GET", path(id)).isEmpty());
    }

    static void addFailedPrints() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << QByteArray("{}") << 500;
        QTest::newRow("not base64") << QByteArray("\"%%not base64%%\"") << 200;
    }
    // A failed print closes the overlay, says so in the holder's own words and
    // shows the document as it was, without a document.
    void checkFailedPrint() {
        QFETCH(QByteArray, document);
        QFETCH(int, status);
        const QString shown = _shown(bloc()->model());
        print(status, document);
        QCOMPARE(_recorder.states(), QStringList{shown});
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:" + B::printErrorText}));
        QVERIFY(!bloc()->model().pdfFile);
        QVERIFY(!bloc()->isPrinting());
    }

    // The sample document `answer` with a price range that today would price
    // its line at 0.30, while it was sold at 0.35 with 10 % off.
    static QByteArray withApplyingRange(QByteArray answer) {
        answer.replace(R"("pricesList":null)",
                       "\"pricesList\":[" + SampleAnswers::pricesList() + "]");
        answer.replace(R"("initialRange":12.0)", R"("initialRange":1.0)");
        answer.replace(R"("discountPercent":0.0)", R"("discountPercent":10.0)");
        return answer;
    }

    // The current user whose next document will take `number` (under `key`,
    // "orderNumber", "invoiceNumber" or "creditNoteNumber").
    static QByteArray userWithNumber(const QString &key, const QString &number) {
        QJsonObject user = SampleRecords::currentUser();
        QJsonObject inner = user.value("user").toObject();
        inner[key] = number;
        user["user"] = inner;
        return QJsonDocument(user).toJson(QJsonDocument::Compact);
    }

private:
    QString describe(const typename B::StatePtr &state) const {
        const auto *s = state.get();
        if (dynamic_cast<const typename B::LoadingState *>(s))
            return "Loading";
        if (dynamic_cast<const typename B::NotFoundState *>(s))
            return "NotFound";
        if (dynamic_cast<const typename B::ErrorState *>(s))
            return "Error";
        if (dynamic_cast<const typename B::ShowState *>(s))
            return "ShowDocument";
        return _shown(s->model);
    }

    FakeServer &_server;
    QString _path;
    std::function<void(B *, qint64)> _fetch;
    std::function<QString(const Model &)> _shown;
    BlocOwner<B> _owner;
    BlocRecorder<B> _recorder{[this](const typename B::StatePtr &s) { return describe(s); },
                              [this] {
                                  if (!_owner.get())
                                      _owner.reset(madeOnRegistry<B>());
                                  return _owner.get();
                              }};
};
