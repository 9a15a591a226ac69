// The catalog: the product search with its filters and price ranges, and the
// price-range page.
#include "resources/catalog/catalog_routes.h"
#include "contract/api_operations.h"
#include "http/refusal.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "resources/shared/sql_list.h"
#include "store/rows/product_row.h"
#include "store/rows/user_row.h"
#include "store/store.h"
#include "store/table_shapes.h"

#include <QJsonArray>

namespace {
const QString rangesTable = QStringLiteral("pricesRange");

// A filter text names a parameter or family by its name or its code.
bool names(const StoredRow &record, const std::optional<QString> &wanted) {
    if (!wanted || wanted->isEmpty())
        return true;
    return record.text("name").compare(*wanted, Qt::CaseInsensitive) == 0 ||
           record.text("code").compare(*wanted, Qt::CaseInsensitive) == 0;
}

bool within(double value, const std::optional<double> &low, const std::optional<double> &high) {
    return (!low || value >= *low) && (!high || value <= *high);
}

// The product filters of the list query. The category is the family that the
// products page's chips browse by. Products without stock control (the
// dishes made to order) pass every stock bound. The warehouse filter keeps the
// products of the signed-in user's warehouses.
bool passes(const ProductRow &product, const PageQuery &query, const QJsonArray &userWarehouses) {
    return names(product.object("family"), query.category) &&
           names(product.object("brand"), query.brand) &&
           names(product.object("family"), query.family) &&
           names(product.object("unitMeasurement"), query.unit) &&
           within(product.price(), query.minPrice, query.maxPrice) &&
           (!product.countsStock() || within(product.stock(), query.minStock, query.maxStock)) &&
           (!query.warehouseFilter || userWarehouses.contains(product.value("warehouseId")));
}

const SqlList productsList{
    .from = QStringLiteral("products t"),
    .searched = {QStringLiteral("t.search_f")},
    .textIndex = QStringLiteral("products_text"),
    .searchParts = QStringLiteral("products_search_parts"),
    .sorts = {{QStringLiteral("code"), QStringLiteral("t.code_f")},
              {QStringLiteral("alternatecode"), QStringLiteral("t.alternate_f")},
              {QStringLiteral("name"), QStringLiteral("t.name_f")},
              {QStringLiteral("price"), QStringLiteral("t.price")},
              {QStringLiteral("stock"), QStringLiteral("t.stock")},
              {QStringLiteral("discount"), QStringLiteral("t.discount")},
              {QStringLiteral("id"), QStringLiteral("t.id")}},
};

// `column` holds one of `ids`.
SqlList::Filter oneOf(const QString &column, const QList<qint64> &ids) {
    if (ids.isEmpty())
        return {QStringLiteral("1 = 0"), {}};
    QVariantList values;
    for (qint64 id : ids)
        values.append(id);
    return {
        QStringLiteral("%1 IN (%2)")
            .arg(column, QStringList(ids.size(), QStringLiteral("?")).join(QLatin1String(", "))),
        values};
}

// The rows (parameters, families) a filter text names by their name or code, as `names` does.
QList<qint64> named(const QList<QJsonObject> &rows, const QString &wanted) {
    QList<qint64> ids;
    for (const StoredRow row : rows) {
        if (names(row, wanted))
            ids.append(row.id());
    }
    return ids;
}

// The filters of `passes`, in SQL: the named records are looked up first.
QList<SqlList::Filter> productFilters(const Store &store, const PageQuery &query,
                                      const QJsonArray &userWarehouses) {
    QList<SqlList::Filter> filters;
    const QList<QJsonObject> parameters = store.rows(QStringLiteral("parameters"));
    const std::pair<const std::optional<QString> *, QString> byParameter[] = {
        {&query.brand, QStringLiteral("t.brand_id")}, {&query.unit, QStringLiteral("t.unit_id")}};
    for (const auto &[wanted, column] : byParameter) {
        if (*wanted && !(*wanted)->isEmpty())
            filters.append(oneOf(column, named(parameters, **wanted)));
    }
    for (const std::optional<QString> *family : {&query.category, &query.family}) {
        if (*family && !(*family)->isEmpty())
            filters.append(oneOf(QStringLiteral("t.family_id"),
                                 named(store.rows(QStringLiteral("families")), **family)));
    }
    if (query.minPrice)
        filters.append({QStringLiteral("COALESCE(t.price, 0) >= ?"), {*query.minPrice}});
    if (query.maxPrice)
        filters.append({QStringLiteral("COALESCE(t.price, 0) <= ?"), {*query.maxPrice}});
    if (query.minStock)
        filters.append(
            {QStringLiteral("t.uncounted = 1 OR COALESCE(t.stock, 0) >= ?"), {*query.minStock}});
    if (query.maxStock)
        filters.append(
            {QStringLiteral("t.uncounted = 1 OR COALESCE(t.stock, 0) <= ?"), {*query.maxStock}});
    if (query.warehouseFilter) {
        QList<qint64> ids;
        for (const QJsonValue &id : userWarehouses)
            ids.append(id.toInteger());
        filters.append(oneOf(QStringLiteral("t.warehouse_id"), ids));
    }
    return filters;
}

// The search finds a product by its brand's or family's name too.
QList<SqlList::Filter> alsoFound(const Store &store, const PageQuery &query) {
    const QString wanted = SqlList::wanted(query);
    if (wanted.isEmpty())
        return {};
    const auto containing = [&wanted](const QList<QJsonObject> &rows) {
        QList<qint64> ids;
        for (const StoredRow row : rows) {
            if (TableShape::folded(row.text("name")).contains(wanted))
                ids.append(row.id());
        }
        return ids;
    };
    // Only the names that hold the text add a condition: one that can hold
    // for no row would still keep the search from reading an index alone.
    QList<SqlList::Filter> found;
    for (const auto &[column, table] :
         {std::pair{QStringLiteral("t.brand_id"), QStringLiteral("parameters")},
          std::pair{QStringLiteral("t.family_id"), QStringLiteral("families")}}) {
        const QList<qint64> ids = containing(store.rows(table));
        if (!ids.isEmpty())
            found.append(oneOf(column, ids));
    }
    return found;
}

} // namespace

namespace catalog {

Reply products(const Resources &r, const Call &call) {
    const Records records(r.store);
    const PageQuery query = PageQuery::read(call.query());
    const QJsonArray userWarehouses =
        UserRow(r.store.findUser(call.userId()).value_or(QJsonObject())).warehouseIds();
    // The seed names the pictures this server draws by their path; the client
    // fetches a picture by its whole address.
    const auto build = [&](const QJsonObject &stored) {
        return Records::addressed(records.product(stored), call.origin());
    };
    const QString key = QStringLiteral("products");
    const QString address = QStringLiteral("/api/v1/products");
    QJsonObject answer;
    if (const auto window =
            productsList.window(r.store, query, productFilters(r.store, query, userWarehouses),
                                alsoFound(r.store, query)))
        answer = ListPage::paged(key, ListPage::builtArray(window->rows, build), query, address,
                                 window->total, window->page);
    else {
        // A sort the database does not keep: every row, sorted here.
        QList<QJsonObject> rows;
        for (const QJsonObject &stored : r.store.rows(key)) {
            const QJsonObject product = build(stored);
            if (passes(product, query, userWarehouses))
                rows.append(product);
        }
        answer = ListPage::answer(key, rows, query, address,
                                  {QStringLiteral("code"), QStringLiteral("alternateCode"),
                                   QStringLiteral("name"), QStringLiteral("brand"),
                                   QStringLiteral("family")});
    }
    QList<qint64> shown;
    for (const QJsonValue &product : answer.value(key).toArray())
        shown.append(StoredRow(product.toObject()).id());
    answer.insert(QStringLiteral("pricesList"), records.priceRowsOf(shown));
    return Reply::json(answer);
}

// The price-range page searches by the product's code or name.
Reply priceRanges(const Resources &r, const Call &call) {
    const QString text = call.fields().optionalText("query").value_or(QString());
    const Records records(r.store);
    const auto rows = ListPage::built(
        r.store.rows(rangesTable), [&](const QJsonObject &row) { return records.priceRange(row); });
    QJsonArray found;
    for (const QJsonObject &row : ListPage::matching(
             rows, text, {QStringLiteral("product.code"), QStringLiteral("product.name")}))
        found.append(row);
    return Reply::json(QJsonObject{{QStringLiteral("pricesRange"), found}});
}

Reply deletePriceRanges(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    if (body.flag("removeAll", false))
        r.store.removeAll(rangesTable);
    else
        r.store.remove(rangesTable, body.integer("id"));
    return Reply::done();
}

} // namespace catalog

void addCatalogRoutes(Routes &routes) {
    routes.add(api("GET /products"), catalog::products);
    routes.add(api("POST /PricesRange/GetProducts"), catalog::priceRanges);
    routes.add(api("POST /PricesRange/DeleteProductPrice"), catalog::deletePriceRanges);
    routes.add(api("POST /products/create"),
               of(catalog::productsEditing, &UntypedTableEditing::create));
    routes.add(api("POST /products/update"),
               of(catalog::productsEditing, &UntypedTableEditing::update));
    routes.add(api("POST /products/delete"),
               of(catalog::productsEditing, &UntypedTableEditing::remove));
    routes.add(api("GET /pictures/{id}"), catalog::productPicture);
}
