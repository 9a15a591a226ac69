/*
 * Turns stored rows into the JSON records and models that answers carry, expanding the rows they
 * refer to. Rows of the small tables are read through found and some finished records through
 * built, and both remember what they gave, so a list of products sharing a family reads and builds
 * it once. Nothing empties these two memories: an object of this class used after a change to the
 * store can still answer with the earlier row. Lookups that fail are turned into null, a default
 * or a skipped entry, so a dangling reference does not stop an answer.
 */
#include "resources/shared/records.h"

#include "store/rows/client_row.h"
#include "store/rows/family_row.h"
#include "store/rows/parameter_row.h"
#include "store/rows/seller_row.h"
#include "store/rows/tax_row.h"
#include "store/rows/warehouse_row.h"

#include <cmath>

namespace {
const QLatin1String idKey("id");
} // namespace

// Keeps misses as well: an identifier without a row is stored as an empty optional, and asking for
// it again does not go back to the store.
std::optional<QJsonObject> Records::found(const QString &table, qint64 id) const {
    QHash<qint64, std::optional<QJsonObject>> &rows = _found[table];
    const auto known = rows.constFind(id);
    if (known != rows.cend())
        return *known;
    return *rows.insert(id, _store.find(table, id));
}

// The memory is keyed by table and identifier only, not by the build function. All calls for one
// table must therefore pass an equivalent build, or the later ones would get the record made by
// the first.
QJsonValue Records::built(const QString &table, qint64 id,
                          const std::function<QJsonObject(const StoredRow &)> &build) const {
    // Looked up with constFind, which adds no empty entry for a table that has not been used yet.
    if (const auto records = _built.constFind(table); records != _built.cend()) {
        if (const auto known = records->constFind(id); known != records->cend())
            return *known;
    }
    const std::optional<QJsonObject> stored = found(table, id);
    // A record builds those it embeds first: the table's entry is taken only now.
    const QJsonValue record = stored ? QJsonValue(build(*stored)) : QJsonValue::Null;
    // A missing row is remembered as null too. Taking the table's entry before the build would
    // risk a dangling reference, since a build that calls this method for another table can make
    // the outer hash move its entries.
    _built[table].insert(id, record);
    return record;
}

// Null when the company has no usable number; callers that need a plain int then get 0 from
// toInteger.
QJsonValue Records::companyId() const {
    return integer(_store.company().value(idKey));
}

// Null for anything but a number, so a missing amount is not taken for 0.
QJsonValue Records::real(const QJsonValue &value) {
    if (!value.isDouble())
        return QJsonValue::Null;
    return QJsonValue(value.toDouble());
}

QJsonValue Records::integer(const QJsonValue &value) {
    // Whole numbers past 2^53 are not exact in a real; beyond them (and for
    // what is not finite) there is no whole number to give.
    const double number = value.toDouble();
    // The range is tested before the cast below, because casting a double that does not fit a
    // qint64 is undefined. The limit of 9.0e15 lies just under 2^53, which is about 9.007e15.
    if (!value.isDouble() || !std::isfinite(number) || std::fabs(number) >= 9.0e15)
        return QJsonValue::Null;
    // The argument is the fallback for a number with a fraction, which is cut towards zero: 12.7
    // gives 12.
    return QJsonValue(value.toInteger(qint64(number)));
}

QJsonValue Records::textOrNull(const QJsonValue &value) {
    return value.isString() ? value : QJsonValue::Null;
}

QJsonObject Records::company(Secrets secrets) const {
    const StoredRow c = _store.company();
    // Starts from everything the stored row holds, so a field that must not go out has to be
    // removed by name; leaving it unmentioned would send it.
    QJsonObject company = c.json();
    // The kept picture is served at its address, never inside the record.
    for (const char *kept : {"photoNumber", "photoData", "photoType"})
        company.remove(QLatin1String(kept));
    company.insert(QStringLiteral("id"), integer(c.value("id")));
    // Written as strings in every case, so the client finds each of these keys with a text, never
    // null.
    for (const char *key :
         {"phone", "wsip", "wsUser", "city", "country", "mainSt", "sideSt", "state", "webPage",
          "photo", "electronicSignatureName", "pricesListName", "pricesListGroup"})
        company.insert(QLatin1String(key), c.text(key));
    // Removed when not asked for, because the copy of the stored row already holds them.
    for (const char *key : {"wsPassword", "electronicSignaturePassword"}) {
        if (secrets == Secrets::Given)
            company.insert(QLatin1String(key), c.text(key));
        else
            company.remove(QLatin1String(key));
    }
    // The code lets anyone who has it register with the shop: it stays with
    // whoever keeps the company (the program needs the key, empty or not).
    company.insert(QStringLiteral("companyCode"),
                   secrets == Secrets::Given ? c.text("companyCode") : QString());
    // Unlike the texts above, these may go out as null, which keeps a value that was never set
    // apart from an empty one.
    company.insert(QStringLiteral("electronicSignatureExpDate"),
                   textOrNull(c.value("electronicSignatureExpDate")));
    company.insert(QStringLiteral("apiUrl"), textOrNull(c.value("apiUrl")));
    company.insert(QStringLiteral("cashboxValidation"), c.flag("cashboxValidation"));
    return company;
}

QJsonObject Records::user(const StoredRow &stored, Secrets secrets) const {
    // Built from an empty object, the opposite of company: a stored field that is not named below
    // stays out of the answer. A new field has to be added here to be seen.
    QJsonObject user;
    for (const char *key : {"id", "userName", "email", "name", "orderNumber", "invoiceNumber",
                            "creditNoteNumber", "workstation"})
        user.insert(QLatin1String(key), stored.text(key));
    for (const char *key : {"photo", "emissionPointAddress", "printerName"})
        user.insert(QLatin1String(key), textOrNull(stored.value(key)));
    for (const char *key : {"autoPrint", "restaurantMode", "disableAutoDocsView", "emailConfirmed"})
        user.insert(QLatin1String(key), stored.flag(key));
    // The caller's choice about secrets is handed on, so with the default the embedded company
    // comes without its passwords.
    user.insert(QStringLiteral("company"), company(secrets));
    return user;
}

QJsonObject Records::addressed(QJsonObject record, const QString &origin) {
    const QString photo = record.value(QLatin1String("photo")).toString();
    if (photo.startsWith(u'/'))
        record.insert(QStringLiteral("photo"), origin + photo);
    // The company has a photo of its own and goes through the same step. The record was passed by
    // value, so the caller's copy is left alone.
    if (record.value(QLatin1String("company")).isObject())
        record.insert(QStringLiteral("company"),
                      addressed(record.value(QLatin1String("company")).toObject(), origin));
    return record;
}

QJsonObject Records::parameter(const StoredRow &stored) const {
    return written(ParameterRow(stored.json()).model(int(companyId().toInteger())));
}

// Null both for an identifier that is not a number and for one without a row; the second case
// comes from built.
QJsonValue Records::parameterOrNull(const QJsonValue &id) const {
    if (!id.isDouble())
        return QJsonValue::Null;
    return built(QStringLiteral("parameters"), id.toInteger(),
                 [this](const StoredRow &stored) { return parameter(stored); });
}

// A tax whose type has no row is still given, with a default ParameterModel in place of the type.
TaxModel Records::taxModel(const StoredRow &stored) const {
    const std::optional<QJsonObject> type =
        found(QStringLiteral("parameters"), stored.integer("typeId"));
    return TaxRow(stored.json())
        .model(type ? ParameterRow(*type).model(int(companyId().toInteger())) : ParameterModel());
}

QJsonObject Records::tax(const StoredRow &stored) const {
    return written(taxModel(stored));
}

QJsonObject Records::warehouse(const StoredRow &stored) const {
    return written(WarehouseRow(stored.json()).model());
}

FamilyModel Records::familyModel(const StoredRow &stored) const {
    const FamilyRow family(stored.json());
    const qint64 familyId = family.id();
    // Each tax link is named after its family and tax; the family is not repeated in it.
    QList<FamilyTaxModel> taxes;
    for (const QJsonValue &taxId : family.taxIds()) {
        const auto tax = found(QStringLiteral("taxes"), taxId.toInteger());
        // A tax identifier without a row is dropped from the family instead of leaving an empty
        // link.
        if (!tax)
            continue;
        FamilyTaxModel link;
        // The link has no stored identifier, so one is worked out: family 12 and tax 3 give 12003.
        // The numbers are distinct as long as tax identifiers stay below 1000.
        link.id = int(familyId * 1000 + taxId.toInteger());
        link.familyId = int(familyId);
        link.taxId = int(taxId.toInteger());
        link.tax = taxModel(*tax);
        taxes.append(link);
    }
    // The last value says that stock is not counted, hence the negation of countsStock.
    return {int(familyId), family.text("code"), family.text("name"), taxes, !family.countsStock()};
}

QJsonObject Records::family(const StoredRow &stored) const {
    return written(familyModel(stored));
}

// The owner's name also makes the keys: "product" gives "productId" with the number and "product"
// with null, since the record around the link already is that product. Link identifiers follow the
// same rule as in familyModel.
QJsonArray Records::linkedTaxes(const QString &owner, qint64 ownerId,
                                const QJsonArray &taxIds) const {
    QJsonArray taxes;
    for (const QJsonValue &taxId : taxIds) {
        const auto tax = found(QStringLiteral("taxes"), taxId.toInteger());
        // Checked before the link is made, so a missing tax leaves no link at all, where built
        // alone would give a link with a null tax.
        if (!tax)
            continue;
        taxes.append(QJsonObject{
            {QStringLiteral("id"), ownerId * 1000 + taxId.toInteger()},
            {owner + QStringLiteral("Id"), ownerId},
            {owner, QJsonValue::Null},
            {QStringLiteral("taxId"), taxId.toInteger()},
            {QStringLiteral("tax"),
             built(QStringLiteral("taxes"), taxId.toInteger(),
                   [this](const StoredRow &stored) { return this->tax(stored); })},
        });
    }
    return taxes;
}

// Fills in the whole product with its references expanded. Parameters, family, warehouse and taxes
// come through the shared memories, which matters when a list holds many products.
QJsonObject Records::product(const ProductRow &stored) const {
    const qint64 productId = stored.id();
    // The family and warehouse rows are fetched first because their identifiers depend on them: if
    // the row is gone, both the identifier and the record are null. A brand, unit or good type
    // keeps its number even when its record is null.
    const std::optional<StoredRow> familyRow = found(QStringLiteral("families"), stored.familyId());
    const std::optional<StoredRow> warehouseRow =
        found(QStringLiteral("warehouses"), stored.warehouseId());
    // An empty list goes out as null below, not as an empty array.
    const QJsonArray taxes = linkedTaxes(QStringLiteral("product"), productId, stored.taxIds());
    return {
        {QStringLiteral("id"), productId},
        {QStringLiteral("companyId"), companyId()},
        {QStringLiteral("code"), stored.code()},
        {QStringLiteral("alternateCode"), textOrNull(stored.value("alternateCode"))},
        {QStringLiteral("name"), stored.name()},
        {QStringLiteral("brandId"), integer(stored.value("brandId"))},
        {QStringLiteral("brand"), parameterOrNull(stored.value("brandId"))},
        {QStringLiteral("familyId"), familyRow ? QJsonValue(familyRow->id()) : QJsonValue::Null},
        {QStringLiteral("family"),
         familyRow ? built(QStringLiteral("families"), familyRow->id(),
                           [this](const StoredRow &stored) { return family(stored); })
                   : QJsonValue::Null},
        {QStringLiteral("unitMeasurementId"), integer(stored.value("unitMeasurementId"))},
        {QStringLiteral("unitMeasurement"), parameterOrNull(stored.value("unitMeasurementId"))},
        {QStringLiteral("size"), real(stored.value("size"))},
        {QStringLiteral("price"), QJsonValue(stored.price())},
        {QStringLiteral("stock"), QJsonValue(stored.stock())},
        {QStringLiteral("discount"), QJsonValue(stored.number("discount"))},
        {QStringLiteral("goodTypeId"), integer(stored.value("goodTypeId"))},
        {QStringLiteral("goodType"), parameterOrNull(stored.value("goodTypeId"))},
        {QStringLiteral("photo"), textOrNull(stored.value("photo"))},
        {QStringLiteral("warehouseId"),
         warehouseRow ? QJsonValue(warehouseRow->id()) : QJsonValue::Null},
        {QStringLiteral("warehouse"),
         warehouseRow ? built(QStringLiteral("warehouses"), warehouseRow->id(),
                              [this](const StoredRow &stored) { return warehouse(stored); })
                      : QJsonValue::Null},
        {QStringLiteral("warehouseCode"), warehouseRow ? warehouseRow->text("code") : QString()},
        {QStringLiteral("taxes"), taxes.isEmpty() ? QJsonValue::Null : QJsonValue(taxes)},
        {QStringLiteral("disableStockControl"), !stored.countsStock()},
        {QStringLiteral("scaleValue"), real(stored.value("scaleValue"))},
    };
}

QJsonObject Records::seller(const StoredRow &stored) const {
    return written(SellerRow(stored.json()).model());
}

// Only the stored row is remembered here; the record itself is made anew on each call, unlike
// those that go through built.
QJsonValue Records::sellerOrNull(const QJsonValue &id) const {
    if (!id.isDouble())
        return QJsonValue::Null;
    const auto stored = found(QStringLiteral("sellers"), id.toInteger());
    return stored ? QJsonValue(seller(*stored)) : QJsonValue::Null;
}

QJsonObject Records::client(const StoredRow &stored) const {
    return written(clientModel(stored));
}

ClientModel Records::clientModel(const StoredRow &stored) const {
    const ClientRow client(stored.json());
    // Gives nothing both when the client names no seller and when the named one has no row, so the
    // model sees the two cases alike.
    const auto sellerOf = [this](std::optional<qint64> id) -> std::optional<SellerModel> {
        const auto seller = id ? found(QStringLiteral("sellers"), *id) : std::nullopt;
        return seller ? std::optional(SellerRow(*seller).model()) : std::nullopt;
    };
    return client.model(int(_store.company().value(idKey).toInteger()), sellerOf(client.sellerId()),
                        sellerOf(client.secondSellerId()));
}

// Identifiers become null when they are not numbers, while the amounts go through number and are
// always written as a value.
QJsonObject Records::priceRow(const StoredRow &stored) const {
    return {
        {QStringLiteral("id"), integer(stored.value("id"))},
        {QStringLiteral("warehouseId"), integer(stored.value("warehouseId"))},
        {QStringLiteral("productId"), integer(stored.value("productId"))},
        {QStringLiteral("taxId"), integer(stored.value("taxId"))},
        {QStringLiteral("price"), QJsonValue(stored.number("price"))},
        {QStringLiteral("discount"), QJsonValue(stored.number("discount"))},
        {QStringLiteral("initialRange"), QJsonValue(stored.number("initialRange"))},
        {QStringLiteral("finalRange"), QJsonValue(stored.number("finalRange"))},
    };
}

QJsonObject Records::priceRange(const StoredRow &stored) const {
    // Extends the short row, so a field added to priceRow also appears in the price-range page.
    QJsonObject range = priceRow(stored);
    const std::optional<StoredRow> warehouseRow =
        found(QStringLiteral("warehouses"), stored.integer("warehouseId"));
    // Read straight from the store: products do not go through found, which here holds only the
    // small tables, so each range reads its product again.
    const std::optional<ProductRow> productRow =
        _store.find(QStringLiteral("products"), stored.integer("productId"));
    range.insert(QStringLiteral("warehouse"),
                 warehouseRow ? QJsonValue(warehouse(*warehouseRow)) : QJsonValue::Null);
    // Kept in a variable because its taxes are repeated at the top level of the range. Without a
    // product it is an empty object, and the product itself is written as null.
    const QJsonObject productRecord = productRow ? product(*productRow) : QJsonObject();
    range.insert(QStringLiteral("product"),
                 productRow ? QJsonValue(productRecord) : QJsonValue::Null);
    range.insert(QStringLiteral("taxes"), StoredRow(productRecord).value("taxes"));
    range.insert(QStringLiteral("companyId"), companyId());
    range.insert(QStringLiteral("userId"), stored.text("userId"));
    return range;
}

QJsonArray Records::priceRowsOf(const QList<qint64> &productIds) const {
    QJsonArray rows;
    // Asks the store once for all the products together instead of once for each.
    for (const StoredRow stored :
         _store.linkedToAny(QStringLiteral("pricesRange"), QStringLiteral("productId"), productIds))
        rows.append(priceRow(stored));
    return rows;
}
