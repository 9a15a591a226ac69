/*
 * Derives, from the JSON of a stored row, the values the database keeps beside it. Small factory
 * functions each return a named lambda that reads one column or one set of links, and the
 * catalogue at the end puts them together into one shape per table. Nothing is read when a shape
 * is built: the lambdas run later, once for each row handed to them. They hold pointers to their
 * key names, not copies, so the keys must outlive the shapes, as string literals do. The folding
 * used for the columns is public, so that a searched text can be folded the same way.
 */
#include "store/table_shapes.h"

#include "store/money.h"
#include "store/rows/document_row.h"
#include "store/rows/order_row.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

#include <stdexcept>

namespace {
using Column = TableShape::Column;
using Link = TableShape::Link;

// The text at `key`, trimmed and folded for searching and sorting; null when it is no text.
QVariant foldedText(const QJsonValue &value) {
    // A text of blanks alone gives an empty string, not null; null is left for a missing key or
    // another JSON type.
    return value.isString() ? QVariant(TableShape::folded(value.toString().trimmed())) : QVariant();
}

// For sorting and matching regardless of case, accents and outer blanks: " Ñandú " is kept as
// "nandu". Where the exact text matters, text() is the one to use.
Column foldedColumn(const QString &name, const char *key) {
    return {name,
            [key](const QJsonObject &row) { return foldedText(row.value(QLatin1String(key))); }};
}

// The text at a key of the embedded record `record`, folded.
Column foldedIn(const QString &name, const char *record, const char *key) {
    return {name, [record, key](const QJsonObject &row) {
                // A missing or null record reads as an empty object, so the column is null and no
                // check of the record is needed.
                return foldedText(
                    row.value(QLatin1String(record)).toObject().value(QLatin1String(key)));
            }};
}

// The searched texts of a row (at `keys`, "client.name" in an embedded
// record) in one column, folded and kept apart by a character no one types,
// so that a search reads one column, not several.
Column searched(std::initializer_list<const char *> keys) {
    // The keys are copied into a QList because the array behind an initializer_list is gone once
    // the call is over, while the lambda lives as long as the shape.
    return {QStringLiteral("search_f"), [all = QList<const char *>(keys)](const QJsonObject &row) {
                QStringList texts;
                for (const char *key : all) {
                    // A plain key gives a path of one segment, "client.name" one of two.
                    const QStringList path = QString::fromLatin1(key).split(u'.');
                    // The walk starts at the row itself and goes one object deeper per segment. A
                    // step through something that is no object yields an undefined value, which
                    // ends as an empty text.
                    QJsonValue value = row;
                    for (const QString &segment : path)
                        value = value.toObject().value(segment);
                    // A missing text still takes its place as an empty string, so every row has
                    // the same number of separators: code "A1", no alternate code and name "Té"
                    // give "a1", two separators, "te".
                    texts.append(foldedText(value).toString());
                }
                // Without the separator a search could match across two fields: "ab" followed by
                // "cd" would be found by "bc".
                return QVariant(texts.join(QChar(TableShape::separator)));
            }};
}

// Kept exactly as written, neither trimmed nor folded, for values compared as they are, such as a
// state or a user's identifier.
Column text(const QString &name, const char *key) {
    return {name, [key](const QJsonObject &row) {
                const QJsonValue value = row.value(QLatin1String(key));
                return value.isString() ? QVariant(value.toString()) : QVariant();
            }};
}

// A missing number is null and not 0, so SQL can tell "none given" from a real 0, and comparisons
// with it do not hold.
Column real(const QString &name, const char *key) {
    return {name, [key](const QJsonObject &row) {
                const QJsonValue value = row.value(QLatin1String(key));
                return value.isDouble() ? QVariant(value.toDouble()) : QVariant();
            }};
}

// A fraction is cut towards zero: toInteger() falls back on its argument when the number is not
// whole, so 2.7 gives 2 and -2.7 gives -2.
Column whole(const QString &name, const char *key) {
    return {name, [key](const QJsonObject &row) {
                const QJsonValue value = row.value(QLatin1String(key));
                const double number = value.toDouble();
                // The bound lies just below 2^53, up to which a double holds every whole number
                // exactly. It also keeps the cast to qint64 within range, since casting a larger
                // double than fits is undefined.
                return value.isDouble() && std::abs(number) < 9.0e15
                           ? QVariant(value.toInteger(qint64(number)))
                           : QVariant();
            }};
}

// Holds 0 or 1 and is never null: a missing key or another JSON type counts as false.
Column flag(const QString &name, const char *key) {
    return {name, [key](const QJsonObject &row) {
                return QVariant(int(row.value(QLatin1String(key)).toBool()));
            }};
}

// A moment written as an ISO text, in milliseconds since 1970 (UTC), so that
// a day of the shop's clock is a range of them; null when it is no moment.
Column moment(const QString &name, const char *key) {
    return {name, [key](const QJsonObject &row) {
                // A text with "Z" or an offset names the same moment on every machine:
                // "1970-01-01T00:01:00Z" gives 60000. One without either is read in the machine's
                // local time.
                const QDateTime at = QDateTime::fromString(row.value(QLatin1String(key)).toString(),
                                                           Qt::ISODateWithMs);
                return at.isValid() ? QVariant(at.toMSecsSinceEpoch()) : QVariant();
            }};
}

// Unlike whole(), this has no null branch: whatever Money::stored reads from the key is written as
// a number, so sums need no special case.
Column cents(const QString &name, const char *key) {
    return {name,
            [key](const QJsonObject &row) { return QVariant(Money::stored(row, key).inCents()); }};
}

// 1 unless the row's state is `dropped` (a cancelled order, a voided document):
// whether the row counts in the figures.
Column liveUnless(const char *dropped) {
    // The comparison is exact, case included. A row without a state differs from `dropped` and so
    // counts as live.
    return {QStringLiteral("live"), [dropped](const QJsonObject &row) {
                return QVariant(
                    int(row.value(QLatin1String("state")).toString() != QLatin1String(dropped)));
            }};
}

// The running number at the end of a document number ("001-002-000000103": 103),
// which the next number follows.
Column runningNumber(const char *key) {
    return {QStringLiteral("running_number"), [key](const QJsonObject &row) {
                // Static, so the pattern is compiled once and shared by every row and every table
                // that uses this column.
                static const QRegularExpression trailingDigits(QStringLiteral("(\\d+)$"));
                const auto match = trailingDigits.match(row.value(QLatin1String(key)).toString());
                // Leading zeros vanish in the conversion. A number with no digits at its end gives
                // 0 rather than null, and so does one too long for 64 bits, as toLongLong() then
                // returns 0.
                return QVariant(match.hasMatch() ? match.captured(1).toLongLong() : 0);
            }};
}

// Follows the same bounds and cutting as whole(), but answers 0 where there is no usable number,
// because a list of links has no null.
qint64 idOf(const QJsonValue &value) {
    const double number = value.toDouble();
    return value.isDouble() && std::abs(number) < 9.0e15 ? value.toInteger(qint64(number)) : 0;
}

// The identifier at `key`, or each of a list of them.
Link ids(const char *key) {
    return {QLatin1String(key), [key](const QJsonObject &row) {
                const QJsonValue value = row.value(QLatin1String(key));
                QList<qint64> found;
                // A list gives one entry per element, repeats included, with 0 for an element that
                // is no number: [4, "x", 4] gives 4, 0, 4.
                if (value.isArray()) {
                    for (const QJsonValue &item : value.toArray())
                        found.append(idOf(item));
                } else if (value.isDouble()) {
                    // Null, a text or a missing key falls through both branches, so the row gets
                    // no link at all instead of a link to 0.
                    found.append(idOf(value));
                }
                return found;
            }};
}

// The identifier at `key` of each element of the list `list`.
Link idsIn(const char *list, const char *key) {
    // The link's name joins both keys, as in "lines.productId", so that several links can be drawn
    // from the same list.
    return {QStringLiteral("%1.%2").arg(QLatin1String(list), QLatin1String(key)),
            [list, key](const QJsonObject &row) {
                // An element without the key still adds a 0; a missing list adds nothing.
                QList<qint64> found;
                for (const QJsonValue &item : row.value(QLatin1String(list)).toArray())
                    found.append(idOf(item.toObject().value(QLatin1String(key))));
                return found;
            }};
}

// Whether the kitchen board shows the order (OrderRow::waitsInKitchen).
Column waitsInKitchen() {
    // The rule itself stays in OrderRow, so the column and the code that asks the row directly
    // agree. After a change of that rule, a row has the new answer only once its columns are
    // derived again.
    return {QStringLiteral("kitchen_waiting"),
            [](const QJsonObject &row) { return QVariant(int(OrderRow(row).waitsInKitchen())); }};
}

// The states are compared unfolded, and any other state, or none, gives 0.
Column isOpen() {
    return {QStringLiteral("open"), [](const QJsonObject &row) {
                const QString state = row.value(QLatin1String("state")).toString();
                return QVariant(
                    int(state == QLatin1String("Active") || state == QLatin1String("Created")));
            }};
}

// The columns of the invoice and credit-note lists, which keep their client.
QList<Column> documentColumns(const char *numberKey) {
    // The client's name and number come from the record embedded in the document, so they stay as
    // the document has them; orders copy theirs from the clients table instead. The state is kept
    // twice, folded for searching and sorting and exact for comparing.
    return {searched({numberKey, "client.name", "client.ruc"}),
            foldedColumn(QStringLiteral("number_f"), numberKey),
            runningNumber(numberKey),
            foldedColumn(QStringLiteral("state_f"), "state"),
            text(QStringLiteral("state"), "state"),
            foldedIn(QStringLiteral("client_name_f"), "client", "name"),
            foldedIn(QStringLiteral("client_ruc_f"), "client", "ruc"),
            whole(QStringLiteral("client_id"), "clientId"),
            text(QStringLiteral("created_at"), "createdAt"),
            whole(QStringLiteral("total"), "total"),
            text(QStringLiteral("user_id"), "userId"),
            liveUnless("Invalidated"),
            moment(QStringLiteral("created_ms"), "createdAt")};
}

// A document's lines as the dashboard sums them: the product, the units and
// the line's total in cents, with what the dashboard picks them by (whether
// the document counts, its user and its moment at `momentKey`).
TableShape::Items documentLines(const char *momentKey) {
    // The order of these names is a contract: insert() places values by position, so each list
    // appended below must hold the same six in the same order.
    return {QStringLiteral("document_lines"),
            {QStringLiteral("product_id"), QStringLiteral("quantity"), QStringLiteral("total"),
             QStringLiteral("live"), QStringLiteral("user_id"), QStringLiteral("moment_ms")},
            [momentKey](const QJsonObject &row) {
                // Reuses the readers of the document's own columns, so a line and its document
                // cannot disagree. They are called directly for their value, and the empty names
                // given to the others go unused. Reading before the loop does this once per
                // document, not per line.
                const QVariant live = liveUnless("Invalidated").value(row);
                const QVariant user = text({}, "userId").value(row);
                const QVariant at = moment({}, momentKey).value(row);
                QList<QVariantList> lines;
                for (const QJsonValue &value : DocumentRow(row).products()) {
                    const DocumentLineRow line = value.toObject();
                    // A document of two lines gives two entries that differ in product, units and
                    // total but share the last three values.
                    lines.append({line.productId(), line.quantity(), line.total().inCents(), live,
                                  user, at});
                }
                return lines;
            }};
}

// A payment's (or refund's) document, type and amount paid, which the
// dashboard sums by type.
QList<Column> paymentColumns(const QString &documentColumn, const char *documentKey) {
    // Payments and refunds differ only in the column and key that name their document, so one
    // function serves both tables.
    return {whole(documentColumn, documentKey), text(QStringLiteral("payment_type"), "paymentType"),
            cents(QStringLiteral("paid"), "valuePaid")};
}
} // namespace

// Built on the first call and kept until the program ends, so references into the list stay valid
// and the lambdas are made once.
const QList<TableShape> &TableShape::all() {
    // The braces are filled by position: table, textIds, columns, links, copied, joined, items.
    // Orders join their search column from finished columns instead of using searched(), because
    // the client's name and number are copied from another table. Invoice lines are dated by the
    // invoice's date, credit-note lines by when the note was made.
    static const QList<TableShape> shapes{
        {QStringLiteral("roles"), false, {}, {}},
        {QStringLiteral("users"), true, {}, {ids("warehouseIds")}},
        {QStringLiteral("sellers"),
         false,
         {foldedColumn(QStringLiteral("name_f"), "name"),
          foldedColumn(QStringLiteral("key_f"), "sellerKey")},
         {}},
        {QStringLiteral("parameters"), false, {}, {}},
        {QStringLiteral("taxes"), false, {}, {ids("typeId")}},
        {QStringLiteral("warehouses"), false, {}, {}},
        {QStringLiteral("families"), false, {}, {ids("taxIds")}},
        {QStringLiteral("products"),
         false,
         {searched({"code", "alternateCode", "name"}),
          foldedColumn(QStringLiteral("code_f"), "code"),
          foldedColumn(QStringLiteral("alternate_f"), "alternateCode"),
          foldedColumn(QStringLiteral("name_f"), "name"), real(QStringLiteral("price"), "price"),
          real(QStringLiteral("stock"), "stock"), real(QStringLiteral("discount"), "discount"),
          flag(QStringLiteral("uncounted"), "disableStockControl"),
          whole(QStringLiteral("brand_id"), "brandId"),
          whole(QStringLiteral("family_id"), "familyId"),
          whole(QStringLiteral("unit_id"), "unitMeasurementId"),
          whole(QStringLiteral("good_type_id"), "goodTypeId"),
          whole(QStringLiteral("warehouse_id"), "warehouseId")},
         {ids("familyId"), ids("taxIds"), ids("warehouseId"), ids("brandId"),
          ids("unitMeasurementId"), ids("goodTypeId")}},
        {QStringLiteral("pricesRange"), false, {}, {ids("productId")}},
        {QStringLiteral("clients"),
         false,
         {searched({"name", "ruc", "key", "email", "city", "phoneNumber"}),
          foldedColumn(QStringLiteral("name_f"), "name"),
          foldedColumn(QStringLiteral("ruc_f"), "ruc"),
          foldedColumn(QStringLiteral("key_f"), "key"),
          foldedColumn(QStringLiteral("email_f"), "email"),
          foldedColumn(QStringLiteral("city_f"), "city"),
          foldedColumn(QStringLiteral("address_f"), "address"),
          foldedColumn(QStringLiteral("phone_f"), "phoneNumber"),
          text(QStringLiteral("birth"), "dateOfBirth"),
          real(QStringLiteral("discount"), "discount")},
         {ids("sellerId"), ids("secondSellerId")}},
        {QStringLiteral("orders"),
         false,
         {foldedColumn(QStringLiteral("number_f"), "orderNumber"), runningNumber("orderNumber"),
          foldedColumn(QStringLiteral("state_f"), "state"), isOpen(), waitsInKitchen(),
          whole(QStringLiteral("client_id"), "clientId"),
          text(QStringLiteral("created_at"), "createdAt"), whole(QStringLiteral("total"), "total"),
          text(QStringLiteral("user_id"), "userId"), liveUnless("Cancelled"),
          moment(QStringLiteral("created_ms"), "createdAt")},
         {ids("clientId"), ids("sellerId"), ids("secondSellerId"), idsIn("lines", "id"),
          idsIn("lines", "productId")},
         // The list shows the client as it is now, and sorts and searches by it.
         {{QStringLiteral("client_name_f"), QStringLiteral("clients"), QStringLiteral("name_f"),
           QStringLiteral("client_id")},
          {QStringLiteral("client_ruc_f"), QStringLiteral("clients"), QStringLiteral("ruc_f"),
           QStringLiteral("client_id")}},
         {{QStringLiteral("search_f"),
           {QStringLiteral("number_f"), QStringLiteral("client_name_f"),
            QStringLiteral("client_ruc_f"), QStringLiteral("state_f")}}}},
        {QStringLiteral("invoices"),
         false,
         documentColumns("invoiceNumber") << moment(QStringLiteral("dated_ms"), "invoiceDate"),
         {},
         {},
         {},
         documentLines("invoiceDate")},
        {QStringLiteral("payments"),
         false,
         paymentColumns(QStringLiteral("invoice_id"), "invoiceHeaderId"),
         {ids("invoiceHeaderId")}},
        {QStringLiteral("creditNotes"),
         false,
         documentColumns("creditNoteNumber"),
         {},
         {},
         {},
         documentLines("createdAt")},
        {QStringLiteral("refunds"),
         false,
         paymentColumns(QStringLiteral("credit_note_id"), "creditNoteHeaderId"),
         {ids("creditNoteHeaderId"), ids("invoiceHeaderId")}},
        // One per cashier and day: what the cashier recorded in the drawer.
        {QStringLiteral("drawers"), false, {}, {}},
        {QStringLiteral("templates"), false, {}, {}},
    };
    return shapes;
}

// The table's name and number take two places, then one follows for each column: the six of
// document_lines make eight question marks. Names go into the statement unquoted, so they must be
// plain SQL identifiers.
QString TableShape::Items::insert() const {
    return QStringLiteral("INSERT INTO %1 (tbl, seq, %2) VALUES (?, ?%3)")
        .arg(table, columns.join(QLatin1String(", ")),
             QStringLiteral(", ?").repeated(columns.size()));
}

const TableShape &TableShape::of(const QString &table) {
    for (const TableShape &shape : all()) {
        if (shape.table == table)
            return shape;
    }
    // An unknown name is a mistake in the program, not in the data, so callers get an exception
    // and never need to check for a missing shape.
    throw std::logic_error("no table " + table.toStdString());
}

// Decomposing splits "é" into "e" and a separate accent, which the loop drops: "CAFÉ" becomes
// "cafe". A text to be searched for must pass through here too, or it will not match the stored
// columns.
QString TableShape::folded(const QString &text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Letters without a decomposition, such as "ø", keep their form.
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toCaseFolded();
}
