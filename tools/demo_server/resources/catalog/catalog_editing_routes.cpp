// The catalog's settings: creating, editing and deleting products, and what the
// other catalog settings share. Rows name their links by identifier; an
// unknown one is refused.
#include "contract/shared/limits.h"
#include "http/fields.h"
#include "http/refusal.h"
#include "resources/catalog/catalog_routes.h"
#include "resources/catalog/product_pictures.h"
#include "resources/shared/records.h"
#include "resources/shared/table_editing.h"
#include "store/store.h"
#include "store/stored_row.h"

#include <QJsonArray>

namespace {

// An optional link to a row of `table`; 0 counts as none.
QJsonValue link(const Store &store, const Fields &body, const char *key, const QString &table) {
    const auto id = body.optionalInteger(key);
    if (!id || *id == 0)
        return QJsonValue::Null;
    // Called only for its refusal of an unknown identifier; the row it finds is not needed.
    store.row(table, *id);
    return *id;
}

// The "taxId" of each element of the body's "taxes" (tax link records).
QJsonArray taxIdsOf(const Store &store, const Fields &body) {
    // Stays empty when the body has no "taxes", which gives the product an empty list and no
    // refusal.
    QList<qint64> ids;
    if (body.has("taxes")) {
        for (const Fields &tax : body.objects("taxes"))
            ids.append(tax.integer("taxId"));
    }
    return catalog::knownTaxes(store, ids);
}

QString name(const Fields &body) {
    return body.filledText("name", Limits::Length::name);
}

// The product is looked for inside the orders, among their lines, not in a field of the order
// itself.
bool isOrdered(const Store &store, qint64 productId) {
    return store.isLinked(QStringLiteral("orders"), QStringLiteral("lines.productId"), productId);
}
} // namespace

namespace catalog {

// Looks through `uses` in the order given and stops at the first table with a row whose key holds
// `id`; no value means that none of them does. The text opens with `what` and names the table as
// it is stored: "The product is used by pricesRange and cannot be deleted."
std::optional<QString> usedBy(const Store &store, std::initializer_list<Use> uses, qint64 id,
                              const QString &what) {
    for (const Use &use : uses) {
        const QString table = QLatin1String(use.table);
        if (store.isLinked(table, QLatin1String(use.key), id))
            return QStringLiteral("%1 is used by %2 and cannot be deleted.").arg(what, table);
    }
    return std::nullopt;
}

// Keeps the order in which the taxes are first named and drops repeats: 3, 5, 3 gives 3, 5. One
// unknown identifier refuses the whole list.
QJsonArray knownTaxes(const Store &store, const QList<qint64> &taxIds) {
    QJsonArray ids;
    for (const qint64 id : taxIds) {
        store.row(QStringLiteral("taxes"), id);
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

// The create, update and delete routes of the products all work from this description. `row`
// builds the record from the request: a link left out becomes null here, and is not filled in from
// the product's earlier row. A reason returned by `inUse` speaks against deleting.
const UntypedTableEditing productsEditing{
    .table = QStringLiteral("products"),
    .row =
        [](const Store &store, const Fields &body, qint64 id) {
            // The brand, the unit of measurement and the good type are all looked up in this one
            // table.
            const QString parameters = QStringLiteral("parameters");
            QJsonObject row{
                {QStringLiteral("id"), id},
                {QStringLiteral("code"), body.filledText("code", Limits::Length::code)},
                {QStringLiteral("alternateCode"),
                 Records::orNull(body.optionalText("alternateCode", Limits::Length::code))},
                {QStringLiteral("name"), name(body)},
                {QStringLiteral("brandId"), link(store, body, "brandId", parameters)},
                {QStringLiteral("familyId"),
                 link(store, body, "familyId", QStringLiteral("families"))},
                {QStringLiteral("unitMeasurementId"),
                 link(store, body, "unitMeasurementId", parameters)},
                {QStringLiteral("size"),
                 Records::orNull(body.optionalNumber("size", 0, Limits::maxAmount))},
                {QStringLiteral("price"), body.number("price", 0, Limits::maxAmount)},
                {QStringLiteral("stock"), body.number("stock")},
                {QStringLiteral("discount"), body.number("discount", 0, 100)},
                {QStringLiteral("goodTypeId"), link(store, body, "goodTypeId", parameters)},
                {QStringLiteral("warehouseId"),
                 link(store, body, "warehouseId", QStringLiteral("warehouses"))},
                {QStringLiteral("taxIds"), taxIdsOf(store, body)},
                {QStringLiteral("disableStockControl"), body.flag("disableStockControl", false)},
                {QStringLiteral("scaleValue"), QJsonValue::Null},
            };
            // Comes after the other fields because it is handed the finished row. A missing photo
            // is passed on as an empty text, so this step runs for every product, with or without
            // an upload.
            ProductPictures::keep(store, body.optionalUpload("photo").value_or(QString()), id, row);
            return row;
        },
    .uniqueKeys = {QStringLiteral("code")},
    .inUse = [](const Store &store, qint64 id) -> std::optional<QString> {
        // Orders are asked first, so a product that has both orders and price ranges is refused
        // with this message and the price ranges are not looked at.
        if (isOrdered(store, id))
            return QStringLiteral("The product is on orders and cannot be deleted.");
        return usedBy(store, {{"pricesRange", "productId"}}, id, QStringLiteral("The product"));
    },
    .uniqueColumn = QStringLiteral("code_f"),
};

} // namespace catalog
