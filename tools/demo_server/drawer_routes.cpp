// The cash drawer: one drawer per cashier and day, holding what the cashier
// records (the opening amount, the missing and left-over amounts, the closing).
// Everything else is counted from the day's invoices, payments, credit notes and
// refunds of that cashier, and the reports are made from the same figures.
#include "drawer_spreadsheet.h"
#include "limits.h"
#include "records.h"
#include "refusal.h"
#include "rights.h"
#include "routes.h"
#include "store.h"

#include <QBuffer>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {
using Access = ApiServer::Access;
// The one table written here; the four below are only read to count a day.
const QString drawersTable = QStringLiteral("drawers");
const QString invoicesTable = QStringLiteral("invoices");
const QString creditNotesTable = QStringLiteral("creditNotes");
const QString paymentsTable = QStringLiteral("payments");
const QString refundsTable = QStringLiteral("refunds");
// The right that lets a role look at another cashier's drawer and get the list of cashiers.
const QString userFilter = QStringLiteral("Action/drawerbalance/userFilter");
// An invoice in this state still counts in the day's total, but its payments stay out of the
// takings.
const QString invalidated = QStringLiteral("Invalidated");
// Fixes the order of the takings in the balance and in the reports. A type outside this list gets
// no line of its own there.
const QStringList paymentTypes{QStringLiteral("Cash"), QStringLiteral("Check"),
                               QStringLiteral("CreditCard"), QStringLiteral("WireTransfer")};
// A larger page is refused, not cut down to this size.
constexpr int mostPerPage = 100;

QString text(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toString();
}

double amount(const QJsonObject &row, const char *key) {
    // A missing or non-numeric value counts as zero.
    return row.value(QLatin1String(key)).toDouble();
}

// Amounts are added in whole cents.
qint64 cents(double value) {
    // Rounded because a double cannot hold most decimals: 1.15 * 100 comes out as
    // 114.99999999999999, and a plain cast would lose a cent.
    return std::llround(value * 100);
}

double fromCents(qint64 value) {
    return double(value) / 100;
}

QDate dayOf(const QString &isoText) {
    // The date is taken as written, without a change of time zone. Text that does not parse gives
    // a null date, which matches no valid day, so such a row is not counted.
    return QDateTime::fromString(isoText, Qt::ISODate).date();
}

// The day a request names at `key`, as the client wrote it; today when absent.
QDate requestedDay(const Fields &body, const char *key) {
    const std::optional<QString> written = body.optionalText(key);
    if (!written)
        return QDate::currentDate();
    const QDateTime at = QDateTime::fromString(*written, Qt::ISODate);
    if (!at.isValid())
        throw Refusal::badInput(QStringLiteral("\"%1\" is not a date.").arg(key));
    // No change to local time either, so a client's midnight with its own offset stays on the day
    // the client meant.
    return at.date();
}

// What one payment left in the drawer: what was paid, less the change given.
double kept(const QJsonObject &payment) {
    // A negative due is change handed back: 20.00 paid with a due of -3.50 leaves 16.50. A due of
    // zero or more means no change, and the whole payment stays.
    const double due = amount(payment, "due");
    return due < 0 ? amount(payment, "valuePaid") + due : amount(payment, "valuePaid");
}

// The cashier whose drawer a request is about: the caller, or the one named,
// which only a role with the user filter may choose.
QString cashierOf(const Store &store, const Call &call, const std::optional<QString> &named) {
    // Naming oneself, or sending an empty name, needs no right.
    if (!named || named->isEmpty() || *named == call.userId())
        return call.userId();
    // The right is checked before the user is looked up, so a role without it gets the same 403
    // whether or not the named user exists.
    if (!Rights::holdsAny(call.granted(), {userFilter}))
        throw Refusal(403, QStringLiteral("Your role does not allow choosing another user."));
    if (!store.findUser(*named))
        throw Refusal::notFound(QStringLiteral("There is no user %1.").arg(*named));
    return *named;
}

// Returns a copy of the row; a change to it takes effect only once it is put back with replace.
// The day is compared as yyyy-MM-dd text, the form drawerRow stores.
std::optional<QJsonObject> drawerOf(const Store &store, const QString &userId, QDate day) {
    const QString dayText = day.toString(Qt::ISODate);
    for (const QJsonObject &row : store.rows(drawersTable)) {
        if (text(row, "userId") == userId && text(row, "day") == dayText)
            return row;
    }
    return std::nullopt;
}

// One document of the day with its payments, in the client's header form.
struct DayDocument {
    // A credit note carries its own number under "invoiceNumber", so both kinds read alike.
    QJsonObject header;
    // For a credit note these are its refunds.
    QList<QJsonObject> payments;
};

// Everything the drawer of one cashier and day counts.
struct Day {
    QString userId;
    QDate day;
    QList<DayDocument> documents;
    // Amounts here are whole cents. This one takes in each invoice of the day, the invalidated
    // ones too.
    qint64 total = 0;
    // The invalidated part of the total above, so the valid sales are total less cancelled.
    qint64 cancelled = 0;
    qint64 creditNotes = 0;
    QMap<QString, qint64> takings; // by payment type
    // Cash alone, since a refund by another means takes nothing out of the drawer.
    qint64 cashRefunds = 0;
    // From here to closed the values come from the drawer's stored row, and keep these defaults
    // when the day has none.
    qint64 opening = 0;
    qint64 missing = 0;
    qint64 leftOver = 0;
    bool closed = false;
    // The closing amount of the cashier's last closed drawer before this day. It is shown beside
    // the opening and does not enter closing().
    qint64 previous = 0;

    // Positive when more cash was left over than missing, negative the other way round.
    qint64 offset() const { return leftOver - missing; }
    // The cash that should be in the drawer. An opening of 100, cash takings of 250, refunds of
    // 20, 5 left over and 2 missing give 100 + 250 - 20 + 3 = 333. Checks, cards and transfers do
    // not count.
    qint64 closing() const {
        return opening + takings.value(QStringLiteral("Cash")) - cashRefunds + offset();
    }
};

// numberKey names the stored field with the document's number; type is "IN" for an invoice and
// "CN" for a credit note, the codes that the filters and the report compare with.
QJsonObject header(const Store &store, const QJsonObject &stored, const char *numberKey,
                   const QString &type) {
    return {
        {QStringLiteral("id"), stored.value(QLatin1String("id")).toInteger()},
        {QStringLiteral("companyId"), store.company().value(QLatin1String("id")).toInteger()},
        {QStringLiteral("userId"), text(stored, "userId")},
        {QStringLiteral("clientId"), stored.value(QLatin1String("clientId")).toInteger()},
        {QStringLiteral("client"), Records(store).client(stored.value("client").toObject())},
        {QStringLiteral("invoiceNumber"), text(stored, numberKey)},
        {QStringLiteral("total"), amount(stored, "total")},
        {QStringLiteral("discountTotal"), amount(stored, "discountTotal")},
        {QStringLiteral("taxTotal"), amount(stored, "taxTotal")},
        {QStringLiteral("subtotal"), amount(stored, "subtotal")},
        {QStringLiteral("comment"), Records::textOrNull(stored.value("comment"))},
        {QStringLiteral("state"), text(stored, "state")},
        {QStringLiteral("createdAt"), text(stored, "createdAt")},
        {QStringLiteral("type"), type},
    };
}

// Counts everything afresh from the store on each call, so the balance and the reports agree.
// Invoices come first, then credit notes, then the drawer's own row and last the earlier closed
// drawers.
Day countDay(const Store &store, const QString &userId, QDate day) {
    Day counted;
    counted.userId = userId;
    counted.day = day;
    for (const QJsonObject &invoice : store.rows(invoicesTable)) {
        if (text(invoice, "userId") != userId || dayOf(text(invoice, "createdAt")) != day)
            continue;
        const qint64 id = invoice.value(QLatin1String("id")).toInteger();
        const QList<QJsonObject> payments =
            store.linked(paymentsTable, QStringLiteral("invoiceHeaderId"), id);
        counted.total += cents(amount(invoice, "total"));
        // An invalidated invoice adds to both total and cancelled and leaves the takings alone,
        // yet it is listed below with its payments.
        if (text(invoice, "state") == invalidated) {
            counted.cancelled += cents(amount(invoice, "total"));
        } else {
            // The index operator creates a missing entry at zero, so a type is in the map exactly
            // when a payment of it was counted; takingsOf and the report rely on that.
            for (const QJsonObject &payment : payments)
                counted.takings[text(payment, "paymentType")] += cents(kept(payment));
        }
        counted.documents.append(
            {header(store, invoice, "invoiceNumber", QStringLiteral("IN")), payments});
    }
    for (const QJsonObject &note : store.rows(creditNotesTable)) {
        if (text(note, "userId") != userId || dayOf(text(note, "createdAt")) != day)
            continue;
        const qint64 id = note.value(QLatin1String("id")).toInteger();
        const QList<QJsonObject> refunds =
            store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"), id);
        counted.creditNotes += cents(amount(note, "total"));
        for (const QJsonObject &refund : refunds) {
            // Other refunds are left out of the sum but still show with their credit note.
            if (text(refund, "paymentType") == QLatin1String("Cash"))
                counted.cashRefunds += cents(kept(refund));
        }
        counted.documents.append(
            {header(store, note, "creditNoteNumber", QStringLiteral("CN")), refunds});
    }
    // Compares the stamps as text, which follows time as long as they share one format and offset.
    // Being stable, it keeps an invoice ahead of a credit note with the same stamp.
    std::stable_sort(counted.documents.begin(), counted.documents.end(),
                     [](const DayDocument &a, const DayDocument &b) {
                         return text(a.header, "createdAt") < text(b.header, "createdAt");
                     });
    if (const auto drawer = drawerOf(store, userId, day)) {
        counted.opening = cents(amount(*drawer, "cashBalance"));
        counted.missing = cents(amount(*drawer, "missing"));
        counted.leftOver = cents(amount(*drawer, "leftOver"));
        counted.closed = drawer->value(QLatin1String("isClosed")).toBool();
    }
    // What the last closed drawer before this day held at its closing.
    QString latest;
    // The rows may come in any order, so the latest day seen so far is kept along the way. ISO
    // days sort as text, and the empty start is below them all: closed days 03, 07 and 05 of one
    // month end with 07.
    for (const QJsonObject &row : store.rows(drawersTable)) {
        if (text(row, "userId") == userId && row.value(QLatin1String("isClosed")).toBool() &&
            text(row, "day") < day.toString(Qt::ISODate) && text(row, "day") > latest) {
            latest = text(row, "day");
            // The amount recorded at the closing, not a new count of that day.
            counted.previous = cents(amount(row, "closingCash"));
        }
    }
    return counted;
}

QString firstPaymentType(const DayDocument &document) {
    // A document without payments gives an empty string, which sorts first when ascending.
    return document.payments.isEmpty() ? QString() : text(document.payments.first(), "paymentType");
}

// The documents a filter keeps, in the order asked: by type, or by the first
// payment's type when the payment column is sorted.
QList<DayDocument> chosenDocuments(const Day &day, const std::optional<QString> &documentType,
                                   const std::optional<QString> &paymentType,
                                   const std::optional<QString> &orderBy,
                                   const std::optional<QString> &paymentOrder) {
    QList<DayDocument> chosen;
    for (const DayDocument &document : day.documents) {
        if (documentType && text(document.header, "type") != *documentType)
            continue;
        // One payment of the type is enough, and the document keeps its other payments. With no
        // payments none_of is true, so an unpaid document drops out under this filter.
        if (paymentType && std::none_of(document.payments.begin(), document.payments.end(),
                                        [&](const QJsonObject &payment) {
                                            return text(payment, "paymentType") == *paymentType;
                                        }))
            continue;
        chosen.append(document);
    }
    // Any other value leaves the documents in the order of time that countDay gave them.
    const QString direction = orderBy.value_or(QString()).toLower();
    if (direction == QLatin1String("asc") || direction == QLatin1String("desc")) {
        // Only the presence of paymentOrder matters: it picks the column, while the direction
        // comes from orderBy.
        const bool byPayment = paymentOrder.has_value();
        const auto key = [byPayment](const DayDocument &d) {
            return byPayment ? firstPaymentType(d) : text(d.header, "type");
        };
        std::stable_sort(
            chosen.begin(), chosen.end(), [&](const DayDocument &a, const DayDocument &b) {
                // Descending swaps the operands instead of negating the result, since a sort needs
                // equal items to compare as false both ways. Ties stay in order of time.
                return direction == QLatin1String("asc") ? key(a) < key(b) : key(b) < key(a);
            });
    }
    return chosen;
}

QJsonArray takingsOf(const Day &day) {
    QJsonArray list;
    for (const QString &type : paymentTypes) {
        // Asks whether the type occurred, not whether its sum is above zero, so a type that adds
        // up to nothing is still listed.
        if (day.takings.contains(type))
            list.append(QJsonObject{{QStringLiteral("paymentCode"), type},
                                    {QStringLiteral("description"), type},
                                    {QStringLiteral("value"), fromCents(day.takings.value(type))}});
    }
    return list;
}

// Answers one page of the day's documents together with the figures of the whole day.
QJsonObject balance(const Store &store, const Call &call) {
    const Fields body = call.fields();
    const int page = int(body.optionalInteger("page").value_or(1));
    const int perPage = int(body.optionalInteger("itemsPerPage").value_or(5));
    if (page < 1 || perPage < 1 || perPage > mostPerPage)
        throw Refusal::badInput(QStringLiteral("The page is out of range."));
    const QString userId = cashierOf(store, call, body.optionalText("selectedUser"));
    const QDate dayAsked = requestedDay(body, "date");
    const std::optional<QString> documentType = body.optionalText("documentType");
    const std::optional<QString> paymentType = body.optionalText("paymentType");
    const std::optional<QString> orderBy = body.optionalText("orderBy");
    const std::optional<QString> orderType = body.optionalText("orderType");
    const std::optional<QString> paymentOrder = body.optionalText("paymentOrder");
    // The figures are counted before the filters apply: choosing a document or payment type
    // narrows the list and its page count, but not the totals.
    const Day day = countDay(store, userId, dayAsked);
    const QList<DayDocument> chosen =
        chosenDocuments(day, documentType, paymentType, orderBy, paymentOrder);
    const int total = int(chosen.size());
    // Rounds up: 11 documents at 5 a page give (11 + 4) / 5 = 3 pages, and none give 0.
    const int pages = (total + perPage - 1) / perPage;
    // A page past the end shows the last one, and an empty list still answers page 1, so the loop
    // below never starts from a negative index.
    const int shownPage = std::max(1, std::min(page, pages));
    QJsonArray documents;
    // On page 3 of those 11 documents this runs from 10 up to min(11, 15), which is one document.
    for (int i = (shownPage - 1) * perPage; i < std::min(total, shownPage * perPage); ++i) {
        QJsonObject document = chosen.at(i).header;
        QJsonArray payments;
        for (const QJsonObject &payment : chosen.at(i).payments)
            payments.append(QJsonObject{
                {QStringLiteral("id"), payment.value(QLatin1String("id")).toInteger()},
                {QStringLiteral("companyId"),
                 payment.value(QLatin1String("companyId")).toInteger()},
                {QStringLiteral("orderNumber"), text(payment, "orderNumber")},
                {QStringLiteral("total"), amount(payment, "total")},
                {QStringLiteral("paymentType"), text(payment, "paymentType")},
                {QStringLiteral("valuePaid"), amount(payment, "valuePaid")},
                {QStringLiteral("due"), amount(payment, "due")},
                {QStringLiteral("invoiceNumber"), text(payment, "invoiceNumber")},
                {QStringLiteral("documentNumber"), text(payment, "documentNumber")},
                {QStringLiteral("invoiceHeaderId"),
                 payment.value(QLatin1String("invoiceHeaderId")).toInteger()},
            });
        document.insert(QStringLiteral("payments"), payments);
        documents.append(document);
    }
    const QJsonObject metadata{
        {QStringLiteral("baseUrl"), QString()},
        {QStringLiteral("currentPage"), shownPage},
        {QStringLiteral("totalCount"), total},
        {QStringLiteral("totalPages"), pages},
        {QStringLiteral("hasPrevious"), shownPage > 1},
        {QStringLiteral("hasNext"), shownPage < pages},
        {QStringLiteral("orderBy"), Records::orNull(orderBy)},
        {QStringLiteral("orderType"), Records::orNull(orderType)},
    };
    // The sort and filter values go back as they were asked, null when absent. The user falls back
    // to an empty object, because cashierOf does not look up the caller's own id.
    QJsonObject answer{
        {QStringLiteral("user"),
         Records(store).user(store.findUser(userId).value_or(QJsonObject{}))},
        {QStringLiteral("date"), dayAsked.startOfDay().toString(Qt::ISODate)},
        {QStringLiteral("documents"), documents},
        {QStringLiteral("metadata"), metadata},
        {QStringLiteral("cashBalance"), fromCents(day.opening)},
        {QStringLiteral("total"), fromCents(day.total)},
        {QStringLiteral("drawerBalancePayments"), takingsOf(day)},
        {QStringLiteral("paymentOrder"), Records::orNull(paymentOrder)},
        {QStringLiteral("selectedUser"), userId},
        {QStringLiteral("paymentType"), Records::orNull(paymentType)},
        {QStringLiteral("documentType"), Records::orNull(documentType)},
        {QStringLiteral("cancelledInvoicesTotal"), fromCents(day.cancelled)},
        {QStringLiteral("creditNotesTotal"), fromCents(day.creditNotes)},
        {QStringLiteral("previousCashBalance"), fromCents(day.previous)},
        {QStringLiteral("isClosed"), day.closed},
        {QStringLiteral("missing"), fromCents(day.missing)},
        {QStringLiteral("leftOver"), fromCents(day.leftOver)},
        {QStringLiteral("totalOffset"), fromCents(day.offset())},
        {QStringLiteral("totalCashClosing"), fromCents(day.closing())},
    };
    // The cashiers to choose from, for a role that may choose.
    if (Rights::holdsAny(call.granted(), {userFilter})) {
        QJsonArray users;
        for (const QJsonObject &user : store.rows(QStringLiteral("users")))
            users.append(QJsonObject{{QStringLiteral("userId"), text(user, "id")},
                                     {QStringLiteral("userName"), text(user, "userName")},
                                     {QStringLiteral("name"), text(user, "name")}});
        answer.insert(QStringLiteral("drawerBalanceUsers"), users);
    }
    return answer;
}

// Finds the drawer or creates an empty, open one, so a call can write to the store. The new row
// takes the id that insert returns, which it needs when it is later replaced.
QJsonObject drawerRow(Store &store, const QString &userId, QDate day) {
    if (auto row = drawerOf(store, userId, day))
        return *row;
    QJsonObject row{
        {QStringLiteral("userId"), userId},   {QStringLiteral("day"), day.toString(Qt::ISODate)},
        {QStringLiteral("cashBalance"), 0.0}, {QStringLiteral("missing"), 0.0},
        {QStringLiteral("leftOver"), 0.0},    {QStringLiteral("isClosed"), false}};
    row.insert(QStringLiteral("id"), store.insert(drawersTable, row));
    return row;
}

double centsOnly(const Fields &body, const char *key) {
    const double value = body.number(key, 0, Limits::maxAmount);
    // The tolerance lets through the error of binary fractions: 1.15 is off by about 1e-14 and
    // passes, while 1.234 becomes 123.4, is 0.4 from a whole cent and is refused.
    if (std::abs(value * 100 - std::round(value * 100)) > 1e-6)
        throw Refusal::badInput(QStringLiteral("\"%1\" has more than two decimals.").arg(key));
    return value;
}

// The report's labels: the request's, in its order, or English where it has fewer.
QString label(const QStringList &given, int index, const char *english) {
    // An empty label falls back to English just as a missing one does.
    return index < given.size() && !given.at(index).isEmpty() ? given.at(index)
                                                              : QString::fromLatin1(english);
}

struct Report {
    // The whole day, from which the figures at the foot of the report come.
    Day day;
    // The documents left by the request's filters, listed in the body of the report.
    QList<DayDocument> documents;
    QStringList labels;
    QString cashier;
};

// Gathers what both report formats need, so the PDF and the workbook show the same content.
Report reportOf(const Store &store, const Call &call) {
    const Fields body = call.fields();
    const QString userId = cashierOf(store, call, body.optionalText("collector"));
    QStringList labels;
    // Each value is appended, even one that is no string and becomes empty; skipping it would
    // shift the labels after it, which are found by position.
    for (const QJsonValue &value : body.list("translations"))
        labels.append(value.toString());
    Report report{countDay(store, userId, requestedDay(body, "initialDate")), {}, labels, {}};
    // Without a sort the documents stay in order of time.
    report.documents =
        chosenDocuments(report.day, body.optionalText("documentType"),
                        body.optionalText("paymentType"), std::nullopt, std::nullopt);
    report.cashier = text(store.findUser(userId).value_or(QJsonObject{}), "name");
    return report;
}

QString money(double value) {
    // Formats the absolute value so that the sign can stand before the currency: -1234.5 becomes
    // "-$ 1,234.50".
    const QString digits =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(std::abs(value), 'f', 2);
    return (value < 0 ? QStringLiteral("-$ ") : QStringLiteral("$ ")) + digits;
}

// The report's lines: a heading, the documents, then the figures.
QList<DrawerSpreadsheet::Row> reportRows(const Store &store, const Report &r) {
    using S = DrawerSpreadsheet;
    // The numbers passed to label are positions in the request's list, so they have to match the
    // order in which the client sends its translations.
    const QStringList &l = r.labels;
    // The title must remain the first row, as reportPdf prints that one large and across the page.
    // A row without cells is a blank line.
    QList<S::Row> rows{
        {S::text(label(l, 1, "Cash drawer balance"))},
        {S::text(label(l, 0, "Company")), S::text(text(store.company(), "name"))},
        {S::text(label(l, 14, "Collector")), S::text(r.cashier)},
        {S::text(label(l, 5, "Date")), S::text(r.day.day.toString(QStringLiteral("dd/MM/yyyy")))},
        {},
        {S::text(label(l, 2, "Type")), S::text(label(l, 4, "Document Number")),
         S::text(label(l, 6, "Hour")), S::text(label(l, 3, "Payment Method")),
         S::text(label(l, 8, "Amount"))},
    };
    // Positions of the payment types' labels. It must cover each entry of paymentTypes, because
    // the figures below look a type up without checking; an absent one would read position 0, the
    // company label.
    const QMap<QString, int> typeLabels{{QStringLiteral("Cash"), 15},
                                        {QStringLiteral("Check"), 16},
                                        {QStringLiteral("CreditCard"), 17},
                                        {QStringLiteral("WireTransfer"), 18}};
    for (const DayDocument &document : r.documents) {
        const QString type = text(document.header, "type");
        // Without a translation the code itself, "IN" or "CN", is printed.
        const QString typeText = label(l, type == QLatin1String("IN") ? 19 : 20, type.toLatin1());
        const QString hour = QDateTime::fromString(text(document.header, "createdAt"), Qt::ISODate)
                                 .toString(QStringLiteral("HH:mm"));
        // With no payments the document gets one row with its full total and an empty method.
        if (document.payments.isEmpty())
            rows.append({S::text(typeText), S::text(text(document.header, "invoiceNumber")),
                         S::text(hour), S::text(QString()),
                         S::number(amount(document.header, "total"))});
        // Otherwise there is one row per payment: an invoice paid with 10 in cash and 15 by card
        // takes two rows, and its own total is not printed.
        for (const QJsonObject &payment : document.payments) {
            const QString method = text(payment, "paymentType");
            rows.append({S::text(typeText), S::text(text(document.header, "invoiceNumber")),
                         S::text(hour),
                         S::text(typeLabels.contains(method)
                                     ? label(l, typeLabels.value(method), method.toLatin1())
                                     : method),
                         S::number(fromCents(cents(kept(payment))))});
        }
    }
    rows.append(DrawerSpreadsheet::Row{});
    rows.append({S::text(label(l, 25, "Cash Box Opening")), S::number(fromCents(r.day.opening))});
    for (const QString &type : paymentTypes) {
        // Types that did not occur that day are left out, as in the balance.
        if (r.day.takings.contains(type))
            rows.append({S::text(label(l, typeLabels.value(type), type.toLatin1())),
                         S::number(fromCents(r.day.takings.value(type)))});
    }
    rows.append({S::text(label(l, 22, "Missing")), S::number(fromCents(r.day.missing))});
    rows.append({S::text(label(l, 23, "LeftOver")), S::number(fromCents(r.day.leftOver))});
    rows.append({S::text(label(l, 24, "Total Offset")), S::number(fromCents(r.day.offset()))});
    // The total of the day's invoices, not the sum of the rows above it: it includes the
    // invalidated ones and leaves out opening and offset.
    rows.append({S::text(label(l, 11, "Total")), S::number(fromCents(r.day.total))});
    return rows;
}

// Draws the rows top-down over as many pages as they need. The buffer is read after the inner
// block, when painter and writer are gone and the PDF is complete.
QByteArray reportPdf(const QList<DrawerSpreadsheet::Row> &rows, const QString &title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72); // one unit is one point
        writer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("kelo-demo-server"));
        QPainter painter(&writer);
        // The sum is 490, which fits the 523 points left between the margins. There is one width
        // for each of the five columns of reportRows.
        const int widths[] = {90, 150, 60, 110, 80};
        int y = 0;
        bool first = true;
        for (const DrawerSpreadsheet::Row &row : rows) {
            QFont font(QStringLiteral("DejaVu Sans"), first ? 14 : 9);
            font.setBold(first);
            painter.setFont(font);
            const int height = painter.fontMetrics().height();
            // Checked before drawing, so a row is never split between two pages.
            if (y + height > writer.height()) {
                writer.newPage();
                y = 0;
            }
            int x = 0;
            for (int i = 0; i < row.size() && i < 5; ++i) {
                const DrawerSpreadsheet::Cell &cell = row.at(i);
                const QString shown = cell.isNumber ? money(cell.number) : cell.text;
                // The title is a single cell and may use the full width; the others leave 4 points
                // free before the next column.
                const int width = first ? writer.width() : widths[i] - 4;
                painter.drawText(QRect(x, y, width, height),
                                 int(cell.isNumber ? Qt::AlignRight : Qt::AlignLeft) |
                                     Qt::AlignVCenter,
                                 painter.fontMetrics().elidedText(shown, Qt::ElideRight, width));
                x += widths[i];
            }
            // Also moves on for a row without cells, which makes the blank line.
            y += height + 3;
            first = false;
        }
    }
    return buffer.data();
}
} // namespace

// The handlers take r by value because they run long after this function has returned.
void addDrawerRoutes(Resources r) {
    r.api.post("/DrawerBalance/GetBalance", Access::SignedIn,
               [r](const Call &call) { return Reply::json(balance(r.store, call)); });

    // Today's drawer of the caller: the opening amount, which cannot change once
    // recorded, and the missing and left-over amounts.
    r.api.post("/DrawerBalance/SaveBalance", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        // All three amounts are checked before drawerRow, so a refused request leaves no new
        // drawer behind.
        const double opening = centsOnly(body, "balance");
        const double missing = centsOnly(body, "missing");
        const double leftOver = centsOnly(body, "leftOver");
        QJsonObject drawer = drawerRow(r.store, call.userId(), QDate::currentDate());
        if (drawer.value(QLatin1String("isClosed")).toBool())
            throw Refusal(409, QStringLiteral("The cash box of this day is closed."));
        // A recorded opening of zero counts as not yet recorded. Sending the same opening again is
        // accepted, compared in cents, so the client can repeat it while changing the other two
        // amounts.
        const double recorded = amount(drawer, "cashBalance");
        if (recorded != 0 && cents(recorded) != cents(opening))
            throw Refusal(409, QStringLiteral("The opening amount is already recorded."));
        drawer.insert(QStringLiteral("cashBalance"), opening);
        // The missing and left-over amounts replace the earlier ones; they are not added to them.
        drawer.insert(QStringLiteral("missing"), missing);
        drawer.insert(QStringLiteral("leftOver"), leftOver);
        r.store.replace(drawersTable, drawer);
        return Reply::done();
    });

    r.api.post("/DrawerBalance/CloseCashBox", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        // requestedDay would take a missing date as today, so closing asks for the date outright.
        if (!body.has("date"))
            throw Refusal::badInput(QStringLiteral("\"date\" is missing."));
        const QDate day = requestedDay(body, "date");
        if (day > QDate::currentDate())
            throw Refusal::badInput(QStringLiteral("A day to come cannot be closed."));
        // Uses drawerOf rather than drawerRow, so trying to close a day without a drawer does not
        // create one. The drawer is the caller's own, whatever their rights.
        const auto drawer = drawerOf(r.store, call.userId(), day);
        // An opening of zero is treated as not opened, in line with SaveBalance.
        if (!drawer || amount(*drawer, "cashBalance") == 0)
            throw Refusal(409, QStringLiteral("The cash box of this day was not opened."));
        if (drawer->value(QLatin1String("isClosed")).toBool())
            throw Refusal(409, QStringLiteral("The cash box of this day is closed already."));
        QJsonObject closed = *drawer;
        closed.insert(QStringLiteral("isClosed"), true);
        // Fixes the closing amount as counted now, with the missing and left-over amounts already
        // stored. Later days read it as their previous balance, and SaveBalance refuses changes
        // once isClosed is set.
        closed.insert(QStringLiteral("closingCash"),
                      fromCents(countDay(r.store, call.userId(), day).closing()));
        r.store.replace(drawersTable, closed);
        return Reply::done();
    });

    // The reports answer their file as base64 text; empty when the day has nothing.
    r.api.post("/DrawerBalance/ReportPDF", Access::SignedIn, [r](const Call &call) {
        const Report report = reportOf(r.store, call);
        // Looks at the whole day, not at the filtered list: a filter that matches nothing still
        // gives a report with the day's figures.
        if (report.day.documents.isEmpty() && report.day.opening == 0)
            return Reply::json(QString());
        const QList<DrawerSpreadsheet::Row> rows = reportRows(r.store, report);
        return Reply::json(QString::fromLatin1(
            reportPdf(rows, label(report.labels, 1, "Cash drawer balance")).toBase64()));
    });
    r.api.post("/DrawerBalance/ReportEXCEL", Access::SignedIn, [r](const Call &call) {
        const Report report = reportOf(r.store, call);
        if (report.day.documents.isEmpty() && report.day.opening == 0)
            return Reply::json(QString());
        // The same rows and title as in the PDF, with the amounts handed over as numbers rather
        // than formatted text.
        const QByteArray file = DrawerSpreadsheet::workbook(
            label(report.labels, 1, "Cash drawer balance"), reportRows(r.store, report));
        return Reply::json(QString::fromLatin1(file.toBase64()));
    });
}
