// Sellers: the whole list for the pickers, the paged search, creation (one
// seller per code), editing and deletion (refused while clients or orders
// name the seller).
#include "resources/sellers/sellers_routes.h"

#include "contract/sellers/sellers_api.h"
#include "resources/shared/list_page.h"
#include "resources/shared/sql_list.h"
#include "resources/shared/table_editing.h"
#include "store/rows/seller_row.h"
#include "store/store.h"

namespace {
const QString sellersTable = QStringLiteral("sellers");

// Every column here is read through the alias t that the from text sets, so the alias and the
// column names have to change together.
const SqlList sellersList{
    .from = QStringLiteral("sellers t"),
    .searched = {QStringLiteral("t.name_f"), QStringLiteral("t.key_f")},
    .sorts = {{QStringLiteral("name"), QStringLiteral("t.name_f")},
              {QStringLiteral("sellerkey"), QStringLiteral("t.key_f")},
              {QStringLiteral("id"), QStringLiteral("t.id")}},
};

SellerModel model(const QJsonObject &row) {
    return SellerRow(row).model();
}

SellerStateModel all(const Resources &r, const Call &) {
    return {ListPage::built(r.store.rows(sellersTable), model)};
}

SettingsSellerStateModel search(const Resources &r, const Call &, const PageQuery &query) {
    const QString address = QStringLiteral("/api/v1/sellers/search");
    // A window comes with its rows already cut to one page, so they are only turned into models
    // and wrapped with the window's own total and page.
    if (const auto window = sellersList.window(r.store, query))
        return ListPage::paged<SettingsSellerStateModel>(
            ListPage::built(window->rows, model), query, address, window->total, window->page);
    // Without a window the whole table is loaded and searched, sorted and cut in memory. The
    // fields are then the keys the model is written under, such as sellerKey, and not the columns
    // of the SQL list.
    return ListPage::answer<SettingsSellerStateModel>(
        ListPage::built(r.store.rows(sellersTable), model), query, address,
        {QStringLiteral("name"), QStringLiteral("sellerKey")});
}

const TableEditing<SellersApi> editing{
    {
        .table = sellersTable,
        .uniqueKeys = {QStringLiteral("sellerKey")},
        .inUse = [](const Store &store, qint64 id) -> std::optional<QString> {
            // Both link fields are tried in each table, so a seller who is only the second one on
            // an order still blocks the deletion. Clients come first: a seller named by both
            // tables gets the message about clients.
            for (const QString &table : {QStringLiteral("clients"), QStringLiteral("orders")}) {
                if (store.isLinked(table, QStringLiteral("sellerId"), id) ||
                    store.isLinked(table, QStringLiteral("secondSellerId"), id))
                    return QStringLiteral("The seller is named by %1 and cannot be deleted.")
                        .arg(table);
            }
            // No text means that nothing names the seller and the deletion may go on.
            return std::nullopt;
        },
        .uniqueColumn = QStringLiteral("key_f"),
    },
    [](const Store &, const CreateSellerRequest &seller, qint64 id) {
        return SellerRow::of(id, seller);
    },
};
} // namespace

void addSellersRoutes(Routes &routes) {
    routes.add(SellersApi::all, all);
    routes.add(SellersApi::search, search);
    editing.addTo(routes);
}
