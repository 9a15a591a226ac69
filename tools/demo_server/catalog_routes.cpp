// The catalog: the product search with its filters and price ranges, the
// families, taxes and warehouses (whole lists and paged searches) and the
// price-range page.
#include "list_page.h"
#include "records.h"
#include "refusal.h"
#include "routes.h"
#include "store.h"

#include <QJsonArray>

namespace {
using Access = ApiServer::Access;
const QString rangesTable = QStringLiteral("pricesRange");

// A filter text names a parameter or family by its name or its code.
bool names(const QJsonValue &record, const std::optional<QString> &wanted) {
    // A filter that is absent or empty lets every record pass.
    if (!wanted || wanted->isEmpty())
        return true;
    // A value that is not an object becomes an empty one. It has neither name nor code, so a
    // product without a brand drops out as soon as a brand is asked for.
    const QJsonObject object = record.toObject();
    return object.value(QLatin1String("name")).toString().compare(*wanted, Qt::CaseInsensitive) ==
               0 ||
           object.value(QLatin1String("code")).toString().compare(*wanted, Qt::CaseInsensitive) ==
               0;
}

// Both bounds are inclusive and a missing one is open: with a low of 5 and no high, 5 passes and
// 4.99 does not.
bool within(double value, const std::optional<double> &low, const std::optional<double> &high) {
    return (!low || value >= *low) && (!high || value <= *high);
}

// The product filters of the list query. Products without stock control (the
// dishes made to order) pass every stock bound. The warehouse filter keeps the
// products of the signed-in user's warehouses.
bool passes(const QJsonObject &product, const ListQuery &query, const QJsonArray &userWarehouses) {
    // A product without the field counts as stock-controlled. With a minimum stock of 1, a counted
    // product at 0 is dropped, while an uncounted one at 0 stays.
    const bool counted = !product.value(QLatin1String("disableStockControl")).toBool();
    // All the filters must pass. The warehouse test compares JSON values, so the type counts as
    // well: the number 2 does not match the text "2". A user with no warehouses gets no products
    // while that filter is on.
    return names(product.value(QLatin1String("goodType")), query.category) &&
           names(product.value(QLatin1String("brand")), query.brand) &&
           names(product.value(QLatin1String("family")), query.family) &&
           names(product.value(QLatin1String("unitMeasurement")), query.unit) &&
           within(product.value(QLatin1String("price")).toDouble(), query.minPrice,
                  query.maxPrice) &&
           (!counted || within(product.value(QLatin1String("stock")).toDouble(), query.minStock,
                               query.maxStock)) &&
           (!query.warehouseFilter ||
            userWarehouses.contains(product.value(QLatin1String("warehouseId"))));
}

// The seed names the pictures this server draws by their path; the client
// fetches a picture by its whole address.
QJsonObject withPictureAt(const QString &origin, QJsonObject product) {
    const QString photo = product.value(QLatin1String("photo")).toString();
    // Only a path from the root is completed; a whole address or an empty photo stays as it is.
    // The origin has no final "/", so the two join without a double slash.
    if (photo.startsWith(u'/'))
        product.insert(QStringLiteral("photo"), origin + photo);
    return product;
}

// Answers one page of a table. The rows go through build first, so the searched keys are those of
// the built rows, not the stored ones. The table name is also put into the page's address, so it
// must equal the path segment of the route: "taxes" gives "/api/v1/taxes/search".
template <typename Build>
Reply pagedList(const Store &store, const QString &table, const Call &call, const QString &listKey,
                const QStringList &searched, Build build) {
    return Reply::json(ListPage::answer(listKey, ListPage::built(store.rows(table), build),
                                        ListQuery::read(call.query()),
                                        QStringLiteral("/api/v1/%1/search").arg(table), searched));
}
} // namespace

void addCatalogRoutes(Resources r) {
    r.api.get("/products", Access::SignedIn, [r](const Call &call) {
        const Records records(r.store);
        const ListQuery query = ListQuery::read(call.query());
        const auto user = r.store.findUser(call.userId());
        // A user no longer in the store has no warehouses, which matters only when the warehouse
        // filter is on.
        const QJsonArray userWarehouses =
            user ? user->value(QLatin1String("warehouseIds")).toArray() : QJsonArray();
        QList<QJsonObject> rows;
        for (const QJsonObject &stored : r.store.rows(QStringLiteral("products"))) {
            // Built before it is filtered, because passes() reads the family, brand and unit as
            // objects of the built product.
            const QJsonObject product = withPictureAt(call.origin(), records.product(stored));
            if (passes(product, query, userWarehouses))
                rows.append(product);
        }
        // Gets only the rows that passed the filters, so the text search and the paging work on
        // what is left.
        QJsonObject answer = ListPage::answer(
            QStringLiteral("products"), rows, query, QStringLiteral("/api/v1/products"),
            {QStringLiteral("code"), QStringLiteral("alternateCode"), QStringLiteral("name"),
             QStringLiteral("brand"), QStringLiteral("family")});
        // The ids are read back from the finished answer, so prices are looked up only for the
        // products it lists and not for every match.
        QList<qint64> shown;
        for (const QJsonValue &product : answer.value(QLatin1String("products")).toArray())
            shown.append(product.toObject().value(QLatin1String("id")).toInteger());
        answer.insert(QStringLiteral("pricesList"), records.priceRowsOf(shown));
        return Reply::json(answer);
    });

    // One builder serves both the whole list and the paged search, so a family has the same shape
    // in both. The taxes and warehouses below follow the same pattern.
    const auto families = [r](const QJsonObject &row) { return Records(r.store).family(row); };
    r.api.get("/families", Access::SignedIn, [r, families](const Call &) {
        return Reply::json(
            QJsonObject{{QStringLiteral("families"),
                         Records(r.store).all(QStringLiteral("families"), families)}});
    });
    r.api.get("/families/search", Access::SignedIn, [r, families](const Call &call) {
        return pagedList(r.store, QStringLiteral("families"), call, QStringLiteral("families"),
                         {QStringLiteral("code"), QStringLiteral("name")}, families);
    });

    const auto taxes = [r](const QJsonObject &row) { return Records(r.store).tax(row); };
    r.api.get("/taxes", Access::SignedIn, [r, taxes](const Call &) {
        return Reply::json(QJsonObject{
            {QStringLiteral("taxes"), Records(r.store).all(QStringLiteral("taxes"), taxes)}});
    });
    r.api.get("/taxes/search", Access::SignedIn, [r, taxes](const Call &call) {
        return pagedList(r.store, QStringLiteral("taxes"), call, QStringLiteral("taxes"),
                         {QStringLiteral("type"), QStringLiteral("value")}, taxes);
    });

    const auto warehouses = [r](const QJsonObject &row) { return Records(r.store).warehouse(row); };
    r.api.get("/warehouses", Access::SignedIn, [r, warehouses](const Call &) {
        return Reply::json(
            QJsonObject{{QStringLiteral("warehouses"),
                         Records(r.store).all(QStringLiteral("warehouses"), warehouses)}});
    });
    r.api.get("/warehouses/search", Access::SignedIn, [r, warehouses](const Call &call) {
        return pagedList(r.store, QStringLiteral("warehouses"), call, QStringLiteral("warehouses"),
                         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("type")},
                         warehouses);
    });

    // The price-range page searches by the product's code or name.
    r.api.post("/PricesRange/GetProducts", Access::SignedIn, [r](const Call &call) {
        // A body without "query" searches with an empty text instead of being refused.
        const QString text = call.fields().optionalText("query").value_or(QString());
        const Records records(r.store);
        // Built before matching, because the search keys reach into the product placed inside each
        // row.
        const auto rows = ListPage::built(r.store.rows(rangesTable), [&](const QJsonObject &row) {
            return records.priceRange(row);
        });
        // Every match is returned; unlike the searches above, this answer is not paged.
        QJsonArray found;
        for (const QJsonObject &row : ListPage::matching(
                 rows, text, {QStringLiteral("product.code"), QStringLiteral("product.name")}))
            found.append(row);
        return Reply::json(QJsonObject{{QStringLiteral("pricesRange"), found}});
    });

    r.api.post("/PricesRange/DeleteProductPrice", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        // Removes one range by its "id" unless "removeAll" is true; the "id" is then not read at
        // all.
        if (body.flag("removeAll", false))
            r.store.rows(rangesTable).clear();
        else
            r.store.remove(rangesTable, body.integer("id"));
        r.store.commit();
        return Reply::done();
    });
}
