/*
 * Describes the five calls of SellersRepository as rows for the RepositoryTest base class: two
 * reads that must decode into state models and three writes checked by the JSON they post. The
 * reads share one failure key, while each write has its own.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/sellers/seller_requests.h"
#include "contract/sellers/seller_state_model.h"
#include "contract/sellers/settings_seller_state_model.h"
#include "server/sellers/sellers_repository.h"

#include <QTest>

using namespace SampleAnswers;

class TestSellersRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // Both reads expect this one seller. The plain read wraps it in a list alone; the search
        // adds the paging metadata, decoded from its own sample.
        const SellerModel luis = decoded<SellerModel>(seller());
        return {
            {.name = "all",
             .method = "GET",
             .path = "/sellers",
             .answer = FakeAnswer::json(200, object({{"sellers", list({seller()})}})),
             .run = yields([] { return SellersRepository().all(); }, SellerStateModel{{luis}}),
             .ownKey = "get_sellers_error",
             .decodes = true},
            {.name = "list",
             .method = "GET",
             .path = "/sellers/search/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("sellers", seller())),
             .run = yields(
                 [] { return SellersRepository().list(listArgument()); },
                 SettingsSellerStateModel{{luis}, decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_sellers_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/sellers/create",
             .body = R"({"name":"Luis","sellerKey":"V-07"})",
             .run = completes([] {
                 // A 406 is expected to give the fixed text This_seller_already_exists in place of
                 // create_seller_error.
                 return SellersRepository().create(CreateSellerRequest{"Luis", "V-07"});
             }),
             .ownKey = "create_seller_error",
             .statuses = {StatusCase::fixed(406, "This_seller_already_exists")}},
            {.name = "update",
             .method = "POST",
             .path = "/sellers/update",
             .body = R"({"id":7,"name":"Luis","sellerKey":"V-08"})",
             .run = completes([] {
                 // The inner braces group the name and the key, but the expected JSON is flat: id
                 // 7, name Luis and sellerKey V-08 stand side by side.
                 return SellersRepository().update(UpdateSellerRequest{7, {"Luis", "V-08"}});
             }),
             .ownKey = "update_seller_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/sellers/delete",
             .body = R"({"id":7})",
             .run = completes([] { return SellersRepository().delete_(DeleteSellerRequest{7}); }),
             .ownKey = "delete_seller_error"},
        };
    }
};

QTEST_GUILESS_MAIN(TestSellersRepository)
#include "tst_sellers_repository.moc"
