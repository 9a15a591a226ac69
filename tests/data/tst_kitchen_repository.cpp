/*
 * Checks the requests KitchenRepository sends for fetching the kitchen's orders and updating an
 * order line, and how a full, a reduced and an incomplete answer are read. The operation table
 * goes to the RepositoryTest base; the slot at the end covers an answer without orders. The
 * helpers build the sample JSON from which both the answers and the expected models come.
 */
#include "repository_test.h"
#include "sample_answers.h"
#include "sample_documents.h"
#include "sample_records.h"

#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/kitchen_state_model.h"
#include "records/kitchen/update_kitchen_order_request.h"
#include "server/kitchen/kitchen_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
QByteArray header() {
    return SampleRecords::text(SampleDocuments::orderHeader());
}

// The values are raw JSON, so the text "Panes" carries its own quotes while true stands bare.
// Every field that the full expected state compares is filled in.
QByteArray board() {
    return object({{"orders", list({header()})},
                   {"family", R"("Panes")"},
                   {"sellerTag", parameter("seller_1")},
                   {"SecondSellerTag", parameter("seller_2")},
                   {"families", list({family()})},
                   {"isFamilySelected", "true"}});
}
} // namespace

// Both operations fail with "create_invoice_error" beside 404 and 422.
class TestKitchenRepository : public RepositoryTest {
    Q_OBJECT
protected:
    // The second fetch passes a default request, which still sends both fields, as null and false,
    // rather than an empty object.
    QList<OperationCase> operations() const override {
        const KitchenStateModel full{{decoded<OrderHeaderModel>(header())},
                                     QStringLiteral("Panes"),
                                     decoded<ParameterModel>(parameter("seller_1")),
                                     decoded<ParameterModel>(parameter("seller_2")),
                                     QList{decoded<FamilyModel>(family())},
                                     true};
        // Only the orders are copied over; the other fields stay at their defaults, which is what
        // an answer that omits them must produce.
        KitchenStateModel ordersOnly;
        ordersOnly.orders = full.orders;
        return {
            {.name = "fetchOrders",
             .method = "POST",
             .path = "/Kitchen/fetchOrders",
             .body = R"({"family":"Panes","isFamilySelected":true})",
             .answer = FakeAnswer::json(200, board()),
             .run = yields(
                 [] {
                     // The two arguments become family and isFamilySelected in the expected body.
                     return KitchenRepository().fetchOrders(KitchenOrderRequest{"Panes", true});
                 },
                 full),
             .ownKey = "create_invoice_error",
             .decodes = true},
            // The filters and labels may be left out; only the orders are required.
            {.name = "fetchOrders, orders only",
             .method = "POST",
             .path = "/Kitchen/fetchOrders",
             .body = R"({"family":null,"isFamilySelected":false})",
             .answer = FakeAnswer::json(200, object({{"orders", list({header()})}})),
             .run = yields([] { return KitchenRepository().fetchOrders({}); }, ordersOnly),
             .ownKey = "create_invoice_error",
             .decodes = true},
            {.name = "updateOrderDetail",
             .method = "POST",
             .path = "/Kitchen/updateOrder",
             .body = R"({"id":301,"productId":1})",
             .run = completes([] {
                 // Here 301 is sent as id and 1 as productId; swapping them would still compile
                 // but break the body comparison.
                 return KitchenRepository().updateOrderDetail(UpdateKitchenOrderRequest{301, 1});
             }),
             .ownKey = "create_invoice_error"},
        };
    }

private Q_SLOTS:
    // The answer is valid JSON with status 200 and a family, but has no orders. It must be
    // reported as a failure, since an empty board would look like a kitchen with nothing to do.
    void theOrdersAreRequired() {
        server().on("POST", api("/Kitchen/fetchOrders"),
                    FakeAnswer::json(200, object({{"family", R"("Panes")"}})));
        QCOMPARE(failureOf(completes([] { return KitchenRepository().fetchOrders({}); })),
                 QStringLiteral("create_invoice_error"));
    }
};

QTEST_GUILESS_MAIN(TestKitchenRepository)
#include "tst_kitchen_repository.moc"
