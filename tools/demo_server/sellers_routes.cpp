// Sellers: the whole list for the pickers, the paged search, creation (one
// seller per code), editing and deletion (refused while clients or orders
// name the seller).
#include "list_page.h"
#include "records.h"
#include "refusal.h"
#include "routes.h"
#include "store.h"

#include <QJsonArray>

namespace {
using Access = ApiServer::Access;
const QString sellersTable = QStringLiteral("sellers");

QJsonObject sellerFrom(const Fields &body, qint64 id) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), body.filledText("name")},
            {QStringLiteral("sellerKey"), body.filledText("sellerKey")}};
}

void refuseDuplicate(const Store &store, const QJsonObject &seller) {
    const QString key = seller.value(QLatin1String("sellerKey")).toString().trimmed();
    for (const QJsonObject &other : store.rows(sellersTable)) {
        if (other.value(QLatin1String("id")).toInteger() !=
                seller.value(QLatin1String("id")).toInteger() &&
            other.value(QLatin1String("sellerKey"))
                    .toString()
                    .trimmed()
                    .compare(key, Qt::CaseInsensitive) == 0)
            throw Refusal(406, QStringLiteral("A seller with the code %1 exists.").arg(key));
    }
}

bool names(const QJsonObject &row, qint64 sellerId) {
    return row.value(QLatin1String("sellerId")).toInteger(-1) == sellerId ||
           row.value(QLatin1String("secondSellerId")).toInteger(-1) == sellerId;
}
} // namespace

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
        const auto rows = ListPage::built(r.store.rows(sellersTable), [&](const QJsonObject &row) {
            return records.seller(row);
        });
        return Reply::json(ListPage::answer(QStringLiteral("sellers"), rows,
                                            ListQuery::read(call.query()),
                                            QStringLiteral("/api/v1/sellers/search"),
                                            {QStringLiteral("name"), QStringLiteral("sellerKey")}));
    });

    r.api.post("/sellers/create", Access::SignedIn, [r](const Call &call) {
        const QJsonObject seller = sellerFrom(call.fields(), r.store.nextId(sellersTable));
        refuseDuplicate(r.store, seller);
        r.store.insert(sellersTable, seller);
        r.store.commit();
        return Reply::done();
    });

    r.api.post("/sellers/update", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        const qint64 id = body.integer("id");
        r.store.row(sellersTable, id);
        const QJsonObject seller = sellerFrom(body, id);
        refuseDuplicate(r.store, seller);
        r.store.replace(sellersTable, seller);
        r.store.commit();
        return Reply::done();
    });

    r.api.post("/sellers/delete", Access::SignedIn, [r](const Call &call) {
        const qint64 id = call.fields().integer("id");
        const QString name = r.store.row(sellersTable, id).value(QLatin1String("name")).toString();
        for (const QString &table : {QStringLiteral("clients"), QStringLiteral("orders")}) {
            for (const QJsonObject &row : r.store.rows(table)) {
                if (names(row, id))
                    throw Refusal(409, QStringLiteral("%1 is named by %2 and cannot be deleted.")
                                           .arg(name, table));
            }
        }
        r.store.remove(sellersTable, id);
        r.store.commit();
        return Reply::done();
    });
}
