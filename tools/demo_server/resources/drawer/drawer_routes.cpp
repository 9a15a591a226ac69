// The cash drawer: one drawer per cashier and day, holding what the cashier
// records (the opening amount, the missing and left-over amounts, the closing).
// Everything else is counted from the day's invoices, payments, credit notes and
// refunds of that cashier, and the reports are made from the same figures.
#include "resources/drawer/drawer_routes.h"
#include "http/limits.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "reports/spreadsheet.h"
#include "resources/shared/records.h"
#include "store/money.h"
#include "store/store.h"

#include <QBuffer>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {
const QString drawersTable = QStringLiteral("drawers");
const QString invoicesTable = QStringLiteral("invoices");
const QString creditNotesTable = QStringLiteral("creditNotes");
const QString paymentsTable = QStringLiteral("payments");
const QString refundsTable = QStringLiteral("refunds");
const QString userFilter = QStringLiteral("Action/drawerbalance/userFilter");
const QString invalidated = QStringLiteral("Invalidated");
const QStringList paymentTypes{QStringLiteral("Cash"), QStringLiteral("Check"),
                               QStringLiteral("CreditCard"), QStringLiteral("WireTransfer")};
constexpr int mostPerPage = 100;

QString text(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toString();
}

Money amount(const QJsonObject &row, const char *key) {
    return Money::stored(row, key);
}

// The day of the shop's clock on which a stored moment (in UTC) fell.
QDate dayOf(const QString &isoText) {
    return QDateTime::fromString(isoText, Qt::ISODate).toLocalTime().date();
}

// The day a request names at `key`, as the client wrote it; today when absent.
QDate requestedDay(const Fields &body, const char *key) {
    const std::optional<QString> written = body.optionalText(key);
    if (!written)
        return QDate::currentDate();
    const QDateTime at = QDateTime::fromString(*written, Qt::ISODate);
    if (!at.isValid())
        throw Refusal::badInput(QStringLiteral("\"%1\" is not a date.").arg(key));
    return at.toLocalTime().date();
}

// What one payment left in the drawer (or one refund took out of it): what
// was paid, less the change given.
Money kept(const QJsonObject &payment) {
    const Money due = amount(payment, "due");
    return due < Money() ? amount(payment, "valuePaid") + due : amount(payment, "valuePaid");
}

// The cashier whose drawer a request is about: the caller, or the one named,
// which only a role with the user filter may choose.
QString cashierOf(const Store &store, const Call &call, const std::optional<QString> &named) {
    if (!named || named->isEmpty() || *named == call.userId())
        return call.userId();
    if (!Rights::holdsAny(call.granted(), {userFilter}))
        throw Refusal(403, QStringLiteral("Your role does not allow choosing another user."));
    if (!store.findUser(*named))
        throw Refusal::notFound(QStringLiteral("There is no user %1.").arg(*named));
    return *named;
}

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
    QJsonObject header;
    QList<QJsonObject> payments;
};

// Everything the drawer of one cashier and day counts.
struct Day {
    QString userId;
    QDate day;
    QList<DayDocument> documents;
    Money total;
    Money cancelled;
    Money creditNotes;
    QMap<QString, Money> takings; // by payment type
    QMap<QString, Money> refunds; // by payment type
    Money opening;
    Money missing;
    Money leftOver;
    bool closed = false;
    std::optional<Money> counted; // at the closing
    Money previous;

    Money offset() const { return leftOver - missing; }
    // The cash the drawer should hold: the opening amount, plus the cash
    // taken in, less the cash given back.
    Money expected() const {
        return opening + takings.value(QStringLiteral("Cash")) -
               refunds.value(QStringLiteral("Cash"));
    }
    Money closing() const { return expected() + offset(); }
    std::optional<Money> difference() const {
        return counted ? std::optional<Money>(*counted - expected()) : std::nullopt;
    }
};

QJsonObject header(const Store &store, const QJsonObject &stored, const char *numberKey,
                   const QString &type) {
    return {
        {QStringLiteral("id"), stored.value(QLatin1String("id")).toInteger()},
        {QStringLiteral("companyId"), store.company().value(QLatin1String("id")).toInteger()},
        {QStringLiteral("userId"), text(stored, "userId")},
        {QStringLiteral("clientId"), stored.value(QLatin1String("clientId")).toInteger()},
        {QStringLiteral("client"), Records(store).client(stored.value("client").toObject())},
        {QStringLiteral("invoiceNumber"), text(stored, numberKey)},
        {QStringLiteral("total"), amount(stored, "total").toWire()},
        {QStringLiteral("discountTotal"), amount(stored, "discountTotal").toWire()},
        {QStringLiteral("taxTotal"), amount(stored, "taxTotal").toWire()},
        {QStringLiteral("subtotal"), amount(stored, "subtotal").toWire()},
        {QStringLiteral("comment"), Records::textOrNull(stored.value("comment"))},
        {QStringLiteral("state"), text(stored, "state")},
        {QStringLiteral("createdAt"), text(stored, "createdAt")},
        {QStringLiteral("type"), type},
    };
}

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
        counted.total += amount(invoice, "total");
        if (text(invoice, "state") == invalidated) {
            counted.cancelled += amount(invoice, "total");
        } else {
            for (const QJsonObject &payment : payments)
                counted.takings[text(payment, "paymentType")] += kept(payment);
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
        counted.creditNotes += amount(note, "total");
        for (const QJsonObject &refund : refunds)
            counted.refunds[text(refund, "paymentType")] += kept(refund);
        counted.documents.append(
            {header(store, note, "creditNoteNumber", QStringLiteral("CN")), refunds});
    }
    std::stable_sort(counted.documents.begin(), counted.documents.end(),
                     [](const DayDocument &a, const DayDocument &b) {
                         return text(a.header, "createdAt") < text(b.header, "createdAt");
                     });
    if (const auto drawer = drawerOf(store, userId, day)) {
        counted.opening = amount(*drawer, "cashBalance");
        counted.missing = amount(*drawer, "missing");
        counted.leftOver = amount(*drawer, "leftOver");
        counted.closed = drawer->value(QLatin1String("isClosed")).toBool();
        if (drawer->value(QLatin1String("countedCash")).isDouble())
            counted.counted = amount(*drawer, "countedCash");
    }
    // What the last closed drawer before this day held at its closing.
    QString latest;
    for (const QJsonObject &row : store.rows(drawersTable)) {
        if (text(row, "userId") == userId && row.value(QLatin1String("isClosed")).toBool() &&
            text(row, "day") < day.toString(Qt::ISODate) && text(row, "day") > latest) {
            latest = text(row, "day");
            counted.previous = amount(row, "closingCash");
        }
    }
    return counted;
}

QString firstPaymentType(const DayDocument &document) {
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
        if (paymentType && std::none_of(document.payments.begin(), document.payments.end(),
                                        [&](const QJsonObject &payment) {
                                            return text(payment, "paymentType") == *paymentType;
                                        }))
            continue;
        chosen.append(document);
    }
    const QString direction = orderBy.value_or(QString()).toLower();
    if (direction == QLatin1String("asc") || direction == QLatin1String("desc")) {
        const bool byPayment = paymentOrder.has_value();
        const auto key = [byPayment](const DayDocument &d) {
            return byPayment ? firstPaymentType(d) : text(d.header, "type");
        };
        std::stable_sort(
            chosen.begin(), chosen.end(), [&](const DayDocument &a, const DayDocument &b) {
                return direction == QLatin1String("asc") ? key(a) < key(b) : key(b) < key(a);
            });
    }
    return chosen;
}

// The amounts by payment type, in the types' order; `description` names one.
QJsonArray byType(const QMap<QString, Money> &amounts, const QString &description) {
    QJsonArray list;
    for (const QString &type : paymentTypes) {
        if (amounts.contains(type))
            list.append(QJsonObject{{QStringLiteral("paymentCode"), type},
                                    {QStringLiteral("description"), description.arg(type)},
                                    {QStringLiteral("value"), amounts.value(type).toWire()}});
    }
    return list;
}

QJsonValue orNull(const std::optional<Money> &amount) {
    return amount ? QJsonValue(amount->toWire()) : QJsonValue::Null;
}

// What a balance request asks for: the page, the cashier, the day and the
// list's filters and order.
struct BalanceQuery {
    int page = 1;
    int perPage = 5;
    QString userId;
    QDate day;
    std::optional<QString> documentType;
    std::optional<QString> paymentType;
    std::optional<QString> orderBy;
    std::optional<QString> orderType;
    std::optional<QString> paymentOrder;

    static BalanceQuery read(const Store &store, const Call &call) {
        const Fields body = call.fields();
        BalanceQuery query;
        query.page = int(body.optionalInteger("page").value_or(1));
        query.perPage = int(body.optionalInteger("itemsPerPage").value_or(5));
        if (query.page < 1 || query.perPage < 1 || query.perPage > mostPerPage)
            throw Refusal::badInput(QStringLiteral("The page is out of range."));
        query.userId = cashierOf(store, call, body.optionalText("selectedUser"));
        query.day = requestedDay(body, "date");
        query.documentType = body.optionalText("documentType");
        query.paymentType = body.optionalText("paymentType");
        query.orderBy = body.optionalText("orderBy");
        query.orderType = body.optionalText("orderType");
        query.paymentOrder = body.optionalText("paymentOrder");
        return query;
    }
};

// A payment (or refund) of a document of the drawer's list.
QJsonObject paymentRecord(const QJsonObject &payment) {
    return {
        {QStringLiteral("id"), payment.value(QLatin1String("id")).toInteger()},
        {QStringLiteral("companyId"), payment.value(QLatin1String("companyId")).toInteger()},
        {QStringLiteral("orderNumber"), text(payment, "orderNumber")},
        {QStringLiteral("total"), amount(payment, "total").toWire()},
        {QStringLiteral("paymentType"), text(payment, "paymentType")},
        {QStringLiteral("valuePaid"), amount(payment, "valuePaid").toWire()},
        {QStringLiteral("due"), amount(payment, "due").toWire()},
        {QStringLiteral("invoiceNumber"), text(payment, "invoiceNumber")},
        {QStringLiteral("documentNumber"), text(payment, "documentNumber")},
        {QStringLiteral("invoiceHeaderId"),
         payment.value(QLatin1String("invoiceHeaderId")).toInteger()},
    };
}

// The documents of one page of the list, each with its payments, and the
// paging record.
std::pair<QJsonArray, QJsonObject> pageOf(const QList<DayDocument> &chosen,
                                          const BalanceQuery &query) {
    const int total = int(chosen.size());
    const int pages = (total + query.perPage - 1) / query.perPage;
    const int shownPage = std::max(1, std::min(query.page, pages));
    QJsonArray documents;
    for (int i = (shownPage - 1) * query.perPage; i < std::min(total, shownPage * query.perPage);
         ++i) {
        QJsonObject document = chosen.at(i).header;
        QJsonArray payments;
        for (const QJsonObject &payment : chosen.at(i).payments)
            payments.append(paymentRecord(payment));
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
        {QStringLiteral("orderBy"), Records::orNull(query.orderBy)},
        {QStringLiteral("orderType"), Records::orNull(query.orderType)},
    };
    return {documents, metadata};
}

// The figures of the day's drawer.
QJsonObject figuresOf(const Day &day) {
    return {
        {QStringLiteral("cashBalance"), day.opening.toWire()},
        {QStringLiteral("total"), day.total.toWire()},
        {QStringLiteral("drawerBalancePayments"), byType(day.takings, QStringLiteral("%1"))},
        {QStringLiteral("cancelledInvoicesTotal"), day.cancelled.toWire()},
        {QStringLiteral("creditNotesTotal"), day.creditNotes.toWire()},
        {QStringLiteral("previousCashBalance"), day.previous.toWire()},
        {QStringLiteral("isClosed"), day.closed},
        {QStringLiteral("missing"), day.missing.toWire()},
        {QStringLiteral("leftOver"), day.leftOver.toWire()},
        {QStringLiteral("totalOffset"), day.offset().toWire()},
        {QStringLiteral("totalCashClosing"), day.closing().toWire()},
        // What left the drawer, and the cash it should hold and was found to.
        {QStringLiteral("drawerBalanceRefunds"), byType(day.refunds, QStringLiteral("%1 refund"))},
        {QStringLiteral("expectedCash"), day.expected().toWire()},
        {QStringLiteral("countedCash"), orNull(day.counted)},
        {QStringLiteral("cashDifference"), orNull(day.difference())},
    };
}

// The cashiers a role that may choose one chooses from.
QJsonArray cashiers(const Store &store) {
    QJsonArray users;
    for (const QJsonObject &user : store.rows(QStringLiteral("users")))
        users.append(QJsonObject{{QStringLiteral("userId"), text(user, "id")},
                                 {QStringLiteral("userName"), text(user, "userName")},
                                 {QStringLiteral("name"), text(user, "name")}});
    return users;
}

QJsonObject balanceOf(const Store &store, const Call &call) {
    const BalanceQuery query = BalanceQuery::read(store, call);
    const Day day = countDay(store, query.userId, query.day);
    const auto [documents, metadata] =
        pageOf(chosenDocuments(day, query.documentType, query.paymentType, query.orderBy,
                               query.paymentOrder),
               query);
    QJsonObject answer = figuresOf(day);
    answer.insert(QStringLiteral("user"),
                  Records(store).user(store.findUser(query.userId).value_or(QJsonObject{})));
    answer.insert(QStringLiteral("date"), query.day.startOfDay().toString(Qt::ISODate));
    answer.insert(QStringLiteral("documents"), documents);
    answer.insert(QStringLiteral("metadata"), metadata);
    answer.insert(QStringLiteral("paymentOrder"), Records::orNull(query.paymentOrder));
    answer.insert(QStringLiteral("selectedUser"), query.userId);
    answer.insert(QStringLiteral("paymentType"), Records::orNull(query.paymentType));
    answer.insert(QStringLiteral("documentType"), Records::orNull(query.documentType));
    if (Rights::holdsAny(call.granted(), {userFilter}))
        answer.insert(QStringLiteral("drawerBalanceUsers"), cashiers(store));
    return answer;
}

QJsonObject drawerRow(Store &store, const QString &userId, QDate day) {
    if (auto row = drawerOf(store, userId, day))
        return *row;
    QJsonObject row{
        {QStringLiteral("userId"), userId}, {QStringLiteral("day"), day.toString(Qt::ISODate)},
        {QStringLiteral("cashBalance"), 0}, {QStringLiteral("missing"), 0},
        {QStringLiteral("leftOver"), 0},    {QStringLiteral("isClosed"), false}};
    row.insert(QStringLiteral("id"), store.insert(drawersTable, row));
    return row;
}

Money centsOnly(const Fields &body, const char *key) {
    const double value = body.number(key, 0, Limits::maxAmount);
    if (std::abs(value * 100 - std::round(value * 100)) > 1e-6)
        throw Refusal::badInput(QStringLiteral("\"%1\" has more than two decimals.").arg(key));
    return Money::fromWire(value);
}

// The report's labels: the request's, in its order, or English where it has fewer.
QString label(const QStringList &given, int index, const char *english) {
    return index < given.size() && !given.at(index).isEmpty() ? given.at(index)
                                                              : QString::fromLatin1(english);
}

struct Report {
    Day day;
    QList<DayDocument> documents;
    QStringList labels;
    QString cashier;
};

Report reportOf(const Store &store, const Call &call) {
    const Fields body = call.fields();
    const QString userId = cashierOf(store, call, body.optionalText("collector"));
    QStringList labels;
    for (const QJsonValue &value : body.list("translations"))
        labels.append(value.toString());
    Report report{countDay(store, userId, requestedDay(body, "initialDate")), {}, labels, {}};
    report.documents =
        chosenDocuments(report.day, body.optionalText("documentType"),
                        body.optionalText("paymentType"), std::nullopt, std::nullopt);
    report.cashier = text(store.findUser(userId).value_or(QJsonObject{}), "name");
    return report;
}

// The report's lines: a heading, the documents (what each payment left in
// the drawer; a refund as what it took out), then the figures: the opening
// amount, the takings and the refunds by payment type, the cash expected,
// counted and their difference, the offset and the sales.
QList<DrawerSpreadsheet::Row> reportRows(const Store &store, const Report &r) {
    using S = DrawerSpreadsheet;
    const QStringList &l = r.labels;
    QList<S::Row> rows{
        {S::text(label(l, 1, "Cash drawer balance"))},
        {S::text(label(l, 0, "Company")), S::text(text(store.company(), "name"))},
        {S::text(label(l, 14, "Collector")), S::text(r.cashier)},
        {S::text(label(l, 5, "Date")), S::day(r.day.day)},
        {},
        {S::text(label(l, 2, "Type")), S::text(label(l, 4, "Document Number")),
         S::text(label(l, 6, "Hour")), S::text(label(l, 3, "Payment Method")),
         S::text(label(l, 8, "Amount"))},
    };
    const QMap<QString, int> typeLabels{{QStringLiteral("Cash"), 15},
                                        {QStringLiteral("Check"), 16},
                                        {QStringLiteral("CreditCard"), 17},
                                        {QStringLiteral("WireTransfer"), 18}};
    const auto typeText = [&](const QString &method) {
        return typeLabels.contains(method) ? label(l, typeLabels.value(method), method.toLatin1())
                                           : method;
    };
    for (const DayDocument &document : r.documents) {
        const QString type = text(document.header, "type");
        const bool refunds = type == QLatin1String("CN");
        const QString documentText = label(l, refunds ? 20 : 19, type.toLatin1());
        const S::Cell hour = S::hour(
            QDateTime::fromString(text(document.header, "createdAt"), Qt::ISODate).toLocalTime());
        const Money documentTotal = Money::fromWire(document.header.value("total").toDouble());
        if (document.payments.isEmpty())
            rows.append({S::text(documentText), S::text(text(document.header, "invoiceNumber")),
                         hour, S::text(QString()),
                         S::money(refunds ? -documentTotal : documentTotal)});
        for (const QJsonObject &payment : document.payments) {
            const Money moved = kept(payment);
            rows.append({S::text(documentText), S::text(text(document.header, "invoiceNumber")),
                         hour, S::text(typeText(text(payment, "paymentType"))),
                         S::money(refunds ? -moved : moved)});
        }
    }
    rows.append(DrawerSpreadsheet::Row{});
    rows.append({S::text(label(l, 25, "Cash Box Opening")), S::money(r.day.opening)});
    for (const QString &type : paymentTypes) {
        if (r.day.takings.contains(type))
            rows.append({S::text(typeText(type)), S::money(r.day.takings.value(type))});
    }
    for (const QString &type : paymentTypes) {
        if (r.day.refunds.contains(type))
            rows.append(
                {S::text(QStringLiteral("%1: %2").arg(label(l, 26, "Refunds"), typeText(type))),
                 S::money(-r.day.refunds.value(type))});
    }
    rows.append({S::text(label(l, 27, "Expected cash")), S::money(r.day.expected())});
    if (r.day.counted) {
        rows.append({S::text(label(l, 28, "Counted cash")), S::money(*r.day.counted)});
        rows.append({S::text(label(l, 29, "Difference")), S::money(*r.day.difference())});
    }
    rows.append({S::text(label(l, 22, "Missing")), S::money(r.day.missing)});
    rows.append({S::text(label(l, 23, "LeftOver")), S::money(r.day.leftOver)});
    rows.append({S::text(label(l, 24, "Total Offset")), S::money(r.day.offset())});
    rows.append({S::text(label(l, 11, "Total")), S::money(r.day.total)});
    return rows;
}

QByteArray printedReport(const QList<DrawerSpreadsheet::Row> &rows, const QString &title) {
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
        const int widths[] = {90, 150, 60, 110, 80};
        int y = 0;
        bool first = true;
        for (const DrawerSpreadsheet::Row &row : rows) {
            QFont font(QStringLiteral("DejaVu Sans"), first ? 14 : 9);
            font.setBold(first);
            painter.setFont(font);
            const int height = painter.fontMetrics().height();
            if (y + height > writer.height()) {
                writer.newPage();
                y = 0;
            }
            int x = 0;
            for (int i = 0; i < row.size() && i < 5; ++i) {
                const DrawerSpreadsheet::Cell &cell = row.at(i);
                const QString shown = cell.shown();
                const int width = first ? writer.width() : widths[i] - 4;
                painter.drawText(QRect(x, y, width, height),
                                 int(cell.kind == DrawerSpreadsheet::Cell::Kind::Money
                                         ? Qt::AlignRight
                                         : Qt::AlignLeft) |
                                     Qt::AlignVCenter,
                                 painter.fontMetrics().elidedText(shown, Qt::ElideRight, width));
                x += widths[i];
            }
            y += height + 3;
            first = false;
        }
    }
    return buffer.data();
}
} // namespace

namespace drawer {

Reply balance(const Resources &r, const Call &call) {
    return Reply::json(balanceOf(r.store, call));
}

// Today's drawer of the caller: the opening amount, which cannot change once
// recorded, and the missing and left-over amounts.
Reply saveBalance(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const Money opening = centsOnly(body, "balance");
    const Money missing = centsOnly(body, "missing");
    const Money leftOver = centsOnly(body, "leftOver");
    QJsonObject drawer = drawerRow(r.store, call.userId(), QDate::currentDate());
    if (drawer.value(QLatin1String("isClosed")).toBool())
        throw Refusal(409, QStringLiteral("The cash box of this day is closed."));
    const Money recorded = amount(drawer, "cashBalance");
    if (recorded != Money() && recorded != opening)
        throw Refusal(409, QStringLiteral("The opening amount is already recorded."));
    drawer.insert(QStringLiteral("cashBalance"), opening.toStored());
    drawer.insert(QStringLiteral("missing"), missing.toStored());
    drawer.insert(QStringLiteral("leftOver"), leftOver.toStored());
    r.store.replace(drawersTable, drawer);
    return Reply::done();
}

Reply closeCashBox(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    if (!body.has("date"))
        throw Refusal::badInput(QStringLiteral("\"date\" is missing."));
    const QDate day = requestedDay(body, "date");
    if (day > QDate::currentDate())
        throw Refusal::badInput(QStringLiteral("A day to come cannot be closed."));
    const auto drawer = drawerOf(r.store, call.userId(), day);
    if (!drawer || amount(*drawer, "cashBalance") == Money())
        throw Refusal(409, QStringLiteral("The cash box of this day was not opened."));
    if (drawer->value(QLatin1String("isClosed")).toBool())
        throw Refusal(409, QStringLiteral("The cash box of this day is closed already."));
    // The cash counted at the closing, when the cashier gives it, is what
    // the drawer holds for the next day.
    const std::optional<Money> counted = body.has("countedCash")
                                             ? std::optional<Money>(centsOnly(body, "countedCash"))
                                             : std::nullopt;
    QJsonObject closed = *drawer;
    closed.insert(QStringLiteral("isClosed"), true);
    closed.insert(QStringLiteral("closingCash"),
                  counted.value_or(countDay(r.store, call.userId(), day).closing()).toStored());
    if (counted)
        closed.insert(QStringLiteral("countedCash"), counted->toStored());
    r.store.replace(drawersTable, closed);
    return Reply::done();
}

// The reports answer their file as base64 text; empty when the day has nothing.
Reply reportPdf(const Resources &r, const Call &call) {
    const Report report = reportOf(r.store, call);
    if (report.day.documents.isEmpty() && report.day.opening == Money())
        return Reply::json(QString());
    const QList<DrawerSpreadsheet::Row> rows = reportRows(r.store, report);
    return Reply::json(QString::fromLatin1(
        printedReport(rows, label(report.labels, 1, "Cash drawer balance")).toBase64()));
}

Reply reportSpreadsheet(const Resources &r, const Call &call) {
    const Report report = reportOf(r.store, call);
    if (report.day.documents.isEmpty() && report.day.opening == Money())
        return Reply::json(QString());
    const QByteArray file = DrawerSpreadsheet::workbook(
        label(report.labels, 1, "Cash drawer balance"), reportRows(r.store, report));
    return Reply::json(QString::fromLatin1(file.toBase64()));
}

} // namespace drawer
