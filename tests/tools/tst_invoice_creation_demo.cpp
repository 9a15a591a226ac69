/*
 * Runs order, invoice and payment requests through the repositories against a demo server and
 * checks the answers, with no window or page involved. Helpers at the top build an order, build a
 * payment request, turn a refusal into text, fetch a picture and look an order up among those
 * still open for invoicing. The tests create their own orders, prepare an invoice from them and
 * then pay it, because a prepared invoice supplies the client, order ids and lines that a payment
 * request needs. They share one logged-in session, started before the first test and ended after
 * the last.
 */
#include "await_task.h"
#include "demo_session.h"
#include "sample_picture.h"

#include "contract/orders/create_order_request.h"
#include "contract/shared/identifier_requests.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/generate_from_orders_request.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/invoices/payment_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "records/orders/orders_state_model.h"
#include "records/payments/payment_request.h"
#include "records/payments/voucher_photo.h"
#include "server/invoices/invoices_repository.h"
#include "server/network/repository_error.h"
#include "server/orders/orders_repository.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {
// An open order of client 5 with `units` of product 26.
qint64 newOrder(double units) {
    CreateOrderRequest request;
    request.clientId = 5;
    request.sellerId = 1;
    // The last figure is the line's amount, units times the price of 6.0: two units give 12.0 and
    // one gives 6.0, which together make the 18.00 that the two-order test pays off.
    request.products = {{26, units, 6.0, 0, units * 6.0}};
    return awaitTask(OrdersRepository().create(request));
}

// One cash payment of the prepared invoice, as the payment views send it.
CreateInvoiceRequest payment(const NewInvoiceStateModel &invoice, double amount,
                             std::optional<qint64> invoiceId) {
    // An empty invoiceId asks for a new invoice; a filled one adds the payment to that existing
    // invoice. The amount does not affect the lines, so a part payment still carries all of them.
    CreateInvoiceRequest request{.clientId = invoice.client.id,
                                 .orderHeaderId = invoice.id,
                                 .paymentType = QStringLiteral("Cash"),
                                 .valuePaid = amount,
                                 .invoiceHeaderId = invoiceId,
                                 .orderIds = invoice.orderIds};
    for (const OrderProductModel &line : invoice.products)
        request.products.append(InvoiceProductRequest::fromLine(line));
    return request;
}

// Returns the text of the RepositoryError that the call throws. A call that succeeds yields a
// fixed text matching none of the expected endings, so a missing refusal fails the check; other
// exception types pass through.
QString failureOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const RepositoryError &error) {
        return error.text();
    }
    return QStringLiteral("(no failure)");
}

// The picture at `address`, fetched as the client fetches pictures: no token.
QImage pictureAt(const QString &address) {
    // Declared before the reply so that it is destroyed after it. The manager is the reply's
    // parent, and going first it would delete the reply that the unique_ptr still owns.
    QNetworkAccessManager access;
    std::unique_ptr<QNetworkReply> reply(access.get(QNetworkRequest(QUrl(address))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // A timeout or network error gives a null image, whose size is 0 by 0, so the caller's size
    // comparison fails.
    if (!finished.wait(10000) || reply->error() != QNetworkReply::NoError)
        return {};
    return QImage::fromData(reply->readAll());
}

bool isOpenForInvoicing(qint64 orderId) {
    // Looks only through the rows of one answer, requested with the initial pagination; an order
    // outside those rows counts as not open.
    const OrdersStateModel open =
        awaitTask(OrdersRepository().invoiceSearch(PaginationMetadataModel::initial()));
    return std::any_of(open.rows.begin(), open.rows.end(),
                       [orderId](const OrderModel &row) { return row.order.id == orderId; });
}
} // namespace

// The demo server's invoice making: orders prepared into one invoice, paid in
// two parts, after which the orders can no longer be invoiced.
class TestInvoiceCreationDemo : public QObject {
    Q_OBJECT
private:
    DemoSession _demo;

private Q_SLOTS:
    void initTestCase() {
        // QVERIFY leaves the function on failure, so no login is tried on a server that did not
        // start, and Qt Test then skips the tests.
        QVERIFY(_demo.start());
        QVERIFY(_demo.logIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
    }
    void cleanupTestCase() { _demo.end(); }

    void ordersBecomeOneInvoicePaidInParts() {
        const qint64 first = newOrder(2);
        const qint64 second = newOrder(1);
        const GenerateFromOrdersRequest both{{first, second}};
        const NewInvoiceStateModel invoice =
            awaitTask(InvoicesRepository().generateFromOrders(both));
        QCOMPARE(invoice.client.id, 5);
        QCOMPARE(invoice.orderIds, (QList<qint64>{first, second}));
        QCOMPARE(invoice.orderNumbers.size(), 2);
        // Both orders hold product 26, yet their lines stay separate instead of merging into one
        // of three units.
        QCOMPARE(invoice.products.size(), 2);
        // The invoice takes the id of the first order listed, and payment() sends it on as
        // orderHeaderId.
        QCOMPARE(invoice.id, std::optional<qint64>(first));
        QCOMPARE(invoice.sellers.size(), 1);
        const GenerateFromOrderRequest one{second};
        // Preparing an order does not close it: the second one can be prepared again alone, and
        // both can still be paid for below.
        QCOMPARE(awaitTask(InvoicesRepository().generateFromOrder(one)).products.size(), 1);

        // 18.00 and its tax: the first part creates the invoice.
        const PaymentModel part = awaitTask(InvoicesRepository().create(payment(invoice, 5, {})));
        QVERIFY(part.invoiceHeaderId > 0);
        QCOMPARE(part.valuePaid, std::optional<double>(5));
        // Five is less than the 18.00 before tax, so something must remain due. The optional is
        // tested before it is read.
        QVERIFY(part.due && *part.due > 0);
        // A part payment is already enough to take both orders off the open list.
        QVERIFY(!isOpenForInvoicing(first) && !isOpenForInvoicing(second));
        // Refusals carry the server's reason.
        const QString closed = QStringLiteral(" can no longer be invoiced.");
        QVERIFY(failureOf([&] {
                    awaitTask(InvoicesRepository().generateFromOrder(one));
                }).endsWith(closed));
        QVERIFY(failureOf([&] {
                    awaitTask(InvoicesRepository().generateFromOrders(both));
                }).endsWith(closed));
        // A second first payment for the same orders is refused.
        QVERIFY(failureOf([&] {
                    awaitTask(InvoicesRepository().create(payment(invoice, 5, {})));
                }).endsWith(closed));

        // The rest, with change, pays it off.
        const PaymentModel rest =
            awaitTask(InvoicesRepository().create(payment(invoice, 100, part.invoiceHeaderId)));
        QCOMPARE(rest.invoiceHeaderId, part.invoiceHeaderId);
        QCOMPARE(rest.due, std::optional<double>(0));
        // The value paid equals the answer's own total, not the 100 handed over, so the change is
        // not counted as paid.
        QCOMPARE(rest.valuePaid, std::optional<double>(rest.total));
        QVERIFY(failureOf([&] {
                    awaitTask(
                        InvoicesRepository().create(payment(invoice, 1, part.invoiceHeaderId)));
                }).endsWith(QStringLiteral(" takes no more payments.")));
    }

    // A transfer's voucher picture is kept and served back at the payment's
    // address; an upload that is no picture leaves the payment without one.
    void aVoucherPictureIsKeptWithItsPayment_data() {
        // Qt Test runs the test once per row, and the column names and types must match its QFETCH
        // lines.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("picture") << samplePng(QSize(40, 30)) << true;
        QTest::newRow("not a picture") << QByteArray("plain words") << false;
    }
    void aVoucherPictureIsKeptWithItsPayment() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        // Each row needs a fresh order, since the first payment closes an order to further
        // invoicing.
        const GenerateFromOrderRequest one{newOrder(1)};
        const NewInvoiceStateModel invoice = awaitTask(InvoicesRepository().generateFromOrder(one));
        CreateInvoiceRequest request = payment(invoice, 2, {});
        request.paymentType = QStringLiteral("WireTransfer");
        request.documentNumber = QStringLiteral("TR-1");
        request.photo = VoucherPhoto::photoText(bytes, QStringLiteral("voucher.png"));
        // The upload that is no picture must not make this call fail; the payment is still
        // expected to be created.
        const PaymentModel part = awaitTask(InvoicesRepository().create(request));
        // A missing address and an empty one are treated alike, as no picture kept.
        const QString photo = part.photo.value_or(QString());
        QCOMPARE(!photo.isEmpty(), kept);
        if (!kept)
            return;
        QVERIFY(photo.startsWith(_demo.server().url()));
        const QImage picture = pictureAt(photo);
        // The size is that of the sample made in the data row, so the two must change together.
        QCOMPARE(picture.size(), QSize(40, 30));
        // The payment list and the invoice answer name the same picture.
        const QList<PaymentModel> payments = awaitTask(InvoicesRepository().getPayments());
        QCOMPARE(payments.size(), 1);
        QCOMPARE(payments.first().photo, std::optional<QString>(photo));
    }

    // The authorization number typed for a card goes out in the request the
    // payment views build, is kept with the payment and comes back in the
    // payment list, the payment state and the stored invoice.
    void aCardsAuthorizationNumberIsKept() {
        const GenerateFromOrderRequest one{newOrder(1)};
        const NewInvoiceStateModel invoice = awaitTask(InvoicesRepository().generateFromOrder(one));
        ParameterModel card;
        // This id comes back as the payment's paymentTypeId, checked below.
        card.id = 3;
        card.name = QStringLiteral("Visa");
        const PaymentAttempt attempt = PaymentRequest::build(
            PaymentMethod::CreditCard, invoice, PaymentFigures::opening(10), QStringLiteral("2"),
            {.number = QStringLiteral("778812"), .card = card}, std::nullopt);
        // The attempt may hold no request, so this check must precede the dereferences that
        // follow.
        QVERIFY(attempt.request);
        // Checking the number before sending separates a fault in building the request from one in
        // storing it.
        QCOMPARE(attempt.request->authorizationNumber, std::optional<QString>("778812"));
        const PaymentModel part = awaitTask(InvoicesRepository().create(*attempt.request));
        QCOMPARE(part.authorizationNumber, std::optional<QString>("778812"));

        const QList<PaymentModel> payments = awaitTask(InvoicesRepository().getPayments());
        QCOMPARE(payments.size(), 1);
        QCOMPARE(payments.first().authorizationNumber, std::optional<QString>("778812"));
        QCOMPARE(payments.first().paymentTypeId, std::optional<qint64>(3));
        QCOMPARE(payments.first().shownNumber(), QStringLiteral("778812"));
        const PaymentModel state =
            awaitTask(InvoicesRepository().checkPayment(part.invoiceHeaderId));
        QCOMPARE(state.authorizationNumber, std::optional<QString>("778812"));
        const SearchInvoiceRequest stored{part.invoiceHeaderId};
        const ViewInvoiceStateModel shown = awaitTask(InvoicesRepository().invoice(stored));
        QCOMPARE(shown.payments.size(), 1);
        QCOMPARE(shown.payments.first().authorizationNumber, std::optional<QString>("778812"));
    }
};

// Supplies main() with a QApplication; the moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestInvoiceCreationDemo)
#include "tst_invoice_creation_demo.moc"
