/*
 * Checks how PricesRangeRepository searches price ranges and deletes them. Each row of
 * operations() pairs an expected request with a call and its outcome, and range() supplies the
 * record that serves both as the server's answer and, once decoded, as the expected result.
 * Deletion has two rows because one path serves both a single range and all of them, told apart by
 * the body alone.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "records/catalog/prices_range_requests.h"
#include "records/catalog/prices_range_state_model.h"
#include "server/catalog/prices_range_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Values are raw JSON text, inserted as they stand: numbers and [] are bare, while a string must
// bring its own quotes, as userId does.
QByteArray range() {
    return object({{"id", "5"},
                   {"warehouseId", "2"},
                   {"warehouse", warehouse()},
                   {"productId", "1"},
                   {"product", product()},
                   {"taxId", "3"},
                   {"taxes", "[]"},
                   {"price", "0.3"},
                   {"discount", "0.0"},
                   {"initialRange", "12.0"},
                   {"finalRange", "24.0"},
                   {"companyId", "4"},
                   {"userId", R"("9b1c-77")"}});
}
} // namespace

class TestPricesRangeRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        return {
            // The one search sent as POST: the text in the body, no paging.
            {.name = "searchPricesRange",
             .method = "POST",
             .path = "/PricesRange/GetProducts",
             .body = R"({"query":"pan"})",
             .answer = FakeAnswer::json(200, object({{"pricesRange", list({range()})}})),
             .run = yields(
                 [] {
                     // The search text travels as the query member, and the ranges come back
                     // wrapped in a pricesRange member, not as a bare list.
                     return PricesRangeRepository().searchPricesRange(PricesRangeRequest{"pan"});
                 },
                 PricesRangeStateModel{{decoded<PricesRangeModel>(range())}}),
             .ownKey = "get_prices_range_error",
             .decodes = true},
            {.name = "deletePricesRange, one row",
             .method = "POST",
             .path = "/PricesRange/DeleteProductPrice",
             .body = R"({"id":5,"removeAll":false})",
             .run = completes([] {
                 // one(5) must name the row and say removeAll false in the same body.
                 return PricesRangeRepository().deletePricesRange(DeletePricesListRequest::one(5));
             }),
             .ownKey = "get_prices_range_error"},
            {.name = "deletePricesRange, all",
             .method = "POST",
             .path = "/PricesRange/DeleteProductPrice",
             .body = R"({"id":0,"removeAll":true})",
             .run = completes([] {
                 // all() still sends an id, here 0, beside removeAll true.
                 return PricesRangeRepository().deletePricesRange(DeletePricesListRequest::all());
             }),
             .ownKey = "get_prices_range_error"},
        };
    }
};

QTEST_GUILESS_MAIN(TestPricesRangeRepository)
#include "tst_prices_range_repository.moc"
