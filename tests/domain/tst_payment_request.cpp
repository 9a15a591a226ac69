/*
 * Checks how an invoice, the figures and the typed details become the JSON body of a payment, or a
 * refusal with its message. PaymentRequest::build() returns an attempt, and the tests expect
 * either a request with an empty refusal or a refusal without a request. Accepted payments are
 * compared as complete JSON text, which fixes the order of the keys, the spelling of numbers and
 * the choice between null and an empty string. The sample documents show an invoice at its first
 * payment and one that was converted from orders and partly paid.
 */
#include "platform/json/json.h"
#include "platform/localization/i18n.h"
#include "records/payments/payment_request.h"

#include <QTest>

namespace {
const QString userInvoiceNumber = QStringLiteral("001-002-000000010");

// The discount is a percentage, taken off after multiplying: quantity 2 at 10 with 0 gives 20, and
// quantity 1 at 2.75 with 10 gives 2.475.
OrderProductModel line(qint64 productId, double quantity, double price, double discount) {
    OrderProductModel made;
    made.product.id = productId;
    made.quantity = quantity;
    made.price = price;
    made.discount = discount;
    made.discountPercent = discount;
    made.total = price * quantity * (1 - discount / 100);
    return made;
}

// An invoice put together from products, before its first payment.
NewInvoiceStateModel fromProducts() {
    // Everything not set here keeps its default, which is why the first body has null for the
    // order, the sellers and the invoice header, and an empty orderIds list.
    NewInvoiceStateModel document;
    document.client.id = 12;
    document.products = {line(8, 2, 10, 0)};
    return document;
}

// An invoice converted from two orders, with two sellers, after its first payment.
NewInvoiceStateModel convertedAndPartPaid() {
    NewInvoiceStateModel document = fromProducts();
    // The document's own id and its invoiceHeaderId are different things: 5 goes out as
    // orderHeaderId and 31 as invoiceHeaderId.
    document.id = 5;
    document.comment = QStringLiteral("Mesa 4");
    document.sellers = {SellerModel{.id = 4}, SellerModel{.id = 6}};
    // Both order ids are sent, but only the first of the two order numbers.
    document.orderNumbers = {QStringLiteral("001-001-000000007"),
                             QStringLiteral("001-001-000000009")};
    document.orderIds = {7, 9};
    document.invoiceHeaderId = 31;
    document.products.append(line(11, 1, 2.75, 10));
    // Set outright because the multiplication in line() works in doubles and may differ from 2.475
    // in the last digit, which would show in the exact JSON text.
    document.products.last().total = 2.475;
    return document;
}

// The body of a first payment of fromProducts(), by the values that vary
// (JSON texts).
struct Sent {
    // The members are pieces of raw JSON, so a string value brings its own quotes and a missing
    // one is the word null. Only type comes without quotes, since json() puts them around it. The
    // defaults describe a plain cash payment of the exact amount, and a row names just what
    // differs from that.
    QByteArray total;
    QByteArray reference = R"("")";
    QByteArray type;
    QByteArray photo = R"("")";
    QByteArray valuePaid;
    QByteArray due = "0.0";
    QByteArray documentNumber = R"("")";
    QByteArray typeId = "null";
    QByteArray authorization = "null";
    QByteArray change = "0.0";

    // The fixed parts belong to fromProducts() and to userInvoiceNumber, so a change to either has
    // to be repeated here. Quantities and money are doubles and keep their point, as in 2.0, while
    // ids are written as integers.
    QByteArray json() const {
        return R"({"clientId":12,"orderHeaderId":null,"comment":"","state":"Created",)"
               R"("sellerId":null,"secondSellerId":null,"products":[{"productId":8,)"
               R"("quantity":2.0,"price":10.0,"discount":0.0,"total":20.0}],"total":)" +
               total + R"(,"reference":)" + reference + R"(,"paymentType":")" + type +
               R"(","photo":)" + photo + R"(,"OrderNumber":null,"valuePaid":)" + valuePaid +
               R"(,"due":)" + due + R"(,"invoiceNumber":"001-002-000000010","documentNumber":)" +
               documentNumber + R"(,"invoiceHeaderId":null,"paymentTypeId":)" + typeId +
               R"(,"authorizationNumber":)" + authorization + R"(,"orderIds":[],"change":)" +
               change + "}";
    }
};
} // namespace

// addColumn and QFETCH carry values by their meta type. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PaymentMethod)
Q_DECLARE_METATYPE(PaymentDetails)
Q_DECLARE_METATYPE(NewInvoiceStateModel)

class TestPaymentRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bodies_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<PaymentDetails>("details");
        QTest::addColumn<QByteArray>("body");
        // Every row gets the same complete details, so each body also shows what its method leaves
        // out. Cash sends none of them, although number, comment, photo and card are all filled
        // in.
        const PaymentDetails typed{.number = QStringLiteral("778899"),
                                   .comment = QStringLiteral("Banco del Pichincha"),
                                   .photo = QStringLiteral("AQID png"),
                                   .card = ParameterModel{.id = 3, .name = QStringLiteral("Visa")}};
        const QByteArray picture = R"("AQID png")";
        const QByteArray comment = R"("Banco del Pichincha")";
        const QByteArray number = R"("778899")";
        // The total sent is the due from the figures, 45.2, and not the 20.0 of the only product
        // line. With 50 handed over, due goes below zero, 45.2 - 50 = -4.8, and change carries the
        // same 4.8 as a positive number.
        QTest::newRow("cash with change") << PaymentMethod::Cash << 45.2 << "50" << typed
                                          << Sent{.total = "45.2",
                                                  .type = "Cash",
                                                  .valuePaid = "50.0",
                                                  .due = "-4.8",
                                                  .change = "4.8"}
                                                 .json();
        // For a transfer the comment becomes the reference and the typed number the
        // documentNumber. 45.2 - 20 leaves 25.2 due, and there is no change.
        QTest::newRow("transfer, part") << PaymentMethod::WireTransfer << 45.2 << "20" << typed
                                        << Sent{.total = "45.2",
                                                .reference = comment,
                                                .type = "WireTransfer",
                                                .photo = picture,
                                                .valuePaid = "20.0",
                                                .due = "25.2",
                                                .documentNumber = number}
                                               .json();
        // The typed "45.20" is sent as a number, so its last zero is gone in the body.
        QTest::newRow("check, whole") << PaymentMethod::Check << 45.2 << "45.20" << typed
                                      << Sent{.total = "45.2",
                                              .reference = comment,
                                              .type = "Check",
                                              .photo = picture,
                                              .valuePaid = "45.2",
                                              .documentNumber = number}
                                             .json();
        // A card sends the same typed number as authorizationNumber and leaves documentNumber
        // empty. The id of the chosen card becomes paymentTypeId, and the photo is not sent.
        QTest::newRow("card") << PaymentMethod::CreditCard << 45.2 << "45.2" << typed
                              << Sent{.total = "45.2",
                                      .reference = comment,
                                      .type = "CreditCard",
                                      .valuePaid = "45.2",
                                      .typeId = "3",
                                      .authorization = number}
                                     .json();
        // A total of 12.3456 is paid as 12.35 by every method, leaving nothing due.
        const double rounded = PaymentFigures::documentTotal({line(8, 1, 12.3456, 0)}, {});
        QTest::newRow("cash on 12.3456")
            << PaymentMethod::Cash << rounded << "12.35" << typed
            << Sent{.total = "12.35", .type = "Cash", .valuePaid = "12.35"}.json();
        QTest::newRow("card on 12.3456") << PaymentMethod::CreditCard << rounded << "12.35" << typed
                                         << Sent{.total = "12.35",
                                                 .reference = comment,
                                                 .type = "CreditCard",
                                                 .valuePaid = "12.35",
                                                 .typeId = "3",
                                                 .authorization = number}
                                                .json();
    }
    void bodies() {
        QFETCH(PaymentMethod, method);
        QFETCH(double, due);
        QFETCH(QString, amount);
        QFETCH(PaymentDetails, details);
        QFETCH(QByteArray, body);
        // The figures passed in still show the whole due as received; the typed amount goes in
        // separately, and the body shows that it is the one that counts.
        const PaymentAttempt attempt =
            PaymentRequest::build(method, fromProducts(), PaymentFigures::opening(due), amount,
                                  details, userInvoiceNumber);
        QCOMPARE(attempt.refusal, QString());
        QVERIFY(attempt.request);
        QCOMPARE(Json::encode(*attempt.request), body);
    }

    // What a converted invoice carries into every later payment.
    void laterPaymentOfAConvertedInvoice() {
        // The lines add up to 20 + 2.475 = 22.475, which is 22.48 in cents. With 10 already paid,
        // reread() leaves 12.48, and that rest is sent as the total of this payment. Typing the
        // same 12.48 leaves nothing due, and the absent invoice number is written as null.
        const PaymentAttempt attempt =
            PaymentRequest::build(PaymentMethod::Cash, convertedAndPartPaid(),
                                  PaymentFigures::reread(22.48, 10), "12.48", {}, std::nullopt);
        QVERIFY(attempt.request);
        QCOMPARE(
            Json::encode(*attempt.request),
            R"({"clientId":12,"orderHeaderId":5,"comment":"Mesa 4","state":"Created",)"
            R"("sellerId":4,"secondSellerId":6,"products":[)"
            R"({"productId":8,"quantity":2.0,"price":10.0,"discount":0.0,"total":20.0},)"
            R"({"productId":11,"quantity":1.0,"price":2.75,"discount":10.0,"total":2.475}],)"
            R"("total":12.48,"reference":"","paymentType":"Cash","photo":"",)"
            R"("OrderNumber":"001-001-000000007","valuePaid":12.48,"due":0.0,)"
            R"("invoiceNumber":null,"documentNumber":"","invoiceHeaderId":31,)"
            R"("paymentTypeId":null,"authorizationNumber":null,"orderIds":[7,9],"change":0.0})");
    }

    void refusals_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<PaymentDetails>("details");
        QTest::addColumn<QString>("refusal");
        // A set of details that is complete for the rows below; each row then spoils a single
        // thing, so the message can have only one cause.
        const PaymentDetails filled{.number = QStringLiteral("778899"),
                                    .card = ParameterModel{.id = 3, .name = "Visa"}};
        PaymentDetails noNumber = filled;
        // Two blanks count as no number, so a check for an empty text alone would let this
        // through.
        noNumber.number = QStringLiteral("  ");
        PaymentDetails noCard = filled;
        noCard.card.reset();
        const QString aboveZero = i18n("payment_amount_above_zero");
        QTest::newRow("no method")
            << PaymentMethod::None << "10" << filled << i18n("Select Payment Method");
        // A missing card gives the same message as a missing method.
        QTest::newRow("card not chosen")
            << PaymentMethod::CreditCard << "10" << noCard << i18n("Select Payment Method");
        QTest::newRow("empty amount") << PaymentMethod::Cash << "" << filled << aboveZero;
        // ".00" is readable but equals 0, and the amount has to be above zero. Empty, negative and
        // unreadable texts all end in this same message.
        QTest::newRow("zero") << PaymentMethod::Cash << ".00" << filled << aboveZero;
        QTest::newRow("below zero") << PaymentMethod::Check << "-5" << filled << aboveZero;
        QTest::newRow("two points")
            << PaymentMethod::WireTransfer << "1.2.3" << filled << aboveZero;
        // One message text serves all three methods, and the name of the field is put into it: the
        // same missing number is asked for under a different name for a transfer, a check and a
        // card.
        QTest::newRow("transfer without number")
            << PaymentMethod::WireTransfer << "10" << noNumber
            << i18n("required_validation_error", {i18n("Wire Transfer Number")});
        QTest::newRow("check without number")
            << PaymentMethod::Check << "10" << noNumber
            << i18n("required_validation_error", {i18n("Check Number")});
        QTest::newRow("card without authorization")
            << PaymentMethod::CreditCard << "10" << noNumber
            << i18n("required_validation_error", {i18n("Authorization Number")});
    }
    void refusals() {
        QFETCH(PaymentMethod, method);
        QFETCH(QString, amount);
        QFETCH(PaymentDetails, details);
        QFETCH(QString, refusal);
        const PaymentAttempt attempt = PaymentRequest::build(
            method, fromProducts(), PaymentFigures::opening(45.2), amount, details, {});
        QVERIFY(!attempt.request);
        // Guards the comparison that follows: if a translation came back empty, an empty refusal
        // would match it and the row would pass without a message.
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(attempt.refusal, refusal);
    }

    // Cash needs no number: an empty one is no refusal.
    void cashNeedsNoNumber() {
        // The details are left at their defaults here, so neither number, comment, photo nor card
        // is needed for cash.
        QVERIFY(PaymentRequest::build(PaymentMethod::Cash, fromProducts(),
                                      PaymentFigures::opening(45.2), "45.20", {}, {})
                    .request);
    }
};

QTEST_GUILESS_MAIN(TestPaymentRequest)
#include "tst_payment_request.moc"
