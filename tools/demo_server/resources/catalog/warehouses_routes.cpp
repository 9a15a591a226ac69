// Warehouses: the whole list for the catalog forms' pickers, the paged search,
// creation (one warehouse per code), editing and deletion (refused while
// products or users name the warehouse).
#include "resources/catalog/warehouses_routes.h"

#include "contract/catalog/warehouses_api.h"
#include "resources/catalog/catalog_routes.h"
#include "resources/shared/list_page.h"
#include "resources/shared/table_editing.h"
#include "store/rows/warehouse_row.h"
#include "store/store.h"

namespace {
const QString warehousesTable = QStringLiteral("warehouses");

// A plain function, so that both lists below can hand it to ListPage::built as the step from row
// to model.
WarehouseModel model(const QJsonObject &row) {
    return WarehouseRow(row).model();
}

WarehousesStateModel all(const Resources &r, const Call &) {
    return {ListPage::built(r.store.rows(warehousesTable), model)};
}

// Builds the models of all warehouses first and leaves the paging to ListPage::answer, which is
// given the three fields named last.
SettingsWarehousesStateModel search(const Resources &r, const Call &, const PageQuery &query) {
    return ListPage::answer<SettingsWarehousesStateModel>(
        ListPage::built(r.store.rows(warehousesTable), model), query,
        QStringLiteral("/api/v1/warehouses/search"),
        {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("type")});
}

const TableEditing<WarehousesApi> editing{
    {
        .table = warehousesTable,
        .uniqueKeys = {QStringLiteral("code")},
        .inUse =
            [](const Store &store, qint64 id) {
                // Products hold one warehouse identifier and users hold a list of them. The order
                // matters for the message: a warehouse named by both is reported as used by
                // products.
                return catalog::usedBy(store,
                                       {{"products", "warehouseId"}, {"users", "warehouseIds"}}, id,
                                       QStringLiteral("The warehouse"));
            },
    },
    [](const Store &, const CreateWarehouseRequest &warehouse, qint64 id) {
        // The store goes unused because a warehouse names no other row that would have to be
        // looked up, unlike a family with its taxes.
        return WarehouseRow::of(id, warehouse);
    },
};
} // namespace

void addWarehousesRoutes(Routes &routes) {
    routes.add(WarehousesApi::all, all);
    routes.add(WarehousesApi::search, search);
    editing.addTo(routes);
}
