// Taxes: the whole list for the catalog forms' pickers, the paged search,
// creation, editing (each of a tax type) and deletion (refused while products
// or families name the tax). Two taxes may be alike.
#include "resources/catalog/taxes_routes.h"

#include "contract/catalog/taxes_api.h"
#include "http/refusal.h"
#include "resources/catalog/catalog_routes.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "resources/shared/table_editing.h"
#include "store/rows/parameter_row.h"
#include "store/rows/tax_row.h"
#include "store/store.h"

namespace {
const QString taxesTable = QStringLiteral("taxes");

QList<TaxModel> allTaxes(const Store &store) {
    const Records records(store);
    return ListPage::built(store.rows(taxesTable),
                           [&](const QJsonObject &row) { return records.taxModel(row); });
}

TaxesStateModel all(const Resources &r, const Call &) {
    return {allTaxes(r.store)};
}

SettingsTaxesStateModel search(const Resources &r, const Call &, const PageQuery &query) {
    return ListPage::answer<SettingsTaxesStateModel>(
        allTaxes(r.store), query, QStringLiteral("/api/v1/taxes/search"),
        {QStringLiteral("type"), QStringLiteral("value")});
}

// A tax's type is a parameter of type "tax", and a tax on taxes says so.
void checkTax(const Store &store, const CreateTaxRequest &tax) {
    if (tax.typeId == 0)
        throw Refusal::badInput(QStringLiteral("A tax needs its type (\"typeId\")."));
    if (ParameterRow(store.row(QStringLiteral("parameters"), tax.typeId)).type() !=
        QLatin1String("tax"))
        throw Refusal::badInput(
            QStringLiteral("Parameter %1 is not a tax type.").arg(QString::number(tax.typeId)));
    if (!tax.taxOnTax.isEmpty() && tax.taxOnTax != QLatin1String("TaxOnTax"))
        throw Refusal::badInput(QStringLiteral("\"taxOnTax\" is \"TaxOnTax\" or empty."));
}

const TableEditing<TaxesApi> editing{
    {
        .table = taxesTable,
        .uniqueKeys = {},
        .inUse =
            [](const Store &store, qint64 id) {
                return catalog::usedBy(store, {{"products", "taxIds"}, {"families", "taxIds"}}, id,
                                       QStringLiteral("The tax"));
            },
    },
    [](const Store &store, const CreateTaxRequest &tax, qint64 id) {
        checkTax(store, tax);
        return TaxRow::of(id, tax);
    },
};
} // namespace

void addTaxesRoutes(Routes &routes) {
    routes.add(TaxesApi::all, all);
    routes.add(TaxesApi::search, search);
    editing.addTo(routes);
}
