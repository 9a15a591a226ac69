/*
 * Lays out a cashier's day as rows of cells: a heading, a line for each payment, and the closing
 * figures. The static of() does the counting once and keeps the result, and the row builders read
 * from it. The document lines follow the filters asked for, while the figures beneath them cover
 * the whole day, so the two need not add up to each other under a filter. Texts come from the
 * labels sent with the request, by fixed position.
 */
#include "resources/drawer/drawer_report.h"

#include "http/api_call.h"
#include "resources/payments/payment_types.h"
#include "store/store.h"

#include <QJsonArray>
#include <QMap>

namespace drawer {

DrawerReport DrawerReport::of(const Store &store, const Call &call,
                              const GenerateReportRequest &asked) {
    // Settled first, so a request for a cashier the caller may not choose is refused before
    // anything is counted.
    const QString userId = cashierOf(store, call, asked.collector);
    DrawerReport report;
    report._labels = asked.translations;
    report._day = countDay(store, userId, requestedDay(asked.initialDate));
    // Filtered from the day just counted, so this has to come after countDay.
    report._documents = chosenDocuments(report._day, asked.documentType, asked.paymentType);
    report._cashier = StoredRow(store.findUser(userId).value_or(QJsonObject{})).text("name");
    return report;
}

// Looks at the whole day and not at the filtered documents: a filter that keeps nothing does not
// make the report empty, nor does a day with only an opening amount.
bool DrawerReport::isEmpty() const {
    return _day.documents.isEmpty() && _day.opening == Money();
}

QString DrawerReport::title() const {
    return label(1, "Cash drawer balance");
}

// The index is a position in the labels the client sends, so the numbers used here must keep to
// its order. A list that is too short, or an empty entry, falls back to the English text.
QString DrawerReport::label(int index, const char *english) const {
    return index < _labels.size() && !_labels.at(index).isEmpty() ? _labels.at(index)
                                                                  : QString::fromLatin1(english);
}

QString DrawerReport::typeText(const QString &type) const {
    static const QMap<QString, int> positions{{QStringLiteral("Cash"), 15},
                                              {QStringLiteral("Check"), 16},
                                              {QStringLiteral("CreditCard"), 17},
                                              {QStringLiteral("WireTransfer"), 18}};
    // A payment type without a position is shown by its own name.
    return positions.contains(type) ? label(positions.value(type), type.toLatin1()) : type;
}

QList<ReportRow> DrawerReport::rows(const Store &store) const {
    return heading(store) + documentLines() + figures();
}

QList<ReportRow> DrawerReport::heading(const Store &store) const {
    using Cell = ReportCell;
    return {
        {Cell::ofText(title())},
        {Cell::ofText(label(0, "Company")), Cell::ofText(StoredRow(store.company()).text("name"))},
        {Cell::ofText(label(14, "Collector")), Cell::ofText(_cashier)},
        {Cell::ofText(label(5, "Date")), Cell::ofDay(_day.day)},
        {},
        {Cell::ofText(label(2, "Type")), Cell::ofText(label(4, "Document Number")),
         Cell::ofText(label(6, "Hour")), Cell::ofText(label(3, "Payment Method")),
         Cell::ofText(label(8, "Amount"))},
    };
}

QList<ReportRow> DrawerReport::documentLines() const {
    using Cell = ReportCell;
    QList<ReportRow> rows;
    Money total;
    for (const DayDocument &document : _documents) {
        const StoredRow header(document.header);
        const QString type = header.text("type");
        const bool refunds = type == QLatin1String("CN");
        // A cancelled invoice's payments stay in no drawer (as the day counts them).
        const bool counts = refunds || header.text("state") != QLatin1String("Invalidated");
        // The fallback text is the type code itself, "CN" or "IN".
        const Cell kind = Cell::ofText(label(refunds ? 20 : 19, type.toLatin1()));
        const Cell number = Cell::ofText(header.text("invoiceNumber"));
        const Cell hour = Cell::ofHour(
            QDateTime::fromString(header.text("createdAt"), Qt::ISODate).toLocalTime());
        // What each payment left in the drawer, or each refund took out: a
        // document without any moved nothing.
        if (document.payments.isEmpty())
            rows.append({kind, number, hour, Cell::ofText(QString()), Cell::ofMoney(Money())});
        // Every payment of a chosen document gets its line, even under a payment type filter: a
        // document kept for its cash also shows its card payment.
        for (const PaymentRow &payment : document.payments) {
            // A refund that kept 5 is shown as -5, and a payment of a cancelled invoice as 0, so
            // its line appears without changing the sum.
            const Money moved = !counts ? Money() : refunds ? -payment.kept() : payment.kept();
            total += moved;
            rows.append({kind, number, hour, Cell::ofText(typeText(payment.paymentType())),
                         Cell::ofMoney(moved)});
        }
    }
    // The column's sum, beneath it.
    const Cell blank = Cell::ofText(QString());
    // Sums the lines above only, over all payment types, and so differs from the expected cash
    // below.
    rows.append({Cell::ofText(label(11, "Total")), blank, blank, blank, Cell::ofMoney(total)});
    return rows;
}

QList<ReportRow> DrawerReport::figures() const {
    using Cell = ReportCell;
    QList<ReportRow> rows{
        {}, {Cell::ofText(label(25, "Cash Box Opening")), Cell::ofMoney(_day.opening)}};
    // Walks the fixed list of types so that the rows keep the same order from day to day. A type
    // appears once the day has an entry for it, even if its amount is zero.
    for (const QString &type : PaymentTypes::all) {
        if (_day.takings.contains(type))
            rows.append({Cell::ofText(typeText(type)), Cell::ofMoney(_day.takings.value(type))});
    }
    for (const QString &type : PaymentTypes::all) {
        if (_day.refunds.contains(type))
            rows.append(
                {Cell::ofText(QStringLiteral("%1: %2").arg(label(26, "Refunds"), typeText(type))),
                 Cell::ofMoney(-_day.refunds.value(type))});
    }
    // An opening of 20, cash takings of 100 and cash refunds of 10 make 110 expected. If 108 is
    // counted, missing is 2, the offset -2 and the closing 108, equal to the count.
    rows.append({Cell::ofText(label(27, "Expected cash")), Cell::ofMoney(_day.expected())});
    if (_day.counted)
        rows.append({Cell::ofText(label(28, "Counted cash")), Cell::ofMoney(*_day.counted)});
    // The day's one difference, with its parts, and the closing it makes.
    rows.append({Cell::ofText(label(22, "Missing")), Cell::ofMoney(_day.missing)});
    rows.append({Cell::ofText(label(23, "LeftOver")), Cell::ofMoney(_day.leftOver)});
    rows.append({Cell::ofText(label(24, "Total Offset")), Cell::ofMoney(_day.offset())});
    rows.append({Cell::ofText(label(30, "Cash box closing")), Cell::ofMoney(_day.closing())});
    return rows;
}

} // namespace drawer
