// The imports of data files: clients, products, families, brands and prices,
// each a JSON array of rows. Rows name their links by code; an unknown code,
// a bad number or a row repeated in the list refuses the whole list, so a
// broken list stores nothing. A row whose code is stored already replaces
// that row. A large list comes in parts (ImportParts), imported together
// with the last; the checks run outside the writer and the rows are stored
// in one short transaction (StagedImport).
#include "resources/imports/migration_routes.h"
#include "contract/api_operations.h"
#include "contract/shared/limits.h"
#include "http/api_server.h"
#include "http/refusal.h"
#include "resources/imports/staged_import.h"
#include "resources/shared/list_page.h"
#include "store/rows/tax_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>

namespace {

// The stored rows of a table by a key of theirs, read once for a whole import
// and kept up to date as it stores rows: looking each row's code up among
// every stored row made an import quadratic. A row whose key is empty is left
// out; of rows with the same key the oldest is found, or the newest.
class RowsByKey {
public:
    using KeyOf = std::function<QString(const QJsonObject &row)>;
    // Which of several stored rows with one key is found, by their order in the table: Oldest
    // keeps the first one read, Newest lets each later one take its place.
    enum class Twins { Oldest, Newest };

    // The argument is moved into the member, so the loop has to call _keyOf; the parameter is
    // empty by then.
    RowsByKey(const Store &store, const QString &table, KeyOf keyOf, Twins twins = Twins::Oldest)
        : _keyOf(std::move(keyOf)) {
        for (const QJsonObject &row : store.rows(table)) {
            const QString key = _keyOf(row);
            // With rows 1 and 7 both keyed "A", Oldest finds row 1 and Newest row 7. An empty key
            // is skipped, which is also how code() leaves out rows of another type.
            if (!key.isEmpty() && (twins == Twins::Newest || !_rows.contains(key)))
                _rows.insert(key, row);
        }
    }

    // Returns a copy, so a row found earlier stays as it was when put() later changes the table.
    // The key has to be in the form _keyOf gives, which for code() means trimmed.
    std::optional<QJsonObject> find(const QString &key) const {
        const auto it = _rows.constFind(key);
        return it == _rows.cend() ? std::nullopt : std::optional<QJsonObject>(*it);
    }
    // A row just stored.
    void put(const QJsonObject &row) { _rows.insert(_keyOf(row), row); }

private:
    KeyOf _keyOf;
    QHash<QString, QJsonObject> _rows;
};

// A code compared exactly, blanks around it ignored.
RowsByKey::KeyOf code(const char *key, const char *type = nullptr) {
    // The lambda keeps the two pointers and not the text, so the names must outlive it, as string
    // literals do. A row of another type gets an empty key, and RowsByKey then leaves it out.
    // Letter case counts.
    return [key, type](const StoredRow &row) {
        if (type && row.text("type") != QLatin1String(type))
            return QString();
        return row.text(key).trimmed();
    };
}

// The identifier of the row named by `code`; null for an empty code; an
// unknown code is refused.
QJsonValue linkByCode(const RowsByKey &rows, const QString &code, const QString &what) {
    // A blank code means "no link" and is not an error; only a code that is given and not found is
    // refused. The lookup trims it because the stored keys are trimmed.
    if (code.trimmed().isEmpty())
        return QJsonValue::Null;
    const auto row = rows.find(code.trimmed());
    if (!row)
        throw Refusal::notFound(QStringLiteral("There is no %1 \"%2\".").arg(what, code));
    // Rows are stored with the identifier of what they link to, not with the code the list used.
    return StoredRow(*row).value("id");
}

// The taxes by percentage, the first of each; read once per import.
class TaxesByPercent {
public:
    // Taxes charged per unit are passed over, as their rate is not a percentage: a unit tax of 5
    // must not be found for a row that asks for 5%.
    explicit TaxesByPercent(const Store &store) {
        for (const TaxRow tax : store.rows(QStringLiteral("taxes"))) {
            if (!tax.perUnit() && !_ids.contains(tax.rate()))
                _ids.insert(tax.rate(), tax.value("id"));
        }
    }
    // The tax whose percentage is `value`; none for 0.
    QJsonValue find(double value) const {
        // Answered before the lookup, so a row with 0 gets no tax even if a tax of 0% is stored.
        if (value == 0)
            return QJsonValue::Null;
        // The percentage must equal a stored rate exactly, with no rounding to the nearest: 12
        // finds the tax of 12%, while 12.5 is refused when only 12 and 15 exist.
        const auto it = _ids.constFind(value);
        if (it == _ids.cend())
            throw Refusal::notFound(QStringLiteral("There is no tax of %1%.").arg(value));
        return *it;
    }

private:
    QHash<double, QJsonValue> _ids;
};

// Runs `each` on every row, refusing a code given twice; a refusal names the row.
void eachRow(const QList<Fields> &rows, const std::function<QString(const Fields &)> &codeOf,
             const std::function<void(const Fields &)> &each) {
    // Holds the keys of this list only; whether a code is stored already is for each check to find
    // out.
    QSet<QString> seen;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A stop does not wait for a long list: nothing of it is kept, and
        // the client is told to send it again.
        if (i % 256 == 0 && ApiServer::stopping())
            throw Refusal(503, QStringLiteral("The server is stopping; nothing of the import was "
                                              "kept. Send it again shortly."));
        // codeOf runs inside the try as well, so a row refused for lacking its code is named like
        // any other. The stop above is outside, because it is not the fault of a row.
        try {
            const QString code = codeOf(rows.at(i));
            if (seen.contains(code))
                throw Refusal(406, QStringLiteral("\"%1\" is in the list twice.").arg(code));
            // Recorded before the row is checked. That does no harm, since a refusal of the row
            // ends the whole import.
            seen.insert(code);
            each(rows.at(i));
        } catch (const Refusal &refusal) {
            // Keeps the status and puts the row's number before the message, counted from 1, so
            // index 0 is "Row 1". The message is filled in last, so a percent sign and digit
            // within it are not taken for a placeholder.
            throw Refusal(refusal.status,
                          QStringLiteral("Row %1: %2").arg(i + 1).arg(refusal.message));
        }
    }
}

// Stores `row` under the identifier of `existing`, or as a new row, and
// keeps `stored` up to date.
void keep(StagedImport::Plan &plan, const QJsonObject &row,
          const std::optional<QJsonObject> &existing, RowsByKey &stored) {
    // What goes into the lookup is the row the plan returns, not the one passed in, so a later
    // find() gives the row as the plan holds it.
    stored.put(plan.keep(row, existing));
}

// An absent number is stored as null, which stays distinct from a given 0.
QJsonValue orNull(const std::optional<double> &value) {
    return value ? QJsonValue(*value) : QJsonValue::Null;
}
} // namespace

namespace {

// Reads the stored families once, then adds every row of the list to the plan. The key is trimmed
// both here and in the lookup, so "A1" and "A1 " in one list are the same family given twice.
void checkFamilies(const Store &store, const QList<Fields> &rows, const Call &,
                   StagedImport::Plan &plan) {
    const QString table = QStringLiteral("families");
    RowsByKey stored(store, table, code("code"));
    eachRow(
        rows, [](const Fields &row) { return row.filledText("code").trimmed(); },
        [&](const Fields &row) {
            const auto existing = stored.find(row.filledText("code").trimmed());
            // The list carries neither taxes nor the stock control flag. Both are taken from the
            // stored family, so importing a new name does not reset them; for a new family they
            // are read from an empty row.
            const StoredRow kept = existing.value_or(QJsonObject());
            QJsonObject family{
                {QStringLiteral("code"),
                 row.filledText("code", Limits::Length::shortCode).trimmed()},
                {QStringLiteral("name"), row.filledText("description", Limits::Length::name)},
                {QStringLiteral("taxIds"), kept.list("taxIds")},
                {QStringLiteral("disableStockControl"), kept.flag("disableStockControl")}};
            keep(plan, family, existing, stored);
        });
}

void checkBrands(const Store &store, const QList<Fields> &rows, const Call &,
                 StagedImport::Plan &plan) {
    const QString table = QStringLiteral("parameters");
    // The table also holds other types of parameter, such as the good types checkProducts() looks
    // up. Limiting the lookup to "brand" keeps a brand from replacing a good type that has the
    // same code.
    RowsByKey stored(store, table, code("code", "brand"));
    eachRow(
        rows,
        [](const Fields &row) { return row.filledText("type") + '/' + row.filledText("code"); },
        [&](const Fields &row) {
            const QString type = row.filledText("type");
            // One row of another type refuses the whole list, as any refusal in eachRow() does;
            // such rows are not skipped.
            if (type != QLatin1String("brand"))
                throw Refusal::badInput(
                    QStringLiteral("Only brands are imported, not \"%1\".").arg(type));
            const auto existing = stored.find(row.filledText("code").trimmed());
            keep(plan,
                 {{QStringLiteral("code"),
                   row.filledText("code", Limits::Length::shortCode).trimmed()},
                  {QStringLiteral("name"), row.filledText("name", Limits::Length::name)},
                  {QStringLiteral("type"), type},
                  {QStringLiteral("value"), orNull(row.optionalNumber("value"))},
                  {QStringLiteral("valueStr"), QJsonValue::Null}},
                 existing, stored);
        });
}

void checkClients(const Store &store, const QList<Fields> &rows, const Call &,
                  StagedImport::Plan &plan) {
    const QString table = QStringLiteral("clients");
    // Clients are matched by "ruc", not by the "key" field, so a row with a known "ruc" and a new
    // "key" changes that client's key.
    RowsByKey stored(store, table, code("ruc"));
    const RowsByKey sellers(store, QStringLiteral("sellers"), code("sellerKey"));
    // Both seller fields are optional: a missing one becomes an empty code, for which linkByCode()
    // gives null. A code that is given must belong to a stored seller.
    const auto seller = [&](const Fields &row, const char *key) {
        return linkByCode(sellers, row.optionalText(key).value_or(QString()),
                          QStringLiteral("seller"));
    };
    eachRow(
        rows, [](const Fields &row) { return row.filledText("ruc").trimmed(); },
        [&](const Fields &row) {
            // The date is parsed only to check it and is stored as the text that came. A plain
            // text such as "12 May" refuses the row, while an absent one is stored as null.
            const auto birth = row.optionalText("dateOfBirth");
            if (birth && !QDateTime::fromString(*birth, Qt::ISODateWithMs).isValid())
                throw Refusal::badInput(
                    QStringLiteral("\"dateOfBirth\" must be an ISO-8601 date and time."));
            const auto existing = stored.find(row.filledText("ruc").trimmed());
            // Every field is set, also for a client stored already. Optional texts the row lacks
            // become empty strings, and the second e-mail, home phone and notes, which the list
            // cannot carry, become null.
            keep(plan,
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
                 existing, stored);
        });
}

void checkProducts(const Store &store, const QList<Fields> &rows, const Call &,
                   StagedImport::Plan &plan) {
    const QString table = QStringLiteral("products");
    const QString parameters = QStringLiteral("parameters");
    RowsByKey stored(store, table, code("code"));
    // Two lookups over the same table, kept apart by type, so a brand and a good type may share a
    // code without being taken for each other.
    const RowsByKey brands(store, parameters, code("code", "brand"));
    const RowsByKey goodTypes(store, parameters, code("code", "good"));
    const RowsByKey families(store, QStringLiteral("families"), code("code"));
    const RowsByKey warehouses(store, QStringLiteral("warehouses"), code("code"));
    const TaxesByPercent taxes(store);
    eachRow(
        rows, [](const Fields &row) { return row.filledText("code").trimmed(); },
        [&](const Fields &row) {
            const auto existing = stored.find(row.filledText("code").trimmed());
            // Null for a rate of 0, which becomes an empty "taxIds" below; any other rate becomes
            // a list with that one tax.
            const QJsonValue tax = taxes.find(row.number("tax", 0, 100));
            // Nothing is carried over from a stored product, unlike in checkFamilies(): photo,
            // size, unit and scale value are set to null and stock control is switched on. The
            // brand, family, good type and warehouse may be blank, but a code that is given must
            // exist.
            QJsonObject product{
                {QStringLiteral("code"), row.filledText("code", Limits::Length::code).trimmed()},
                {QStringLiteral("alternateCode"),
                 row.optionalText("alternateCode", Limits::Length::code).value_or(QString())},
                {QStringLiteral("name"), row.filledText("name", Limits::Length::name)},
                {QStringLiteral("brandId"),
                 linkByCode(brands, row.text("brand"), QStringLiteral("brand"))},
                {QStringLiteral("familyId"),
                 linkByCode(families, row.text("family"), QStringLiteral("family"))},
                {QStringLiteral("unitMeasurementId"), QJsonValue::Null},
                {QStringLiteral("size"), QJsonValue::Null},
                {QStringLiteral("price"), row.number("price", 0, Limits::maxAmount)},
                {QStringLiteral("stock"), row.number("stock")},
                {QStringLiteral("discount"), row.number("discount", 0, 100)},
                {QStringLiteral("goodTypeId"),
                 linkByCode(goodTypes, row.text("goodType"), QStringLiteral("good type"))},
                {QStringLiteral("photo"), QJsonValue::Null},
                {QStringLiteral("warehouseId"),
                 linkByCode(warehouses, row.text("warehouseCode"), QStringLiteral("warehouse"))},
                {QStringLiteral("taxIds"), tax.isNull() ? QJsonArray() : QJsonArray{tax}},
                {QStringLiteral("disableStockControl"), false},
                {QStringLiteral("scaleValue"), QJsonValue::Null}};
            keep(plan, product, existing, stored);
        });
}

void checkPrices(const Store &store, const QList<Fields> &rows, const Call &call,
                 StagedImport::Plan &plan) {
    const QString table = QStringLiteral("pricesRange");
    // A price range is known by its warehouse, its product and where it starts: warehouse 3,
    // product 41 and a start of 10 give "3/41/10". Seventeen digits are enough to tell any two
    // doubles apart, so neighbouring starts do not share a key.
    const auto rangeKey = [](const QJsonValue &warehouse, const QJsonValue &product, double from) {
        return QStringLiteral("%1/%2/%3")
            .arg(warehouse.toInteger())
            .arg(product.toInteger())
            .arg(QString::number(from, 'g', 17));
    };
    // Of stored ranges with the same start the newest is the one replaced. The lambda uses
    // rangeKey by reference, so rangeKey has to be declared before this lookup and outlive it.
    RowsByKey stored(
        store, table,
        [&](const StoredRow &range) {
            return rangeKey(range.value("warehouseId"), range.value("productId"),
                            range.number("initialRange"));
        },
        RowsByKey::Twins::Newest);
    const RowsByKey warehouses(store, QStringLiteral("warehouses"), code("code"));
    const RowsByKey products(store, QStringLiteral("products"), code("code"));
    const TaxesByPercent taxes(store);
    // A product may appear many times, once for each start: "W1/P1/0" and "W1/P1/10" are two rows,
    // and only a repeated start is refused.
    eachRow(
        rows,
        [](const Fields &row) {
            return row.filledText("warehouseCode") + '/' + row.filledText("productCode") + '/' +
                   QString::number(row.number("initialRange"));
        },
        [&](const Fields &row) {
            // The codes are turned into identifiers before the stored range is looked up, because
            // stored ranges, and so their keys, hold identifiers.
            const QJsonValue warehouse = linkByCode(warehouses, row.filledText("warehouseCode"),
                                                    QStringLiteral("warehouse"));
            const QJsonValue product =
                linkByCode(products, row.filledText("productCode"), QStringLiteral("product"));
            const double from = row.number("initialRange", 0, Limits::maxQuantity);
            const double to = row.number("finalRange", 0, Limits::maxQuantity);
            // Equal ends are allowed, so a range may cover a single quantity, 10 to 10; 10 to 9 is
            // refused.
            if (to < from)
                throw Refusal::badInput(
                    QStringLiteral("\"finalRange\" must not be below \"initialRange\"."));
            // The end is not part of the key: where 10 to 20 is stored, a row of 10 to 50 replaces
            // it and does not add a second range.
            const auto existing = stored.find(rangeKey(warehouse, product, from));
            keep(plan,
                 {{QStringLiteral("warehouseId"), warehouse},
                  {QStringLiteral("productId"), product},
                  {QStringLiteral("taxId"), taxes.find(row.number("tax", 0, 100))},
                  {QStringLiteral("price"), row.number("price", 0, Limits::maxAmount)},
                  {QStringLiteral("discount"), row.number("discount", 0, 100)},
                  {QStringLiteral("initialRange"), from},
                  {QStringLiteral("finalRange"), to},
                  {QStringLiteral("userId"), call.userId()}},
                 existing, stored);
        });
}
} // namespace

void addImportsRoutes(Routes &routes) {
    // The handler keeps its own copy of the kind, since it is called long after this function has
    // returned. The routes are captured by reference only because add() is used within this
    // function alone.
    const auto add = [&routes](const ApiOperation &operation, const StagedImport::Kind &kind) {
        routes.add(operation, [kind](const Resources &r, const Call &call) {
            return StagedImport::run(r.store, call, kind);
        });
    };
    // Turns the literal names into the list of strings a kind holds.
    const auto tables = [](std::initializer_list<const char *> names) {
        QStringList list;
        for (const char *name : names)
            list.append(QLatin1String(name));
        return list;
    };
    // Each kind's name, the table it stores in, the tables its checks read.
    add(api("POST /families/migrateFamilies"),
        {"families", "families", tables({"families"}), checkFamilies});
    // Brands live among the parameters, so the name of this kind differs from its table.
    add(api("POST /parameters/migrateParameters"),
        {"brands", "parameters", tables({"parameters"}), checkBrands});
    add(api("POST /clients/migrateclients"),
        {"clients", "clients", tables({"clients", "sellers"}), checkClients});
    // The list has to name every table checkProducts() builds a lookup from, which is five here,
    // its own included. A lookup added to a check needs its table added to the kind as well.
    add(api("POST /products/migrateproducts"),
        {"products", "products",
         tables({"products", "parameters", "families", "warehouses", "taxes"}), checkProducts});
    add(api("POST /products/MigratePrices"),
        {"prices", "pricesRange", tables({"pricesRange", "warehouses", "products", "taxes"}),
         checkPrices});
}
