// Sellers: the whole list for the pickers, the paged search, creation (one
// seller per code), editing and deletion (refused while clients or orders
// name the seller).
#include "resources/sellers/sellers_routes.h"
#include "http/limits.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "resources/shared/sql_list.h"
#include "resources/shared/table_editing.h"
#include "store/store.h"

#include <QJsonArray>

namespace {
const QString sellersTable = QStringLiteral("sellers");

const SqlList sellersList{
    .from = QStringLiteral("sellers t"),
    .searched = {QStringLiteral("t.name_f"), QStringLiteral("t.key_f")},
    .sorts = {{QStringLiteral("name"), QStringLiteral("t.name_f")},
              {QStringLiteral("sellerkey"), QStringLiteral("t.key_f")},
              {QStringLiteral("id"), QStringLiteral("t.id")}},
};
} // namespace

namespace sellers {

Reply all(const Resources &r, const Call &) {
    const Records records(r.store);
    return Reply::json(QJsonObject{
        {QStringLiteral("sellers"),
         records.all(sellersTable, [&](const QJsonObject &row) { return records.seller(row); })},
    });
}

Reply search(const Resources &r, const Call &call) {
    const Records records(r.store);
    const auto build = [&](const QJsonObject &row) { return records.seller(row); };
    const ListQuery query = ListQuery::read(call.query());
    const QString address = QStringLiteral("/api/v1/sellers/search");
    if (const auto window = sellersList.window(r.store, query))
        return Reply::json(ListPage::paged(sellersTable, ListPage::builtArray(window->rows, build),
                                           query, address, window->total, window->page));
    return Reply::json(
        ListPage::answer(sellersTable, ListPage::built(r.store.rows(sellersTable), build), query,
                         address, {QStringLiteral("name"), QStringLiteral("sellerKey")}));
}

const TableEditing editing{
    .table = sellersTable,
    .row =
        [](const Store &, const Fields &body, qint64 id) {
            return QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("name"), body.filledText("name", Limits::Length::personName)},
                {QStringLiteral("sellerKey"),
                 body.filledText("sellerKey", Limits::Length::shortCode)}};
        },
    .uniqueKeys = {QStringLiteral("sellerKey")},
    .inUse = [](const Store &store, qint64 id) -> std::optional<QString> {
        for (const QString &table : {QStringLiteral("clients"), QStringLiteral("orders")}) {
            if (store.isLinked(table, QStringLiteral("sellerId"), id) ||
                store.isLinked(table, QStringLiteral("secondSellerId"), id))
                return QStringLiteral("The seller is named by %1 and cannot be deleted.")
                    .arg(table);
        }
        return std::nullopt;
    },
    .uniqueColumn = QStringLiteral("key_f"),
};

} // namespace sellers
