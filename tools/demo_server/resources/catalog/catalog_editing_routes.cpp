// The catalog's settings: creating, editing and deleting families (and giving
// a family's taxes to its products), taxes, warehouses, parameters and
// products. Rows name their links by identifier; an unknown one is refused.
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
    store.row(table, *id);
    return *id;
}

// The "taxId" of each element of the body's "taxes" (tax link records).
QJsonArray taxIdsOf(const Store &store, const Fields &body) {
    QJsonArray ids;
    if (!body.has("taxes"))
        return ids;
    for (const Fields &tax : body.objects("taxes")) {
        const qint64 id = tax.integer("taxId");
        store.row(QStringLiteral("taxes"), id);
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

// A tax's type: a parameter of type "tax".
qint64 taxType(const Store &store, const Fields &body) {
    const qint64 typeId = body.integer("typeId");
    if (typeId == 0)
        throw Refusal::badInput(QStringLiteral("A tax needs its type (\"typeId\")."));
    const StoredRow type = store.row(QStringLiteral("parameters"), typeId);
    if (type.text("type") != QLatin1String("tax"))
        throw Refusal::badInput(
            QStringLiteral("Parameter %1 is not a tax type.").arg(QString::number(typeId)));
    return typeId;
}

// A code of a tax: a whole number of at most five digits.
qint64 taxCode(const Fields &body, const char *key) {
    const qint64 code = body.integer(key);
    if (code < 0 || code > Limits::maxTaxCode)
        throw Refusal::badInput(QStringLiteral("\"%1\" must be a whole number from 0 to %2.")
                                    .arg(QLatin1String(key), QString::number(Limits::maxTaxCode)));
    return code;
}

// The parameter types the client knows.
const QStringList parameterTypes{QStringLiteral("good"),        QStringLiteral("tax"),
                                 QStringLiteral("brand"),       QStringLiteral("unit_measurement"),
                                 QStringLiteral("seller_1"),    QStringLiteral("seller_2"),
                                 QStringLiteral("credit_card"), QStringLiteral("product_scale")};

// A parameter's type; a company has at most one "seller_1" and one "seller_2",
// also when an update changes a parameter's type.
QString parameterType(const Store &store, const Fields &body, qint64 id) {
    const QString type = body.filledText("type");
    if (!parameterTypes.contains(type))
        throw Refusal::badInput(QStringLiteral("\"%1\" is not a parameter type.").arg(type));
    if (type.startsWith(QLatin1String("seller_"))) {
        for (const StoredRow other : store.rows(QStringLiteral("parameters"))) {
            if (other.text("type") == type && other.id() != id)
                throw Refusal(406,
                              QStringLiteral("The company has a %1 parameter already.").arg(type));
        }
    }
    return type;
}

QString shortCode(const Fields &body) {
    return body.filledText("code", Limits::Length::shortCode);
}

QString name(const Fields &body) {
    return body.filledText("name", Limits::Length::name);
}

bool isOrdered(const Store &store, qint64 productId) {
    return store.isLinked(QStringLiteral("orders"), QStringLiteral("lines.productId"), productId);
}
} // namespace

namespace catalog {

std::optional<QString> usedBy(const Store &store, std::initializer_list<Use> uses, qint64 id,
                              const QString &what) {
    for (const Use &use : uses) {
        const QString table = QLatin1String(use.table);
        if (store.isLinked(table, QLatin1String(use.key), id))
            return QStringLiteral("%1 is used by %2 and cannot be deleted.").arg(what, table);
    }
    return std::nullopt;
}

// The family's taxes become the taxes of each of its products.
Reply familyTaxesToProducts(const Resources &r, const Call &call) {
    const qint64 id = call.fields().integer("id");
    const QJsonValue taxIds =
        StoredRow(r.store.row(QStringLiteral("families"), id)).value("taxIds");
    const QString products = QStringLiteral("products");
    for (QJsonObject product : r.store.linked(products, QStringLiteral("familyId"), id)) {
        product.insert(QStringLiteral("taxIds"), taxIds);
        r.store.replace(products, product);
    }
    return Reply::done();
}

// A family that products belong to is refused with 406, which the client
// reads as a validation error.
const UntypedTableEditing familiesEditing{
    .table = QStringLiteral("families"),
    .row =
        [](const Store &store, const Fields &body, qint64 id) {
            return QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("code"), shortCode(body)},
                {QStringLiteral("name"), name(body)},
                {QStringLiteral("taxIds"), taxIdsOf(store, body)},
                {QStringLiteral("disableStockControl"), body.flag("disableStockControl", false)}};
        },
    .uniqueKeys = {QStringLiteral("code")},
    .inUse =
        [](const Store &store, qint64 id) {
            return usedBy(store, {{"products", "familyId"}}, id, QStringLiteral("The family"));
        },
    .inUseStatus = 406,
};

const UntypedTableEditing taxesEditing{
    .table = QStringLiteral("taxes"),
    .row =
        [](const Store &store, const Fields &body, qint64 id) {
            const QString taxOnTax = body.optionalText("taxOnTax").value_or(QString());
            if (!taxOnTax.isEmpty() && taxOnTax != QLatin1String("TaxOnTax"))
                throw Refusal::badInput(QStringLiteral("\"taxOnTax\" is \"TaxOnTax\" or empty."));
            return QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("typeId"), taxType(store, body)},
                {QStringLiteral("value"), body.number("value", 0, Limits::maxAmount)},
                {QStringLiteral("taxCode"), taxCode(body, "taxCode")},
                {QStringLiteral("percentCode"), body.has("percentCode")
                                                    ? QJsonValue(taxCode(body, "percentCode"))
                                                    : QJsonValue::Null},
                {QStringLiteral("taxOnTax"), taxOnTax},
                {QStringLiteral("useValue"), body.flag("useValue", false)},
            };
        },
    .uniqueKeys = {}, // two taxes may be alike
    .inUse =
        [](const Store &store, qint64 id) {
            return usedBy(store, {{"products", "taxIds"}, {"families", "taxIds"}}, id,
                          QStringLiteral("The tax"));
        },
};

const UntypedTableEditing parametersEditing{
    .table = QStringLiteral("parameters"),
    .row =
        [](const Store &store, const Fields &body, qint64 id) {
            return QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("code"), shortCode(body)},
                {QStringLiteral("name"), name(body)},
                {QStringLiteral("type"), parameterType(store, body, id)},
                {QStringLiteral("value"), Records::orNull(body.optionalNumber("value"))},
                {QStringLiteral("valueStr"), Records::orNull(body.optionalText("valueStr"))}};
        },
    .uniqueKeys = {QStringLiteral("type"), QStringLiteral("code")},
    .inUse =
        [](const Store &store, qint64 id) {
            return usedBy(store,
                          {{"products", "brandId"},
                           {"products", "unitMeasurementId"},
                           {"products", "goodTypeId"},
                           {"taxes", "typeId"}},
                          id, QStringLiteral("The parameter"));
        },
};

const UntypedTableEditing productsEditing{
    .table = QStringLiteral("products"),
    .row =
        [](const Store &store, const Fields &body, qint64 id) {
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
            ProductPictures::keep(store, body.optionalUpload("photo").value_or(QString()), id, row);
            return row;
        },
    .uniqueKeys = {QStringLiteral("code")},
    .inUse = [](const Store &store, qint64 id) -> std::optional<QString> {
        if (isOrdered(store, id))
            return QStringLiteral("The product is on orders and cannot be deleted.");
        return usedBy(store, {{"pricesRange", "productId"}}, id, QStringLiteral("The product"));
    },
    .uniqueColumn = QStringLiteral("code_f"),
};

} // namespace catalog
