// Product families: the whole list for the catalog forms' pickers, the paged
// search, creation (one family per code), editing, deletion (refused with 406
// while products belong to the family, which the client reads as a validation
// error) and the giving of a family's taxes to each of its products. A family
// names its taxes by identifier; an unknown one is refused.
#include "resources/catalog/families_routes.h"

#include "contract/catalog/families_api.h"
#include "resources/catalog/catalog_routes.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "resources/shared/table_editing.h"
#include "store/rows/family_row.h"
#include "store/store.h"

#include <QJsonArray>

namespace {
const QString familiesTable = QStringLiteral("families");

QList<FamilyModel> allFamilies(const Store &store) {
    const Records records(store);
    return ListPage::built(store.rows(familiesTable),
                           [&](const QJsonObject &row) { return records.familyModel(row); });
}

FamiliesStateModel all(const Resources &r, const Call &) {
    return {allFamilies(r.store)};
}

SettingsFamilyStateModel search(const Resources &r, const Call &, const PageQuery &query) {
    return ListPage::answer<SettingsFamilyStateModel>(
        allFamilies(r.store), query, QStringLiteral("/api/v1/families/search"),
        {QStringLiteral("code"), QStringLiteral("name")});
}

// The family's taxes become the taxes of each of its products.
void taxesToProducts(const Resources &r, const Call &,
                     const UpdateFamilyProductsTaxesRequest &request) {
    const QJsonArray taxIds = FamilyRow(r.store.row(familiesTable, request.id)).taxIds();
    const QString products = QStringLiteral("products");
    for (QJsonObject product : r.store.linked(products, QStringLiteral("familyId"), request.id)) {
        product.insert(QStringLiteral("taxIds"), taxIds);
        r.store.replace(products, product);
    }
}

const TableEditing<FamiliesApi> editing{
    {
        .table = familiesTable,
        .uniqueKeys = {QStringLiteral("code")},
        .inUse =
            [](const Store &store, qint64 id) {
                return catalog::usedBy(store, {{"products", "familyId"}}, id,
                                       QStringLiteral("The family"));
            },
        .inUseStatus = 406,
    },
    [](const Store &store, const CreateFamilyRequest &family, qint64 id) {
        QList<qint64> taxIds;
        for (const FamilyTaxModel &tax : family.taxes)
            taxIds.append(tax.taxId);
        return FamilyRow::of(id, family, catalog::knownTaxes(store, taxIds));
    },
};
} // namespace

void addFamiliesRoutes(Routes &routes) {
    routes.add(FamiliesApi::all, all);
    routes.add(FamiliesApi::search, search);
    editing.addTo(routes);
    routes.add(FamiliesApi::updateProducts, taxesToProducts);
}
