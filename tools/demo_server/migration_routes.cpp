// The imports of data files: clients, products, families, brands and prices,
// each a JSON array of rows. Rows name their links by code; an unknown code,
// a bad number or a row repeated in the list refuses the whole list, so a
// broken list stores nothing (each request runs in one transaction). A row
// whose code is stored already replaces that row.
#include "limits.h"
#include "list_page.h"
#include "refusal.h"
#include "routes.h"
#include "store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>

namespace {
using Access = ApiServer::Access;

// The stored row of `table` whose `key` is `code` (compared exactly, blanks
// around it ignored), or none.
std::optional<QJsonObject> byCode(const Store &store, const QString &table, const char *key,
                                  const QString &code,
                                  const std::function<bool(const QJsonObject &)> &also = {}) {
    // Takes the first match in the table's order, and upper and lower case differ. Every call goes
    // through the rows again, so the time for an import grows with the length of the list times
    // the size of the table.
    for (const QJsonObject &row : store.rows(table)) {
        if (row.value(QLatin1String(key)).toString().trimmed() == code.trimmed() &&
            (!also || also(row)))
            return row;
    }
    return std::nullopt;
}

// The identifier of the row named by `code`; null for an empty code; an
// unknown code is refused.
QJsonValue linkByCode(const Store &store, const QString &table, const char *key,
                      const QString &code, const QString &what,
                      const std::function<bool(const QJsonObject &)> &also = {}) {
    // A blank code means "no link" and is stored as null, which callers use for optional columns.
    if (code.trimmed().isEmpty())
        return QJsonValue::Null;
    const auto row = byCode(store, table, key, code, also);
    // Refused rather than stored as null, or a mistyped code would silently lose its link.
    if (!row)
        throw Refusal::notFound(QStringLiteral("There is no %1 \"%2\".").arg(what, code));
    return row->value(QLatin1String("id"));
}

// The tax whose percentage is `value`; none for 0.
QJsonValue taxByPercent(const Store &store, double value) {
    // No tax row is looked for here, so 0 works even when the table has no tax of 0%.
    if (value == 0)
        return QJsonValue::Null;
    // Rows with useValue set are passed over even if their number is the same. The numbers must be
    // equal, not close: 12 finds a tax of 12.0 but not one of 12.5. If two taxes match, the first
    // is taken.
    for (const QJsonObject &tax : store.rows(QStringLiteral("taxes"))) {
        if (!tax.value(QLatin1String("useValue")).toBool() &&
            tax.value(QLatin1String("value")).toDouble() == value)
            return tax.value(QLatin1String("id"));
    }
    throw Refusal::notFound(QStringLiteral("There is no tax of %1%.").arg(value));
}

// Runs `each` on every row, refusing a code given twice; a refusal names the row.
void eachRow(const QList<Fields> &rows, const std::function<QString(const Fields &)> &codeOf,
             const std::function<void(const Fields &)> &each) {
    // Holds the keys met so far in this list; stored rows play no part, since replacing them is
    // allowed.
    QSet<QString> seen;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        try {
            // Inside the try, so that a row whose key cannot be read is named in the refusal too.
            const QString code = codeOf(rows.at(i));
            if (seen.contains(code))
                throw Refusal(406, QStringLiteral("\"%1\" is in the list twice.").arg(code));
            seen.insert(code);
            // Rows are stored one by one as they are checked. When a later row is refused, the
            // earlier ones are already written, and it is the request's transaction that takes
            // them back; the refusal must therefore leave this function.
            each(rows.at(i));
        } catch (const Refusal &refusal) {
            // Rows are counted from 1 and the status is kept: a repeated "A1" at index 2 is
            // answered with 406 and "Row 3: "A1" is in the list twice." Exceptions of other types
            // pass through without a row number.
            throw Refusal(refusal.status,
                          QStringLiteral("Row %1: %2").arg(i + 1).arg(refusal.message));
        }
    }
}

// Stores `row` under the identifier of `existing`, or as a new row.
void keep(Store &store, const QString &table, QJsonObject row,
          const std::optional<QJsonObject> &existing) {
    // The stored identifier is carried over, so rows of other tables that link to it still find
    // it. The caller must have looked up `existing` in the same table.
    if (existing) {
        row.insert(QStringLiteral("id"), existing->value(QLatin1String("id")));
        store.replace(table, row);
    } else {
        row.insert(QStringLiteral("id"), store.nextId(table));
        store.insert(table, row);
    }
}

// A number not given stays null and so can be told from a real 0.
QJsonValue orNull(const std::optional<double> &value) {
    return value ? QJsonValue(*value) : QJsonValue::Null;
}
} // namespace

// The five routes share one shape: eachRow() gets a function for the row's key and one that checks
// and stores the row. In each, keep() comes last, after every field has been read and every link
// found, so a refused row has written nothing itself. The handlers hold `r` by copy because they
// run after this function has returned.
void addMigrationRoutes(Resources r) {
    r.api.post("/families/migrateFamilies", Access::SignedIn, [r](const Call &call) {
        const QString table = QStringLiteral("families");
        // The key is trimmed as byCode() trims, so "A1" and " A1 " count as the same family within
        // the list as well as against the stored rows.
        eachRow(
            call.rows(), [](const Fields &row) { return row.filledText("code").trimmed(); },
            [&](const Fields &row) {
                // Looked up before the row is built, because two of its fields come from the
                // stored family.
                const auto existing = byCode(r.store, table, "code", row.filledText("code"));
                // The import has no columns for taxIds and disableStockControl: a stored family
                // keeps its own, and a new one starts with no taxes and false. The name is read
                // from the column "description".
                QJsonObject family{
                    {QStringLiteral("code"),
                     row.filledText("code", Limits::Length::shortCode).trimmed()},
                    {QStringLiteral("name"), row.filledText("description", Limits::Length::name)},
                    {QStringLiteral("taxIds"), existing ? existing->value(QLatin1String("taxIds"))
                                                        : QJsonValue(QJsonArray())},
                    {QStringLiteral("disableStockControl"),
                     existing && existing->value(QLatin1String("disableStockControl")).toBool()}};
                keep(r.store, table, family, existing);
            });
        return Reply::done();
    });

    r.api.post("/parameters/migrateParameters", Access::SignedIn, [r](const Call &call) {
        const QString table = QStringLiteral("parameters");
        // The type is part of the key, as codes are told apart within a type.
        eachRow(
            call.rows(),
            [](const Fields &row) { return row.filledText("type") + '/' + row.filledText("code"); },
            [&](const Fields &row) {
                const QString type = row.filledText("type");
                if (type != QLatin1String("brand"))
                    throw Refusal::badInput(
                        QStringLiteral("Only brands are imported, not \"%1\".").arg(type));
                // The table holds other types beside brands, such as the good types that products
                // link to. Without the check of the type, importing brand "01" could overwrite a
                // good type "01".
                const auto existing = byCode(
                    r.store, table, "code", row.filledText("code"), [&](const QJsonObject &p) {
                        return p.value(QLatin1String("type")).toString() == type;
                    });
                // valueStr is set to null for a stored brand too, while a missing "value" becomes
                // null through orNull().
                keep(r.store, table,
                     {{QStringLiteral("code"),
                       row.filledText("code", Limits::Length::shortCode).trimmed()},
                      {QStringLiteral("name"), row.filledText("name", Limits::Length::name)},
                      {QStringLiteral("type"), type},
                      {QStringLiteral("value"), orNull(row.optionalNumber("value"))},
                      {QStringLiteral("valueStr"), QJsonValue::Null}},
                     existing);
            });
        return Reply::done();
    });

    r.api.post("/clients/migrateclients", Access::SignedIn, [r](const Call &call) {
        const QString table = QStringLiteral("clients");
        // Both seller columns are optional: a missing one turns into an empty code, which
        // linkByCode() answers with null. A code that is given must match a sellerKey.
        const auto seller = [&](const Fields &row, const char *key) {
            return linkByCode(r.store, QStringLiteral("sellers"), "sellerKey",
                              row.optionalText(key).value_or(QString()), QStringLiteral("seller"));
        };
        // A client is recognised by "ruc", both within the list and in the table; "key" is stored
        // but not compared, so an import may change it.
        eachRow(
            call.rows(), [](const Fields &row) { return row.filledText("ruc").trimmed(); },
            [&](const Fields &row) {
                const auto birth = row.optionalText("dateOfBirth");
                // The date is parsed just to check it; the text is stored as it came.
                if (birth && !QDateTime::fromString(*birth, Qt::ISODateWithMs).isValid())
                    throw Refusal::badInput(
                        QStringLiteral("\"dateOfBirth\" must be an ISO-8601 date and time."));
                const auto existing = byCode(r.store, table, "ruc", row.filledText("ruc"));
                // Unlike a family, a stored client passes on nothing but its identifier. An import
                // over it sets homePhoneNumber, secondEmail and notes to null, and optional texts
                // missing from the row become empty.
                keep(
                    r.store, table,
                    {{QStringLiteral("key"), row.filledText("key", Limits::Length::identification)},
                     {QStringLiteral("ruc"),
                      row.filledText("ruc", Limits::Length::identification).trimmed()},
                     {QStringLiteral("name"), row.filledText("name")},
                     {QStringLiteral("address"), row.optionalText("address").value_or(QString())},
                     {QStringLiteral("city"),
                      row.optionalText("city", Limits::Length::city).value_or(QString())},
                     {QStringLiteral("phoneNumber"),
                      row.optionalText("phoneNumber", Limits::Length::phone).value_or(QString())},
                     {QStringLiteral("homePhoneNumber"), QJsonValue::Null},
                     {QStringLiteral("email"),
                      row.optionalText("email", Limits::Length::email).value_or(QString())},
                     {QStringLiteral("sellerId"), seller(row, "seller")},
                     {QStringLiteral("secondSellerId"), seller(row, "secondSeller")},
                     {QStringLiteral("discount"), orNull(row.optionalNumber("discount", 0, 100))},
                     {QStringLiteral("dateOfBirth"), birth ? QJsonValue(*birth) : QJsonValue::Null},
                     {QStringLiteral("secondEmail"), QJsonValue::Null},
                     {QStringLiteral("notes"), QJsonValue::Null}},
                    existing);
            });
        return Reply::done();
    });

    r.api.post("/products/migrateproducts", Access::SignedIn, [r](const Call &call) {
        const QString table = QStringLiteral("products");
        const QString parameters = QStringLiteral("parameters");
        // Makes the extra condition for byCode(), since brands and good types share one table and
        // may share codes. The inner function keeps the bare pointer, so `type` must outlive the
        // search, as the literals passed below do.
        const auto ofType = [](const char *type) {
            return [type](const QJsonObject &p) {
                return p.value(QLatin1String("type")).toString() == QLatin1String(type);
            };
        };
        eachRow(
            call.rows(), [](const Fields &row) { return row.filledText("code").trimmed(); },
            [&](const Fields &row) {
                const auto existing = byCode(r.store, table, "code", row.filledText("code"));
                // A percentage in the import becomes a list in the product: 0 gives null and then
                // an empty taxIds, while 12 gives a list with the one identifier of the 12% tax.
                const QJsonValue tax = taxByPercent(r.store, row.number("tax", 0, 100));
                // Blank codes for brand, family, good type and warehouse leave the link null;
                // unknown ones refuse the row. The fields with fixed values, such as photo, size
                // and disableStockControl, are written over a stored product as well, so nothing
                // set there by hand outlives an import.
                QJsonObject product{
                    {QStringLiteral("code"),
                     row.filledText("code", Limits::Length::code).trimmed()},
                    {QStringLiteral("alternateCode"),
                     row.optionalText("alternateCode", Limits::Length::code).value_or(QString())},
                    {QStringLiteral("name"), row.filledText("name", Limits::Length::name)},
                    {QStringLiteral("brandId"),
                     linkByCode(r.store, parameters, "code", row.text("brand"),
                                QStringLiteral("brand"), ofType("brand"))},
                    {QStringLiteral("familyId"),
                     linkByCode(r.store, QStringLiteral("families"), "code", row.text("family"),
                                QStringLiteral("family"))},
                    {QStringLiteral("unitMeasurementId"), QJsonValue::Null},
                    {QStringLiteral("size"), QJsonValue::Null},
                    {QStringLiteral("price"), row.number("price", 0, Limits::maxAmount)},
                    {QStringLiteral("stock"), row.number("stock")},
                    {QStringLiteral("discount"), row.number("discount", 0, 100)},
                    {QStringLiteral("goodTypeId"),
                     linkByCode(r.store, parameters, "code", row.text("goodType"),
                                QStringLiteral("good type"), ofType("good"))},
                    {QStringLiteral("photo"), QJsonValue::Null},
                    {QStringLiteral("warehouseId"),
                     linkByCode(r.store, QStringLiteral("warehouses"), "code",
                                row.text("warehouseCode"), QStringLiteral("warehouse"))},
                    {QStringLiteral("taxIds"), tax.isNull() ? QJsonArray() : QJsonArray{tax}},
                    {QStringLiteral("disableStockControl"), false},
                    {QStringLiteral("scaleValue"), QJsonValue::Null}};
                keep(r.store, table, product, existing);
            });
        return Reply::done();
    });

    r.api.post("/products/MigratePrices", Access::SignedIn, [r](const Call &call) {
        const QString table = QStringLiteral("pricesRange");
        const QList<Fields> rows = call.rows();
        // One product may have several prices in a warehouse, one for each starting quantity.
        // "W1/P1/1" and "W1/P1/10" are therefore two rows, and a second "W1/P1/10" is refused.
        eachRow(
            rows,
            [](const Fields &row) {
                return row.filledText("warehouseCode") + '/' + row.filledText("productCode") + '/' +
                       QString::number(row.number("initialRange"));
            },
            [&](const Fields &row) {
                // The codes are turned into identifiers first, because the stored ranges hold
                // identifiers and are compared by them below.
                const QJsonValue warehouse =
                    linkByCode(r.store, QStringLiteral("warehouses"), "code",
                               row.filledText("warehouseCode"), QStringLiteral("warehouse"));
                const QJsonValue product =
                    linkByCode(r.store, QStringLiteral("products"), "code",
                               row.filledText("productCode"), QStringLiteral("product"));
                const double from = row.number("initialRange", 0, Limits::maxQuantity);
                const double to = row.number("finalRange", 0, Limits::maxQuantity);
                // Equal ends are allowed: 5 to 5 is a price for that one quantity.
                if (to < from)
                    throw Refusal::badInput(
                        QStringLiteral("\"finalRange\" must not be below \"initialRange\"."));
                // A stored range is the same one when warehouse, product and start agree; its end
                // is not compared. With 1 to 10 stored, importing 1 to 20 replaces that row, while
                // 11 to 20 adds a new one. The loop runs to the end, so the last match would win.
                std::optional<QJsonObject> existing;
                for (const QJsonObject &range : r.store.rows(table)) {
                    if (range.value(QLatin1String("warehouseId")) == warehouse &&
                        range.value(QLatin1String("productId")) == product &&
                        range.value(QLatin1String("initialRange")).toDouble() == from)
                        existing = range;
                }
                // Here the tax is a single identifier or null, not a list as in a product. userId
                // is the caller's, so a replaced range passes to whoever imported it last.
                keep(r.store, table,
                     {{QStringLiteral("warehouseId"), warehouse},
                      {QStringLiteral("productId"), product},
                      {QStringLiteral("taxId"), taxByPercent(r.store, row.number("tax", 0, 100))},
                      {QStringLiteral("price"), row.number("price", 0, Limits::maxAmount)},
                      {QStringLiteral("discount"), row.number("discount", 0, 100)},
                      {QStringLiteral("initialRange"), from},
                      {QStringLiteral("finalRange"), to},
                      {QStringLiteral("userId"), call.userId()}},
                     existing);
            });
        return Reply::done();
    });
}
