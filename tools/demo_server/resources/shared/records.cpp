#include "resources/shared/records.h"

#include <cmath>

namespace {
const QLatin1String idKey("id");

QJsonValue field(const QJsonObject &stored, const char *key) {
    return stored.value(QLatin1String(key));
}

QString text(const QJsonObject &stored, const char *key) {
    return stored.value(QLatin1String(key)).toString();
}

bool flag(const QJsonObject &stored, const char *key) {
    return stored.value(QLatin1String(key)).toBool();
}

qint64 idOf(const QJsonObject &stored) {
    return stored.value(idKey).toInteger();
}
} // namespace

QJsonValue Records::real(const QJsonValue &value) {
    if (!value.isDouble())
        return QJsonValue::Null;
    return QJsonValue(value.toDouble());
}

QJsonValue Records::integer(const QJsonValue &value) {
    // Whole numbers past 2^53 are not exact in a real; beyond them (and for
    // what is not finite) there is no whole number to give.
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || std::fabs(number) >= 9.0e15)
        return QJsonValue::Null;
    return QJsonValue(value.toInteger(qint64(number)));
}

QJsonValue Records::textOrNull(const QJsonValue &value) {
    return value.isString() ? value : QJsonValue::Null;
}

QJsonObject Records::company(Secrets secrets) const {
    const QJsonObject &c = _store.company();
    QJsonObject company = c;
    // The kept picture is served at its address, never inside the record.
    for (const char *kept : {"photoNumber", "photoData", "photoType"})
        company.remove(QLatin1String(kept));
    company.insert(QStringLiteral("id"), integer(field(c, "id")));
    for (const char *key :
         {"phone", "wsip", "wsUser", "city", "country", "mainSt", "sideSt", "state", "webPage",
          "photo", "electronicSignatureName", "pricesListName", "pricesListGroup"})
        company.insert(QLatin1String(key), text(c, key));
    for (const char *key : {"wsPassword", "electronicSignaturePassword"}) {
        if (secrets == Secrets::Given)
            company.insert(QLatin1String(key), text(c, key));
        else
            company.remove(QLatin1String(key));
    }
    company.insert(QStringLiteral("electronicSignatureExpDate"),
                   textOrNull(field(c, "electronicSignatureExpDate")));
    company.insert(QStringLiteral("apiUrl"), textOrNull(field(c, "apiUrl")));
    company.insert(QStringLiteral("cashboxValidation"), flag(c, "cashboxValidation"));
    return company;
}

QJsonObject Records::user(const QJsonObject &stored, Secrets secrets) const {
    QJsonObject user;
    for (const char *key : {"id", "userName", "email", "name", "orderNumber", "invoiceNumber",
                            "creditNoteNumber", "workstation"})
        user.insert(QLatin1String(key), text(stored, key));
    for (const char *key : {"photo", "emissionPointAddress", "printerName"})
        user.insert(QLatin1String(key), textOrNull(field(stored, key)));
    for (const char *key : {"autoPrint", "restaurantMode", "disableAutoDocsView", "emailConfirmed"})
        user.insert(QLatin1String(key), flag(stored, key));
    user.insert(QStringLiteral("company"), company(secrets));
    return user;
}

QJsonObject Records::addressed(QJsonObject record, const QString &origin) {
    const QString photo = record.value(QLatin1String("photo")).toString();
    if (photo.startsWith(u'/'))
        record.insert(QStringLiteral("photo"), origin + photo);
    if (record.value(QLatin1String("company")).isObject())
        record.insert(QStringLiteral("company"),
                      addressed(record.value(QLatin1String("company")).toObject(), origin));
    return record;
}

QJsonObject Records::parameter(const QJsonObject &stored) const {
    return {
        {QStringLiteral("id"), integer(field(stored, "id"))},
        {QStringLiteral("companyId"), integer(field(_store.company(), "id"))},
        {QStringLiteral("code"), text(stored, "code")},
        {QStringLiteral("name"), text(stored, "name")},
        {QStringLiteral("type"), text(stored, "type")},
        {QStringLiteral("value"), real(field(stored, "value"))},
        {QStringLiteral("valueStr"), textOrNull(field(stored, "valueStr"))},
    };
}

QJsonObject Records::asParameter(const QJsonObject &stored, const QString &type) const {
    QJsonObject parameter = stored;
    parameter.insert(QStringLiteral("type"), type);
    parameter.remove(QStringLiteral("value"));
    parameter.remove(QStringLiteral("valueStr"));
    return this->parameter(parameter);
}

QJsonValue Records::parameterOrNull(const QJsonValue &id) const {
    if (!id.isDouble())
        return QJsonValue::Null;
    const auto stored = _store.find(QStringLiteral("parameters"), id.toInteger());
    return stored ? QJsonValue(parameter(*stored)) : QJsonValue::Null;
}

QJsonObject Records::tax(const QJsonObject &stored) const {
    return {
        {QStringLiteral("id"), integer(field(stored, "id"))},
        {QStringLiteral("type"), parameterOrNull(field(stored, "typeId"))},
        {QStringLiteral("value"), real(field(stored, "value"))},
        {QStringLiteral("taxCode"), integer(field(stored, "taxCode"))},
        {QStringLiteral("percentCode"), integer(field(stored, "percentCode"))},
        {QStringLiteral("taxOnTax"), text(stored, "taxOnTax")},
        {QStringLiteral("useValue"), flag(stored, "useValue")},
    };
}

QJsonObject Records::warehouse(const QJsonObject &stored) const {
    return {
        {QStringLiteral("id"), integer(field(stored, "id"))},
        {QStringLiteral("code"), text(stored, "code")},
        {QStringLiteral("name"), text(stored, "name")},
        {QStringLiteral("type"), text(stored, "type")},
        {QStringLiteral("state"), flag(stored, "state")},
        {QStringLiteral("description"), textOrNull(field(stored, "description"))},
    };
}

QJsonObject Records::family(const QJsonObject &stored) const {
    const qint64 familyId = idOf(stored);
    const QJsonArray taxes =
        linkedTaxes(QStringLiteral("family"), familyId, field(stored, "taxIds").toArray());
    return {
        {QStringLiteral("id"), familyId},
        {QStringLiteral("code"), text(stored, "code")},
        {QStringLiteral("name"), text(stored, "name")},
        {QStringLiteral("taxes"), taxes},
        {QStringLiteral("disableStockControl"), flag(stored, "disableStockControl")},
    };
}

QJsonArray Records::linkedTaxes(const QString &owner, qint64 ownerId,
                                const QJsonArray &taxIds) const {
    QJsonArray taxes;
    for (const QJsonValue &taxId : taxIds) {
        const auto tax = _store.find(QStringLiteral("taxes"), taxId.toInteger());
        if (!tax)
            continue;
        taxes.append(QJsonObject{
            {QStringLiteral("id"), ownerId * 1000 + taxId.toInteger()},
            {owner + QStringLiteral("Id"), ownerId},
            {owner, QJsonValue::Null},
            {QStringLiteral("taxId"), taxId.toInteger()},
            {QStringLiteral("tax"), this->tax(*tax)},
        });
    }
    return taxes;
}

QJsonObject Records::product(const QJsonObject &stored) const {
    const qint64 productId = idOf(stored);
    const auto familyRow =
        _store.find(QStringLiteral("families"), field(stored, "familyId").toInteger());
    const auto warehouseRow =
        _store.find(QStringLiteral("warehouses"), field(stored, "warehouseId").toInteger());
    const QJsonArray taxes =
        linkedTaxes(QStringLiteral("product"), productId, field(stored, "taxIds").toArray());
    return {
        {QStringLiteral("id"), productId},
        {QStringLiteral("companyId"), integer(field(_store.company(), "id"))},
        {QStringLiteral("code"), text(stored, "code")},
        {QStringLiteral("alternateCode"), textOrNull(field(stored, "alternateCode"))},
        {QStringLiteral("name"), text(stored, "name")},
        {QStringLiteral("brandId"), integer(field(stored, "brandId"))},
        {QStringLiteral("brand"), parameterOrNull(field(stored, "brandId"))},
        {QStringLiteral("familyId"), familyRow ? QJsonValue(idOf(*familyRow)) : QJsonValue::Null},
        {QStringLiteral("family"), familyRow ? QJsonValue(family(*familyRow)) : QJsonValue::Null},
        {QStringLiteral("unitMeasurementId"), integer(field(stored, "unitMeasurementId"))},
        {QStringLiteral("unitMeasurement"), parameterOrNull(field(stored, "unitMeasurementId"))},
        {QStringLiteral("size"), real(field(stored, "size"))},
        {QStringLiteral("price"), QJsonValue(field(stored, "price").toDouble())},
        {QStringLiteral("stock"), QJsonValue(field(stored, "stock").toDouble())},
        {QStringLiteral("discount"), QJsonValue(field(stored, "discount").toDouble())},
        {QStringLiteral("goodTypeId"), integer(field(stored, "goodTypeId"))},
        {QStringLiteral("goodType"), parameterOrNull(field(stored, "goodTypeId"))},
        {QStringLiteral("photo"), textOrNull(field(stored, "photo"))},
        {QStringLiteral("warehouseId"),
         warehouseRow ? QJsonValue(idOf(*warehouseRow)) : QJsonValue::Null},
        {QStringLiteral("warehouse"),
         warehouseRow ? QJsonValue(warehouse(*warehouseRow)) : QJsonValue::Null},
        {QStringLiteral("warehouseCode"), warehouseRow ? text(*warehouseRow, "code") : QString()},
        {QStringLiteral("taxes"), taxes.isEmpty() ? QJsonValue::Null : QJsonValue(taxes)},
        {QStringLiteral("disableStockControl"), flag(stored, "disableStockControl")},
        {QStringLiteral("scaleValue"), real(field(stored, "scaleValue"))},
    };
}

QJsonObject Records::seller(const QJsonObject &stored) const {
    return {
        {QStringLiteral("id"), integer(field(stored, "id"))},
        {QStringLiteral("name"), text(stored, "name")},
        {QStringLiteral("sellerKey"), text(stored, "sellerKey")},
    };
}

QJsonValue Records::sellerOrNull(const QJsonValue &id) const {
    if (!id.isDouble())
        return QJsonValue::Null;
    const auto stored = _store.find(QStringLiteral("sellers"), id.toInteger());
    return stored ? QJsonValue(seller(*stored)) : QJsonValue::Null;
}

QJsonObject Records::client(const QJsonObject &stored) const {
    const QJsonValue seller = sellerOrNull(field(stored, "sellerId"));
    const QJsonValue secondSeller = sellerOrNull(field(stored, "secondSellerId"));
    return {
        {QStringLiteral("id"), integer(field(stored, "id"))},
        {QStringLiteral("companyId"), integer(field(_store.company(), "id"))},
        {QStringLiteral("key"), text(stored, "key")},
        {QStringLiteral("ruc"), text(stored, "ruc")},
        {QStringLiteral("name"), text(stored, "name")},
        {QStringLiteral("address"), text(stored, "address")},
        {QStringLiteral("city"), text(stored, "city")},
        {QStringLiteral("phoneNumber"), text(stored, "phoneNumber")},
        {QStringLiteral("homePhoneNumber"), textOrNull(field(stored, "homePhoneNumber"))},
        {QStringLiteral("email"), text(stored, "email")},
        {QStringLiteral("sellerId"), seller.isNull() ? QJsonValue::Null : seller[idKey]},
        {QStringLiteral("seller"), seller},
        {QStringLiteral("secondSellerId"),
         secondSeller.isNull() ? QJsonValue::Null : secondSeller[idKey]},
        {QStringLiteral("secondSeller"), secondSeller},
        {QStringLiteral("discount"), real(field(stored, "discount"))},
        {QStringLiteral("dateOfBirth"), textOrNull(field(stored, "dateOfBirth"))},
        {QStringLiteral("secondEmail"), textOrNull(field(stored, "secondEmail"))},
        {QStringLiteral("notes"), textOrNull(field(stored, "notes"))},
    };
}

QJsonObject Records::priceRow(const QJsonObject &stored) const {
    return {
        {QStringLiteral("id"), integer(field(stored, "id"))},
        {QStringLiteral("warehouseId"), integer(field(stored, "warehouseId"))},
        {QStringLiteral("productId"), integer(field(stored, "productId"))},
        {QStringLiteral("taxId"), integer(field(stored, "taxId"))},
        {QStringLiteral("price"), QJsonValue(field(stored, "price").toDouble())},
        {QStringLiteral("discount"), QJsonValue(field(stored, "discount").toDouble())},
        {QStringLiteral("initialRange"), QJsonValue(field(stored, "initialRange").toDouble())},
        {QStringLiteral("finalRange"), QJsonValue(field(stored, "finalRange").toDouble())},
    };
}

QJsonObject Records::priceRange(const QJsonObject &stored) const {
    QJsonObject range = priceRow(stored);
    const auto warehouseRow =
        _store.find(QStringLiteral("warehouses"), field(stored, "warehouseId").toInteger());
    const auto productRow =
        _store.find(QStringLiteral("products"), field(stored, "productId").toInteger());
    range.insert(QStringLiteral("warehouse"),
                 warehouseRow ? QJsonValue(warehouse(*warehouseRow)) : QJsonValue::Null);
    const QJsonObject productRecord = productRow ? product(*productRow) : QJsonObject();
    range.insert(QStringLiteral("product"),
                 productRow ? QJsonValue(productRecord) : QJsonValue::Null);
    range.insert(QStringLiteral("taxes"), productRecord.value(QLatin1String("taxes")));
    range.insert(QStringLiteral("companyId"), integer(field(_store.company(), "id")));
    range.insert(QStringLiteral("userId"), text(stored, "userId"));
    return range;
}

QJsonArray Records::priceRowsOf(const QList<qint64> &productIds) const {
    QJsonArray rows;
    for (const QJsonObject &stored :
         _store.linkedToAny(QStringLiteral("pricesRange"), QStringLiteral("productId"), productIds))
        rows.append(priceRow(stored));
    return rows;
}
