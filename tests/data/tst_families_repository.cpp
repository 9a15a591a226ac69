/*
 * Checks the family calls: reading all or one page, creating, updating, deleting, updating product
 * taxes and migrating. The table in operations() pairs each call with its expected request and
 * error key, and the base class takes it from there. The reads compare their result with records
 * decoded from the same sample text that the fake answer carries, while the writes only have to
 * complete.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/catalog/families_state_model.h"
#include "contract/catalog/family_requests.h"
#include "contract/catalog/settings_family_state_model.h"
#include "records/catalog/migrate_family_request.h"
#include "server/catalog/families_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Sent alone by create and, together with the id 6, by update.
const CreateFamilyRequest newFamily{.code = "F-DUL", .name = "Dulces"};
}

// Adds no slots of its own: a new family call is covered by adding a row to the table.
class TestFamiliesRepository : public RepositoryTest {
    Q_OBJECT
protected:
    // Keys may be shared: both reads fail with get_family_error, and update and updateProductTaxes
    // with update_family_error. Create and delete also list a 406, which has a fixed text in place
    // of the row's own key.
    QList<OperationCase> operations() const override {
        // Expected by both reads; list also expects the paging metadata beside it.
        const FamilyModel panes = decoded<FamilyModel>(family());
        // A local, so the migrate lambda captures it by value: the lambda leaves with the returned
        // table, and a reference would dangle by the time it runs.
        const QList<MigrateFamilyRequest> rows{{"F-BEB", "Bebidas"}};
        return {
            {.name = "all",
             .method = "GET",
             .path = "/families",
             .answer = FakeAnswer::json(200, object({{"families", list({family()})}})),
             .run = yields([] { return FamiliesRepository().all(); }, FamiliesStateModel{{panes}}),
             .ownKey = "get_family_error",
             .decodes = true},
            {.name = "list",
             .method = "GET",
             .path = "/families/search/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("families", family())),
             .run = yields(
                 [] { return FamiliesRepository().list(listArgument()); },
                 SettingsFamilyStateModel{{panes}, decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_family_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/families/create",
             .body = Json::encode(newFamily),
             .run = completes([] { return FamiliesRepository().create(newFamily); }),
             .ownKey = "create_family_error",
             .statuses = {StatusCase::fixed(406, "This_family_already_exists")}},
            {.name = "update",
             .method = "POST",
             .path = "/families/update",
             .body = Json::encode(UpdateFamilyRequest{6, newFamily}),
             .run = completes([] {
                 // Built from the same values as the expected body above; change the id in both
                 // places.
                 return FamiliesRepository().update(UpdateFamilyRequest{6, newFamily});
             }),
             .ownKey = "update_family_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/families/delete",
             .body = R"({"id":6})",
             .run = completes([] { return FamiliesRepository().delete_(DeleteFamilyRequest{6}); }),
             .ownKey = "delete_family_error",
             .statuses = {StatusCase::fixed(406, "validation_error")}},
            {.name = "updateProductTaxes",
             .method = "POST",
             .path = "/families/updateProducts",
             .body = R"({"id":6})",
             .run = completes([] {
                 // The body is the same {"id":6} that delete sends, so only the path tells the two
                 // requests apart.
                 return FamiliesRepository().updateProductTaxes(
                     UpdateFamilyProductsTaxesRequest{6});
             }),
             .ownKey = "update_family_error"},
            {.name = "migrateFamilies",
             .method = "POST",
             .path = "/families/migrateFamilies",
             .body = R"([{"code":"F-BEB","description":"Bebidas"}])",
             .run = completes([rows] { return FamiliesRepository().migrateFamilies(rows); }),
             .ownKey = "migrate_families_error"},
        };
    }
};

// Runs the class under a QCoreApplication, without a GUI; the .moc include below is needed because
// the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestFamiliesRepository)
#include "tst_families_repository.moc"
