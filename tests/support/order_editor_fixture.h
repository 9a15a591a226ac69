#pragma once

#include "bloc_recorder.h"
#include "fake_server.h"
#include "page_holders.h"
#include "sample_records.h"
#include "server_session.h"

#include "domain/account/auth_bloc.h"
#include "platform/bloc/bloc.h"
#include "platform/json/json.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "records/account/current_user_model.h"
#include "records/invoices/payment_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>

#include <functional>
#include <optional>

// What the tests of a document editor's state holder share: the fake server in
// English on 7 March 2026 at 10:00, a fresh holder per test with a signed-in
// session, and the recorder of its states. A test class derives from it and
// calls startCase(), endCase(), beginTest() and endTest() from its
// initTestCase(), cleanupTestCase(), init() and cleanup().
template <typename Holder> class OrderEditorFixture {
protected:
    using Describe = typename BlocRecorder<Holder>::Describe;

    // The holder is made at its first reading, once the test's session has
    // filled the registry it is made with.
    explicit OrderEditorFixture(Describe describe)
        : _recorder(std::move(describe), [this] {
            if (!_owner.get())
                _owner.reset(madeOnRegistry<Holder>());
            return _owner.get();
        }) {}

    // The server paths every document editor calls.
    inline static const QString clientsPath = ServerSession::api("/clients/");
    inline static const QString productsPath = ServerSession::api("/products/");
    inline static const QString printPath = ServerSession::api("/PrintTemplates/Template");
    inline static const QString userPath = ServerSession::api("/authentication/CurrentUser");

    bool startCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        Clock::setSource([] { return QDateTime(QDate(2026, 3, 7), QTime(10, 0)); });
        return _server.start();
    }
    void endCase() { Clock::setSource({}); }
    void beginTest() { _recorder.begin(_server); }
    void endTest() {
        _recorder.end();
        _owner.reset();
    }

    Holder *bloc() { return _owner.get(); }
    const auto &model() { return bloc()->model(); }

    // Adds `event` and waits until the holder has handled it.
    template <typename Event> void post(const Event &event) {
        bloc()->add(event);
        _recorder.settle();
    }

    // Whether the user views documents after saving, as the server reports it.
    void setDocumentsShown(bool shown) {
        const QByteArray body = SampleRecords::currentUser(shown, "001-014");
        locator.get<AuthBloc>()->userData().set(*Json::decode<CurrentUserModel>(body));
        _server.on("GET", userPath, FakeAnswer::json(200, body));
    }

    // The printed document the server answers with `status`: a one-line PDF.
    void answerPrint(int status = 200) {
        _server.on("POST", printPath, FakeAnswer::json(status, "\"JVBERi0xLjQK\""));
    }

    // Order 57 of client 31 was printed `prints` times (none or once); once
    // printed, the holder keeps its PDF under `name`: a new order's after the
    // user's order number, an edited one's after its own.
    void checkOrderPrinted(int prints,
                           const QString &name = QStringLiteral("Order_001-014_7-3-2026")) {
        const QList<FakeRequest> printed = _server.requestsTo("POST", printPath);
        QCOMPARE(printed.size(), prints);
        if (prints == 0)
            return;
        QVERIFY(printed.first().body.contains(R"("type":"OR")"));
        QVERIFY(printed.first().body.contains(R"("orderId":57)"));
        QVERIFY(printed.first().body.contains(R"("clientId":31)"));
        QCOMPARE(model().pdfFile, std::optional(QByteArray("%PDF-1.4\n")));
        QCOMPARE(model().fileName, std::optional<QString>(name));
    }

    // The server's answer to a document's payment: payment `paymentId` of 3.00
    // on document `documentId`.
    static QByteArray paymentAnswer(qint64 documentId, qint64 paymentId) {
        PaymentModel payment = PaymentModel::zero();
        payment.id = paymentId;
        payment.invoiceHeaderId = documentId;
        payment.valuePaid = 3.0;
        return Json::encode(payment);
    }

    // On each state of the `Watched` kinds, adds to `seen` the created
    // document's identifier as the state holds it and as the holder does.
    template <typename... Watched>
    void watchCreatedIds(QObject *context, QList<std::optional<qint64>> &seen) {
        bloc()->listen(context, [this, &seen](const typename Holder::StatePtr &state) {
            if ((dynamic_cast<const Watched *>(state.get()) || ...))
                seen << state->model.invoiceHeaderId << bloc()->model().invoiceHeaderId;
        });
    }

    // Pays twice with `pay` while the server is slow to answer the first
    // payment at `createPath` with `answer`: the second payment, which would
    // create a second document, is not sent. `creating` tells whether the
    // holder records a payment.
    void checkOnePaymentAtATime(const QString &createPath, const QByteArray &answer,
                                const std::function<void()> &pay,
                                const std::function<bool()> &creating) {
        FakeAnswer slow = FakeAnswer::json(200, answer);
        slow.delayMs = 100;
        _server.on("POST", createPath, slow);
        pay();
        QTRY_VERIFY(creating());
        QVERIFY(!bloc()->canSave());
        pay();
        _recorder.settle();
        QCOMPARE(_server.requestsTo("POST", createPath).size(), 1);
        QVERIFY(!creating());
    }

    // The payment views mark their own reading of the payment state: once
    // CheckingPayments however often they start, then the plain state.
    void checkPaymentMarks() {
        bloc()->markCheckingPayments();
        bloc()->markCheckingPayments();
        bloc()->markPaymentsChecked();
        QCOMPARE(_recorder.states(), (QStringList{"CheckingPayments", "Plain"}));
    }

    // Asks with `generate` for the printed document, which the server answers
    // with `status`, and waits until the holder has handled it.
    void printDocument(int status, const std::function<void()> &generate) {
        answerPrint(status);
        _server.on("GET", userPath,
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        generate();
        _recorder.settle();
    }

    // Closes the holder while the server still answers `method` `path` to
    // what `ask` sent, and waits until the holder is gone; the recorder keeps
    // what arrived after the request. A fresh holder stands in for the
    // clean-up.
    void closeWhileAnswering(const QByteArray &method, const QString &path, FakeAnswer answer,
                             const std::function<void()> &ask) {
        answer.delayMs = 150;
        _server.on(method, path, answer);
        QPointer<Holder> holder = bloc();
        ask();
        QTRY_COMPARE(_server.requestsTo(method, path).size(), 1);
        _recorder.clear();
        _owner.reset();
        QTRY_VERIFY(holder.isNull());
        _owner.reset(madeOnRegistry<Holder>());
    }

    FakeServer _server;
    BlocOwner<Holder> _owner;
    BlocRecorder<Holder> _recorder;
};
