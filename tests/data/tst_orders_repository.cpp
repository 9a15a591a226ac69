/*
 * Lists the requests OrdersRepository should send for searching, reading, creating, changing,
 * deleting and forwarding orders, with the result or error key expected from each. The table is
 * handed to the RepositoryTest base through operations(). Two further tests feed in answers with
 * status 200 that must still be refused: bodies that are no whole order id, and an order with one
 * field spoiled. Shared request objects at the top are both sent and encoded as the expected
 * bodies.
 */
#include "repository_test.h"
#include "sample_answers.h"
#include "sample_documents.h"
#include "sample_records.h"

#include "contract/orders/create_order_request.h"
#include "contract/orders/update_order_request.h"
#include "records/orders/edit_order_state_model.h"
#include "records/orders/orders_state_model.h"
#include "server/orders/orders_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Has to stay above the two requests: namespace-scope objects in one source file that need
// run-time initialisation get it in the order of their definitions, and both requests copy this
// list. Its numbers fit together, as 2 times 0.35 is 0.7.
const QList<OrderProductRequest> lines{{1, 2, 0.35, 0, 0.7}};
const CreateOrderRequest newOrder{31, 7, {}, lines};
// The accented note makes the update body carry text beyond ASCII.
const UpdateOrderRequest editedOrder{57, 31, "Sin azúcar", "Created", 7, {}, lines};

// May the user start a new order? The callers show the answer as it stands.
const QList<StatusCase> serverWords{StatusCase::serverText(201), StatusCase::serverText(406),
                                    StatusCase::serverText(500)};
} // namespace

// Slots in this class cover the answers that the regular table does not describe, chiefly a
// success status with an unusable body.
class TestOrdersRepository : public RepositoryTest {
    Q_OBJECT
protected:
    // The two checkOrderInvoiceNumber rows set no ownKey, unlike the others, and list statuses
    // whose text comes from the server, 201 among them although it is a success code. They also
    // show two forms of answer, plain text OK and a quoted JSON string, which must both come out
    // as the bare text.
    QList<OperationCase> operations() const override {
        const QByteArray row = SampleRecords::text(SampleDocuments::orderRow());
        // Shared by the plain list and invoiceSearch, which differ in path but must decode the
        // same page into the same state.
        const OrdersStateModel found{{decoded<OrderModel>(row)},
                                     decoded<PaginationMetadataModel>(metadata())};
        return {
            // The document lists take their query right after the endpoint.
            {.name = "orders",
             .method = "GET",
             .path = "/orders",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("orders", row)),
             .run = yields([] { return OrdersRepository().orders(listArgument()); }, found),
             .ownKey = "get_orders_error",
             .decodes = true},
            {.name = "invoiceSearch",
             .method = "GET",
             .path = "/orders/invoiceSearch",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("orders", row)),
             .run = yields([] { return OrdersRepository().invoiceSearch(listArgument()); }, found),
             .ownKey = "get_orders_error",
             .decodes = true},
            {.name = "order",
             .method = "GET",
             .path = "/orders/order/57",
             .answer = FakeAnswer::json(200, editOrder()),
             .run = yields([] { return OrdersRepository().order(SearchOrderRequest{57}); },
                           decoded<EditOrderStateModel>(editOrder())),
             .ownKey = "get_order_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/orders/create",
             .body = Json::encode(newOrder),
             .answer = FakeAnswer::json(200, "123"),
             .run = yields([] { return OrdersRepository().create(newOrder); }, qint64(123)),
             .ownKey = "create_order_error",
             .decodes = true},
            {.name = "update",
             .method = "POST",
             .path = "/orders/update",
             .body = Json::encode(editedOrder),
             .run = completes([] { return OrdersRepository().update(editedOrder); }),
             .ownKey = "update_order_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/orders/delete",
             .body = R"({"id":57})",
             .run = completes([] { return OrdersRepository().delete_(DeleteOrderRequest{57}); }),
             .ownKey = "delete_order_error"},
            {.name = "sendToERP",
             .method = "POST",
             .path = "/orders/send/57",
             .run = completes([] { return OrdersRepository().sendToERP(57); }),
             .ownKey = "send_order_error"},
            {.name = "sendAllToERP",
             .method = "POST",
             .path = "/orders/sendAll",
             .run = completes([] { return OrdersRepository().sendAllToERP(); }),
             .ownKey = "send_all_order_error"},
            {.name = "checkOrderInvoiceNumber",
             .method = "GET",
             .path = "/parameters/CheckOrderInvoiceNumber",
             .answer = FakeAnswer::text(200, "OK"),
             .run = yields([] { return OrdersRepository().checkOrderInvoiceNumber(); },
                           QStringLiteral("OK")),
             .statuses = serverWords,
             .decodes = true,
             .undecodableGivesReason = true},
            {.name = "checkOrderInvoiceNumber, a message",
             .method = "GET",
             .path = "/parameters/CheckOrderInvoiceNumber",
             .answer = FakeAnswer::json(200, R"("Configure su número de pedido")"),
             .run = yields([] { return OrdersRepository().checkOrderInvoiceNumber(); },
                           QStringLiteral("Configure su número de pedido")),
             .statuses = serverWords,
             .decodes = true,
             .undecodableGivesReason = true},
        };
    }

private Q_SLOTS:
    // The order's id as a whole JSON integer, and all of the answer: "123" of
    // an announced "12345" is no order.
    void createWantsAWholeIntegerBody_data() {
        // Qt Test runs this _data slot first and then the test once per row; the column name and
        // type must match the QFETCH there.
        QTest::addColumn<FakeAnswer>("answer");
        // Digits inside quotes are a string, and must not be converted to the id 123.
        QTest::newRow("digits as a JSON text") << FakeAnswer::json(200, R"("123")");
        // A fraction must be refused, not cut down to 123.
        QTest::newRow("a fraction") << FakeAnswer::json(200, "123.5");
        // The id has to be the whole body; one wrapped in an object is not dug out.
        QTest::newRow("an object") << FakeAnswer::json(200, R"({"id":123})");
        // Three of five announced bytes arrive. Since "123" is a valid integer by itself, only the
        // missing length can give the error away, and accepting it would point to the wrong order.
        QTest::newRow("cut short of its length") << FakeAnswer::cutShort("123", 5);
    }
    void createWantsAWholeIntegerBody() {
        QFETCH(FakeAnswer, answer);
        server().on("POST", api("/orders/create"), answer);
        // Whichever row is run, the caller gets the same key as for any other failed create, so
        // the shape of the bad body does not show.
        QCOMPARE(failureOf(completes([] { return OrdersRepository().create(newOrder); })),
                 QStringLiteral("create_order_error"));
    }

    // One unreadable field must fail the whole order; an order opened for editing with a gap in it
    // could be saved back that way.
    void anOrderThatDoesNotDecodeFailsWhole() {
        QByteArray body = editOrder();
        // The text must match the sample's timestamp exactly. If the sample changes, nothing is
        // replaced, the order decodes normally and the comparison below fails.
        body.replace(R"("2025-03-05T10:15:00.000Z")", "null");
        server().on("GET", api("/orders/order/57"), FakeAnswer::json(200, body));
        QCOMPARE(
            failureOf(completes([] { return OrdersRepository().order(SearchOrderRequest{57}); })),
            QStringLiteral("get_order_error"));
    }
};

QTEST_GUILESS_MAIN(TestOrdersRepository)
#include "tst_orders_repository.moc"
