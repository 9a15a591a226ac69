/*
 * Checks how RefundRequest::build turns a credit note document and a payment entry into either a
 * request to send or a refusal text. prepared() makes the document, opened() makes the entry from
 * its total, and the tests change one or both before building. First refunds are compared as whole
 * JSON texts, the other cases member by member. The document's own id goes out as invoiceHeaderId,
 * while its invoiceHeaderId goes out as noteCreditId.
 */
#include "platform/json/json.h"
#include "platform/localization/localization.h"
#include "records/payments/refund_request.h"

#include <QTest>

namespace {
// The line total stays unrounded: 1 at 12.3456 gives 12.3456 and is sent that way, while the
// request's own total is 12.35.
OrderProductModel line(qint64 productId, double quantity, double price) {
    OrderProductModel made;
    made.product.id = productId;
    made.quantity = quantity;
    made.price = price;
    made.total = price * quantity;
    return made;
}

// A credit note prepared from invoice 5, before its first refund.
NewCreditNoteStateModel prepared(double price) {
    NewCreditNoteStateModel document;
    document.id = 5;
    document.client.id = 12;
    document.products = {line(8, 1, price)};
    return document;
}

// One set of details serves each method and holds more than a single method sends, so the expected
// bodies also show what is left out: cash sends none of it, and a card refund sends no photo.
const PaymentDetails typed{.number = QStringLiteral("778899"),
                           .comment = QStringLiteral("Banco del Pichincha"),
                           .photo = QStringLiteral("AQID png"),
                           .card = ParameterModel{.id = 3, .name = QStringLiteral("Visa")}};

// The entry a method view makes when it opens on `document`: the whole total
// in cents, read-only.
PaymentEntry opened(PaymentMethod method, const NewCreditNoteStateModel &document) {
    // The figures are taken from the product lines at this moment, so a test that adds lines has
    // to do so before it calls opened().
    const PaymentFigures figures =
        PaymentFigures::opening(PaymentFigures::documentTotal(document.products.toList(), {}));
    return {
        .method = method, .figures = figures, .amountText = figures.amountText, .details = typed};
}

// The body of one refund of prepared(12.3456), by the values that vary (JSON texts).
struct Sent {
    // Each default is a complete JSON value, quotes included, so that a row can put a number in
    // place of null. The type is the exception: it has no default, and json() adds its quotes.
    QByteArray reference = R"("")";
    QByteArray type;
    QByteArray photo = R"("")";
    QByteArray documentNumber = R"("")";
    QByteArray typeId = "null";
    QByteArray authorization = "null";
    QByteArray noteCreditId = "null";

    // Key order and number form count in the comparison: 1.0 and 0.0 keep their decimal.
    QByteArray json() const {
        return R"({"clientId":12,"invoiceHeaderId":5,"comment":"","state":"Created",)"
               R"("sellerId":null,"secondSellerId":null,"products":[{"productId":8,)"
               R"("quantity":1.0,"price":12.3456,"discount":0.0,"total":12.3456}],)"
               R"("total":12.35,"reference":)" +
               reference + R"(,"paymentType":")" + type + R"(","photo":)" + photo +
               R"(,"valuePaid":12.35,"due":0.0,"documentNumber":)" + documentNumber +
               R"(,"paymentTypeId":)" + typeId + R"(,"authorizationNumber":)" + authorization +
               R"(,"noteCreditId":)" + noteCreditId + "}";
    }
};
} // namespace

// Lets PaymentMethod serve as a QTest column type. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PaymentMethod)
Q_DECLARE_METATYPE(std::optional<qint64>)

// The request of each refund method, on a total rounded to cents once.
class TestRefundRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this before the tests and their data functions, so the i18n texts expected in
    // refusals_data are in the same language as those that build returns.
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    // A total of 12.3456 is refunded as 12.35 by every method, cash included,
    // leaving nothing due; only cash names a credit note ("0") before the first
    // refund has created one.
    void firstRefunds_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::addColumn<QByteArray>("body");
        const QByteArray comment = R"("Banco del Pichincha")";
        const QByteArray number = R"("778899")";
        QTest::newRow("cash") << PaymentMethod::Cash
                              << Sent{.type = "Cash", .noteCreditId = "0"}.json();
        // The typed comment goes out as the reference and the typed number as documentNumber; the
        // body's comment key belongs to the document and stays empty.
        QTest::newRow("transfer") << PaymentMethod::WireTransfer
                                  << Sent{.reference = comment,
                                          .type = "WireTransfer",
                                          .photo = R"("AQID png")",
                                          .documentNumber = number}
                                         .json();
        QTest::newRow("check") << PaymentMethod::Check
                               << Sent{.reference = comment,
                                       .type = "Check",
                                       .photo = R"("AQID png")",
                                       .documentNumber = number}
                                      .json();
        // A card sends the typed number as authorizationNumber instead, and the id 3 of the chosen
        // card as paymentTypeId.
        QTest::newRow("card") << PaymentMethod::CreditCard
                              << Sent{.reference = comment,
                                      .type = "CreditCard",
                                      .typeId = "3",
                                      .authorization = number}
                                     .json();
    }
    void firstRefunds() {
        QFETCH(PaymentMethod, method);
        QFETCH(QByteArray, body);
        const NewCreditNoteStateModel document = prepared(12.3456);
        const RefundAttempt attempt = RefundRequest::build(opened(method, document), document);
        // Must come before the dereference below: a failed QVERIFY leaves the test function.
        QVERIFY(attempt.request);
        QCOMPARE(Json::encode(*attempt.request), body);
    }

    // Once the first refund created credit note 41, every later refund adds to
    // it, whatever its method.
    void laterRefundsNameTheCreatedCreditNote_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::newRow("cash") << PaymentMethod::Cash;
        QTest::newRow("transfer") << PaymentMethod::WireTransfer;
        QTest::newRow("check") << PaymentMethod::Check;
        QTest::newRow("card") << PaymentMethod::CreditCard;
    }
    void laterRefundsNameTheCreatedCreditNote() {
        QFETCH(PaymentMethod, method);
        NewCreditNoteStateModel document = prepared(20);
        // A set invoiceHeaderId tells build that the credit note exists; the invoice's 5 stays in
        // document.id.
        document.invoiceHeaderId = 41;
        PaymentEntry entry = opened(method, document);
        // 20 less 12.5 leaves 7.5 to refund. The product line still totals 20, so the 7.5 expected
        // below comes from the entry and not from the lines.
        entry.figures = PaymentFigures::reread(20, 12.5);
        // The text has to follow the figures because build reads it too: refusals() below gets a
        // refund turned down by setting this text to 0.0.
        entry.amountText = entry.figures.amountText;
        const RefundAttempt attempt = RefundRequest::build(entry, document);
        QVERIFY(attempt.request);
        QCOMPARE(attempt.request->noteCreditId, std::optional<qint64>(41));
        QCOMPARE(attempt.request->invoiceHeaderId, std::optional<qint64>(5));
        QCOMPARE(attempt.request->total, 7.5);
        QCOMPARE(attempt.request->valuePaid, 7.5);
        QCOMPARE(attempt.request->due, 0.0);
    }

    void sellersCommentAndLines() {
        NewCreditNoteStateModel document = prepared(2);
        document.comment = QStringLiteral("Devolución");
        // Sellers are matched by position: the first becomes sellerId, the second secondSellerId.
        document.sellers = {SellerModel{.id = 4}, SellerModel{.id = 6}};
        // The line totals 2 and 2 x 2.75 = 5.5 add up to the 7.5 expected at the end.
        document.products.append(line(11, 2, 2.75));
        const RefundAttempt attempt =
            RefundRequest::build(opened(PaymentMethod::Cash, document), document);
        QVERIFY(attempt.request);
        QCOMPARE(attempt.request->comment, QStringLiteral("Devolución"));
        QCOMPARE(attempt.request->sellerId, std::optional<qint64>(4));
        QCOMPARE(attempt.request->secondSellerId, std::optional<qint64>(6));
        QCOMPARE(attempt.request->products.size(), 2);
        // Members not named here must equal their defaults for the comparison to hold.
        QCOMPARE(attempt.request->products.at(1),
                 (CreditNoteProductRequest{
                     .productId = 11, .quantity = 2, .price = 2.75, .total = 5.5}));
        QCOMPARE(attempt.request->total, 7.5);
    }

    // A missing number shows under its field but does not hold a refund; no
    // card, no method or nothing to refund do.
    void refusals_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::addColumn<bool>("withCard");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");
        // An empty refusal marks the row that must yield a request.
        QTest::newRow("check without number") << PaymentMethod::Check << true << "12.35"
                                              << "";
        QTest::newRow("card not chosen")
            << PaymentMethod::CreditCard << false << "12.35" << i18n("Select Payment Method");
        QTest::newRow("no method")
            << PaymentMethod::None << true << "12.35" << i18n("Select Payment Method");
        QTest::newRow("nothing left")
            << PaymentMethod::Cash << true << "0.0" << i18n("payment_amount_above_zero");
    }
    void refusals() {
        QFETCH(PaymentMethod, method);
        QFETCH(bool, withCard);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        const NewCreditNoteStateModel document = prepared(12.3456);
        PaymentEntry entry = opened(method, document);
        // The number is cleared in each row, so a refusal in the other three has to come from the
        // card, the method or the amount.
        entry.details.number.clear();
        if (!withCard)
            entry.details.card.reset();
        entry.amountText = amount;
        const RefundAttempt attempt = RefundRequest::build(entry, document);
        QCOMPARE(attempt.refusal, refusal);
        // A request and a refusal exclude each other, and one of the two is there.
        QCOMPARE(bool(attempt.request), refusal.isEmpty());
    }
};

QTEST_MAIN(TestRefundRequest)
#include "tst_refund_request.moc"
