/*
 * Describes the calls of TaxesRepository as rows for the RepositoryTest base class: the full list,
 * the paged search, and create, update and delete. Create and update share one sample request, so
 * a change to it affects both expected bodies.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/catalog/settings_taxes_state_model.h"
#include "contract/catalog/tax_requests.h"
#include "contract/catalog/taxes_state_model.h"
#include "server/catalog/taxes_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Two fields are left at their defaults and are still sent: the create body holds taxOnTax as an
// empty text and useValue as false. The value 12 is written as 12.0 there, because it is encoded
// as a floating-point number.
const CreateTaxRequest newTax{.typeId = 11, .value = 12, .taxCode = 2, .percentCode = 2};
}

class TestTaxesRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // Both reads expect this tax, but their failure keys differ by one letter group:
        // get_taxes_error for the full list, get_tax_error for the search.
        const TaxModel iva = decoded<TaxModel>(tax());
        return {
            {.name = "all",
             .method = "GET",
             .path = "/taxes",
             .answer = FakeAnswer::json(200, object({{"taxes", list({tax()})}})),
             .run = yields([] { return TaxesRepository().all(); }, TaxesStateModel{{iva}}),
             .ownKey = "get_taxes_error",
             .decodes = true},
            {.name = "list",
             .method = "GET",
             .path = "/taxes/search/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("taxes", tax())),
             .run = yields(
                 [] { return TaxesRepository().list(listArgument()); },
                 SettingsTaxesStateModel{{iva}, decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_tax_error",
             .decodes = true},
            // No duplicate text for taxes: a 406 is the own key.
            {.name = "create",
             .method = "POST",
             .path = "/taxes/create",
             .body = R"({"typeId":11,"value":12.0,"taxCode":2,"percentCode":2,"taxOnTax":"",)"
                     R"("useValue":false})",
             .run = completes([] { return TaxesRepository().create(newTax); }),
             .ownKey = "create_tax_error",
             .statuses = {StatusCase::fixed(406, "create_tax_error")}},
            {.name = "update",
             .method = "POST",
             .path = "/taxes/update",
             .body = Json::encode(UpdateTaxRequest{3, newTax}),
             .run = completes([] {
                 // The expected body comes from Json::encode on an equal request, so this row
                 // follows the encoder, while the create row pins the exact spelling.
                 return TaxesRepository().update(UpdateTaxRequest{3, newTax});
             }),
             .ownKey = "update_tax_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/taxes/delete",
             .body = R"({"id":3})",
             .run = completes([] { return TaxesRepository().delete_(DeleteTaxRequest{3}); }),
             .ownKey = "delete_tax_error"},
        };
    }
};

QTEST_GUILESS_MAIN(TestTaxesRepository)
#include "tst_taxes_repository.moc"
