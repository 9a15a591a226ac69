/*
 * Fixes the exact JSON that the order, invoice, credit-note and kitchen requests are encoded to,
 * and which fields count when two payments or refunds are compared. Most checks compare bytes, so
 * the order of the keys, the spelling of numbers such as 2.0 and the choice between null, an empty
 * text and an empty list are part of the contract. The two builders at the top return a fresh
 * request per call, which the payment and refund slots encode as it is or change before comparing.
 */
#include "contract/orders/create_order_request.h"
#include "contract/orders/update_order_request.h"
#include "contract/shared/identifier_requests.h"
#include "records/credit_notes/create_credit_note_request.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/generate_from_orders_request.h"
#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/update_kitchen_order_request.h"
#include "records/shared/search_requests.h"

#include <QTest>

namespace {
// A first cash payment of an invoice made from products.
CreateInvoiceRequest firstCashPayment() {
    // Fields not named here keep their defaults, and the slots below rely on that. The names must
    // stay in the order of their declaration, as C++20 demands. The product reads: id 8, quantity
    // 2, price 10, discount 0, total 20.
    return {.clientId = 12,
            .products = {{8, 2.0, 10.0, 0.0, 20.0}},
            .total = 22.4,
            .paymentType = "Cash",
            .valuePaid = 22.4,
            .due = 0.0,
            .invoiceNumber = "001-001"};
}

CreateCreditNoteRequest firstCashRefund() {
    return {.clientId = 12,
            .invoiceHeaderId = 17,
            .products = {{8, 1.0, 10.0, 0.0, 10.0}},
            .total = 11.2,
            .paymentType = "Cash",
            .valuePaid = 11.2};
}
} // namespace

class TestDocumentRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newOrders_data() {
        QTest::addColumn<std::optional<qint64>>("seller");
        QTest::addColumn<std::optional<qint64>>("secondSeller");
        QTest::addColumn<QByteArray>("sellers");
        // The empty optionals are spelled out with their type because a table cell must match its
        // column's type exactly; a bare std::nullopt would not.
        QTest::newRow("no seller") << std::optional<qint64>() << std::optional<qint64>()
                                   << QByteArray(R"("sellerId":null,"secondSellerId":null)");
        QTest::newRow("one seller") << std::optional<qint64>(4) << std::optional<qint64>()
                                    << QByteArray(R"("sellerId":4,"secondSellerId":null)");
        QTest::newRow("two sellers") << std::optional<qint64>(4) << std::optional<qint64>(6)
                                     << QByteArray(R"("sellerId":4,"secondSellerId":6)");
    }
    void newOrders() {
        QFETCH(std::optional<qint64>, seller);
        QFETCH(std::optional<qint64>, secondSeller);
        QFETCH(QByteArray, sellers);
        // The sellers fragment is spliced into the expected text, so a missing seller must appear
        // as null and not be left out. The line's total is written as given: 2 x 1.5 less 10 per
        // cent is 2.7. Whole doubles keep a decimal, so 10 becomes 10.0.
        const CreateOrderRequest order{3, seller, secondSeller, {{8, 2, 1.5, 10, 2.7}}};
        QCOMPARE(Json::encode(order),
                 R"({"clientId":3,"comment":"","state":"Created",)" + sellers +
                     R"(,"products":[{"productId":8,"quantity":2.0,"price":1.5,)"
                     R"("discount":10.0,"total":2.7}]})");
    }

    void editedOrders() {
        // The same {} means two things by position: an absent seller, written as null, and an
        // empty product list, written as []. The second seller can be set without a first.
        const UpdateOrderRequest order{21, 3, "sin cebolla", "Active", {}, 6, {}};
        QCOMPARE(Json::encode(order),
                 QByteArray(R"({"id":21,"clientId":3,"comment":"sin cebolla","state":"Active",)"
                            R"("sellerId":null,"secondSellerId":6,"products":[]})"));
    }

    // The five encoded types share one shape, an object holding just the id. The search requests
    // are compared by value here and not encoded.
    void identifierOnlyRequests() {
        const QByteArray seven = R"({"id":7})";
        QCOMPARE(Json::encode(DeleteOrderRequest{7}), seven);
        QCOMPARE(Json::encode(CancelInvoiceRequest{7}), seven);
        QCOMPARE(Json::encode(CancelCreditNoteRequest{7}), seven);
        QCOMPARE(Json::encode(GenerateFromOrderRequest{7}), seven);
        QCOMPARE(Json::encode(GenerateFromInvoiceRequest{7}), seven);
        QVERIFY(SearchOrderRequest{7} == SearchOrderRequest{7});
        QVERIFY(SearchInvoiceRequest{7} != SearchInvoiceRequest{8});
    }

    void kitchenRequests_data() {
        QTest::addColumn<KitchenOrderRequest>("request");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("board opened")
            << KitchenOrderRequest{} << QByteArray(R"({"family":null,"isFamilySelected":false})");
        QTest::newRow("family chosen")
            << KitchenOrderRequest{"Bebidas", true}
            << QByteArray(R"({"family":"Bebidas","isFamilySelected":true})");
        // The flag does not follow from the family: after a choice is undone it stays true while
        // the family is null, which differs from a board just opened.
        QTest::newRow("choice undone") << KitchenOrderRequest{std::nullopt, true}
                                       << QByteArray(R"({"family":null,"isFamilySelected":true})");
    }
    void kitchenRequests() {
        QFETCH(KitchenOrderRequest, request);
        QFETCH(QByteArray, json);
        QCOMPARE(Json::encode(request), json);
    }

    void deliveredUnit() {
        QCOMPARE(Json::encode(UpdateKitchenOrderRequest{305, 8}),
                 QByteArray(R"({"id":305,"productId":8})"));
    }

    void invoiceFromOrders() {
        // The numbers are deliberately unsorted: they must go out in the order given.
        QCOMPARE(Json::encode(GenerateFromOrdersRequest{{9, 4, 11}}),
                 QByteArray(R"({"ordersList":[9,4,11]})"));
    }

    void firstCashPaymentOfAnInvoice() {
        // Unset fields are written too, as null, an empty text, an empty list or 0.0 depending on
        // their type. The key OrderNumber begins with a capital, unlike the member orderNumber.
        QCOMPARE(Json::encode(firstCashPayment()),
                 QByteArray(R"({"clientId":12,"orderHeaderId":null,"comment":"","state":"Created",)"
                            R"("sellerId":null,"secondSellerId":null,"products":[{"productId":8,)"
                            R"("quantity":2.0,"price":10.0,"discount":0.0,"total":20.0}],)"
                            R"("total":22.4,"reference":"","paymentType":"Cash","photo":"",)"
                            R"("OrderNumber":null,"valuePaid":22.4,"due":0.0,)"
                            R"("invoiceNumber":"001-001","documentNumber":"",)"
                            R"("invoiceHeaderId":null,"paymentTypeId":null,)"
                            R"("authorizationNumber":null,"orderIds":[],"change":0.0})"));
    }

    void laterCardPayment() {
        CreateInvoiceRequest payment = firstCashPayment();
        payment.total = 50.0;
        payment.paymentType = "CreditCard";
        payment.valuePaid = 30.0;
        payment.due = 20.0;
        payment.invoiceHeaderId = 17; // from the first payment's answer
        payment.paymentTypeId = 3;
        payment.authorizationNumber = "A-55";
        payment.orderHeaderId = 40;
        payment.orderNumber = "001-40";
        payment.orderIds = {40, 41};
        const QByteArray json = Json::encode(payment);
        // The amounts add up, 30 paid and 20 due making 50. The closing commas in these fragments
        // matter: without one, "orderHeaderId":40 would also match 400.
        QVERIFY(json.contains(R"("valuePaid":30.0,"due":20.0,)"));
        QVERIFY(json.contains(
            R"("invoiceHeaderId":17,"paymentTypeId":3,"authorizationNumber":"A-55")"));
        QVERIFY(json.contains(R"("orderHeaderId":40,)"));
        QVERIFY(json.contains(R"("OrderNumber":"001-40",)"));
        QVERIFY(json.contains(R"("orderIds":[40,41],)"));
    }

    void invoicePaymentEquality() {
        const CreateInvoiceRequest first = firstCashPayment();
        CreateInvoiceRequest other = first;
        other.due = 5;
        other.paymentTypeId = 2;
        other.authorizationNumber = "X";
        QVERIFY(other == first); // these three do not count
        // The three ignored fields are still changed at this point, so the inequality can come
        // from change alone. Afterwards other is reset to first before each new change, which
        // gives every inequality a single cause.
        other.change = 1;
        QVERIFY(other != first);
        other = first;
        other.invoiceHeaderId = 17;
        QVERIFY(other != first);
        other = first;
        other.products[0].discount = 5;
        QVERIFY(other != first);
    }

    void refunds() {
        QCOMPARE(Json::encode(firstCashRefund()),
                 QByteArray(R"({"clientId":12,"invoiceHeaderId":17,"comment":"","state":"Created",)"
                            R"("sellerId":null,"secondSellerId":null,"products":[{"productId":8,)"
                            R"("quantity":1.0,"price":10.0,"discount":0.0,"total":10.0}],)"
                            R"("total":11.2,"reference":"","paymentType":"Cash","photo":"",)"
                            R"("valuePaid":11.2,"due":0.0,"documentNumber":"",)"
                            R"("paymentTypeId":null,"authorizationNumber":null,)"
                            R"("noteCreditId":null})"));
        // As with invoice payments, due, paymentTypeId and authorizationNumber are left out of the
        // comparison. noteCreditId counts, so a refund tied to a credit note differs from a first
        // one.
        CreateCreditNoteRequest other = firstCashRefund();
        other.due = 3;
        other.paymentTypeId = 1;
        other.authorizationNumber = "B";
        QVERIFY(other == firstCashRefund());
        other.noteCreditId = 30;
        QVERIFY(other != firstCashRefund());
    }
};

QTEST_GUILESS_MAIN(TestDocumentRequests)
#include "tst_document_requests.moc"
