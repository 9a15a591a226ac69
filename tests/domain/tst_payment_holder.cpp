/*
 * Checks three reads of a payment holder against a fake server: the payment state of one document,
 * the list of payments and the list of cards. Each read takes a view and a callback, and the
 * callback gets either the decoded answer or a fallback. The answers come through the event loop,
 * so the tests wait for them with QTRY_VERIFY. Every test has its own session, with a token pair
 * stored before the first read.
 */
#include "fake_server.h"
#include "invoice_payment_test_holder.h"
#include "server_session.h"

#include "platform/json/json_record.h"
#include "server/network/network_access.h"

#include <QTest>

#include <memory>

namespace {
// The three reads of one view, and their answers once each is in.
struct Reads {
    // All three reads start at once. Their callbacks write through this pointer, so the object has
    // to stay alive and in place until they have run.
    Reads(const PaymentHolder &holder, qint64 documentId, QObject *view) {
        holder.readPaymentState(documentId, view,
                                [this](std::optional<PaymentModel> read) { state = read; });
        holder.readPayments(view, [this](QList<PaymentModel> read) { payments = read; });
        holder.readCards(view, [this](QList<ParameterModel> read) { cards = read; });
    }
    // A copy would never be filled, as the callbacks keep writing into the first object.
    Reads(const Reads &) = delete;
    Reads &operator=(const Reads &) = delete;

    bool done() const { return state && payments && cards; }

    // Two levels with different meanings: the outer one says that the callback has run, the inner
    // one whether there is a payment. A failed read thus sets the outer and leaves the inner
    // empty, and done() still becomes true.
    std::optional<std::optional<PaymentModel>> state;
    std::optional<QList<PaymentModel>> payments;
    std::optional<QList<ParameterModel>> cards;
};
} // namespace

// The holder asks the server for what the payment views show and hands the
// answer to the view that asked, while that view lives.
class TestPaymentHolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        // The server is shared by all tests, so requests counted in one must not include those of
        // an earlier one.
        _server.clearRequests();
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
    }
    void cleanup() {
        // Calls still running are ended while the session exists; the other way round they could
        // finish after it is gone.
        NetworkAccess::endPendingCalls();
        _session.reset();
    }

    void readsHandTheAnswerOn() {
        PaymentModel paid = PaymentModel::zero();
        paid.valuePaid = 12.5;
        paid.invoiceHeaderId = 31;
        ParameterModel visa;
        visa.id = 3;
        visa.name = QStringLiteral("Visa");
        _server.on("GET", ServerSession::api("/invoices/Payment/31"),
                   FakeAnswer::json(200, Json::encode(paid)));
        _server.on("GET", ServerSession::api("/invoices/Payments"),
                   FakeAnswer::json(200, Json::encode(QList<PaymentModel>{paid, paid})));
        _server.on("GET", ServerSession::api("/parameters/CreditCards"),
                   FakeAnswer::json(200, Json::encode(QList<ParameterModel>{visa})));
        InvoicePaymentTest::TestHolder holder;
        QObject view;
        Reads reads(holder, 31, &view);
        QTRY_VERIFY(reads.done());
        // Looks at the inner optional: done() has only shown that an answer came, not that it held
        // a payment.
        QVERIFY(*reads.state);
        QCOMPARE((*reads.state)->valuePaid, std::optional<double>(12.5));
        QCOMPARE(reads.payments->size(), 2);
        QCOMPARE(*reads.cards, QList<ParameterModel>{visa});
    }

    void failedReadsHandTheirFallbackOn() {
        // Three kinds of failure: a server error, a 200 whose body is broken JSON, and an
        // unavailable service. The callbacks run all the same, with no payment for the state and
        // empty lists for the other two.
        _server.on("GET", ServerSession::api("/invoices/Payment/31"), FakeAnswer::json(500, "{}"));
        _server.on("GET", ServerSession::api("/invoices/Payments"), FakeAnswer::json(200, "{"));
        _server.on("GET", ServerSession::api("/parameters/CreditCards"),
                   FakeAnswer::json(503, "{}"));
        InvoicePaymentTest::TestHolder holder;
        QObject view;
        Reads reads(holder, 31, &view);
        QTRY_VERIFY(reads.done());
        QVERIFY(!*reads.state);
        QVERIFY(reads.payments->isEmpty());
        QVERIFY(reads.cards->isEmpty());
    }

    // A view removed while its read runs is not called back; one that stays is.
    void aReadForAViewThatIsGoneHandsNothingOn() {
        PaymentModel paid = PaymentModel::zero();
        paid.valuePaid = 4;
        _server.on("GET", ServerSession::api("/invoices/Payment/40"),
                   FakeAnswer::json(200, Json::encode(paid)));
        FakeAnswer later = FakeAnswer::json(200, Json::encode(paid));
        later.delayMs = 300; // answers after the first
        _server.on("GET", ServerSession::api("/invoices/Payment/41"), later);
        InvoicePaymentTest::TestHolder holder;

        auto *gone = new QObject;
        bool goneCalled = false;
        // The view is deleted before the event loop runs again, so the answer cannot have been
        // delivered earlier. Its flag is captured by reference and would turn true if the callback
        // ran after all.
        holder.readPaymentState(40, gone, [&](std::optional<PaymentModel>) { goneCalled = true; });
        delete gone;
        QObject staying;
        bool stayingCalled = false;
        holder.readPaymentState(41, &staying,
                                [&](std::optional<PaymentModel>) { stayingCalled = true; });

        // The second answer is held back by 300 ms. Once it is in, the first has had time to
        // arrive, which gives the check on goneCalled its meaning.
        QTRY_VERIFY(stayingCalled);
        // The first request did reach the server, so the silence is due to the deleted view and
        // not to a read that never started.
        QCOMPARE(_server.requestsTo("GET", ServerSession::api("/invoices/Payment/40")).size(), 1);
        QVERIFY(!goneCalled);
    }

private:
    // Members are destroyed in reverse order, so the session, which is built on the server, goes
    // first.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
};

QTEST_GUILESS_MAIN(TestPaymentHolder)
#include "tst_payment_holder.moc"
