// Sellers: the whole list for the pickers, the paged search, creation (one
// seller per code), editing and deletion (refused while clients or orders
// name the seller).
#include "list_page.h"
#include "records.h"
#include "routes.h"
#include "store.h"
#include "table_editing.h"

#include <QJsonArray>

namespace {
using Access = ApiServer::Access;
const QString sellersTable = QStringLiteral("sellers");

// A missing, null or non-numeric field reads as -1, so a row without a second seller matches no
// seller as long as ids are not negative.
bool names(const QJsonObject &row, qint64 sellerId) {
    return row.value(QLatin1String("sellerId")).toInteger(-1) == sellerId ||
           row.value(QLatin1String("secondSellerId")).toInteger(-1) == sellerId;
}
} // namespace

// The handlers run after this function has returned, so they capture `r` by copy; a reference to
// the parameter would dangle.
void addSellersRoutes(Resources r) {
    r.api.get("/sellers", Access::SignedIn, [r](const Call &) {
        const Records records(r.store);
        return Reply::json(QJsonObject{
            {QStringLiteral("sellers"),
             records.all(sellersTable,
                         [&](const QJsonObject &row) { return records.seller(row); })},
        });
    });

    r.api.get("/sellers/search", Access::SignedIn, [r](const Call &call) {
        const Records records(r.store);
        // Rows take their answer shape before the query is applied, so the query works on built
        // rows, not stored ones.
        const auto rows = ListPage::built(r.store.rows(sellersTable), [&](const QJsonObject &row) {
            return records.seller(row);
        });
        return Reply::json(ListPage::answer(QStringLiteral("sellers"), rows,
                                            ListQuery::read(call.query()),
                                            QStringLiteral("/api/v1/sellers/search"),
                                            {QStringLiteral("name"), QStringLiteral("sellerKey")}));
    });

    // Designated initializers must keep the order in which TableEditing declares its members.
    TableEditing{
        .table = sellersTable,
        .path = QStringLiteral("/sellers"),
        .row =
            [](const Store &, const Fields &body, qint64 id) {
                // Only these three fields reach the stored row; anything else in the body is
                // dropped.
                return QJsonObject{{QStringLiteral("id"), id},
                                   {QStringLiteral("name"), body.filledText("name")},
                                   {QStringLiteral("sellerKey"), body.filledText("sellerKey")}};
            },
        .uniqueKeys = {QStringLiteral("sellerKey")},
        .inUse = [](const Store &store, qint64 id) -> std::optional<QString> {
            // The first hit ends the search, and clients come before orders: a seller named by
            // both is reported as named by "clients".
            for (const QString &table : {QStringLiteral("clients"), QStringLiteral("orders")}) {
                for (const QJsonObject &row : store.rows(table)) {
                    if (names(row, id))
                        return QStringLiteral("The seller is named by %1 and cannot be deleted.")
                            .arg(table);
                }
            }
            return std::nullopt;
        },
    }
        .addTo(r);
}
