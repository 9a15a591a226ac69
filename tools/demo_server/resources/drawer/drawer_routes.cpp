// The cash drawer: one drawer per cashier and day, holding what the cashier
// records (the opening amount, the missing and left-over amounts, the closing).
// Everything else is counted from the day's documents (drawer_day.h), and the
// reports show the same figures (DrawerReport).
#include "resources/drawer/drawer_routes.h"

#include "contract/shared/limits.h"
#include "http/refusal.h"
#include "reports/report_pdf.h"
#include "reports/spreadsheet.h"
#include "resources/drawer/drawer_day.h"
#include "resources/drawer/drawer_report.h"
#include "resources/payments/payment_types.h"
#include "resources/shared/records.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {
using namespace drawer;
const QString drawersTable = QStringLiteral("drawers");
constexpr int mostPerPage = 100;

// The amounts by payment type, in the types' order; `description` names one.
QJsonArray byType(const QMap<QString, Money> &amounts, const QString &description) {
    QJsonArray list;
    for (const QString &type : PaymentTypes::all) {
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
QJsonObject paymentRecord(const PaymentRow &payment) {
    return {
        {QStringLiteral("id"), payment.id()},
        {QStringLiteral("companyId"), payment.integer("companyId")},
        {QStringLiteral("orderNumber"), payment.text("orderNumber")},
        {QStringLiteral("total"), payment.total().toWire()},
        {QStringLiteral("paymentType"), payment.paymentType()},
        {QStringLiteral("valuePaid"), payment.valuePaid().toWire()},
        {QStringLiteral("due"), payment.due().toWire()},
        {QStringLiteral("invoiceNumber"), payment.invoiceNumber()},
        {QStringLiteral("documentNumber"), payment.text("documentNumber")},
        {QStringLiteral("invoiceHeaderId"), payment.invoiceHeaderId()},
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
        for (const PaymentRow &payment : chosen.at(i).payments)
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
    for (const StoredRow user : store.rows(QStringLiteral("users")))
        users.append(QJsonObject{{QStringLiteral("userId"), user.text("id")},
                                 {QStringLiteral("userName"), user.text("userName")},
                                 {QStringLiteral("name"), user.text("name")}});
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
    if (choosesCashier(call.granted()))
        answer.insert(QStringLiteral("drawerBalanceUsers"), cashiers(store));
    return answer;
}

// The drawer of a cashier and day: the recorded one, or a new one, stored.
QJsonObject drawerRow(Store &store, const QString &userId, QDate day) {
    if (auto row = drawerOf(store, userId, day))
        return row->json();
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

// The day a write names at "date": one not to come; today for a till that names none.
QDate writtenDay(const Fields &body) {
    const QDate day = requestedDay(body, "date");
    if (day > QDate::currentDate())
        throw Refusal::badInput(QStringLiteral("A day to come has no cash box yet."));
    return day;
}

} // namespace

namespace drawer {

Reply balance(const Resources &r, const Call &call) {
    return Reply::json(balanceOf(r.store, call));
}

// The drawer a save names, by its user ("selectedUser", which only a role
// that chooses cashiers names another than the caller) and its day ("date"):
// the opening amount, which cannot change once recorded, and the missing and
// left-over amounts. A till that names none saves the caller's of today.
Reply saveBalance(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const Money opening = centsOnly(body, "balance");
    const Money missing = centsOnly(body, "missing");
    const Money leftOver = centsOnly(body, "leftOver");
    const QString userId = cashierOf(r.store, call, body.optionalText("selectedUser"));
    QJsonObject drawer = drawerRow(r.store, userId, writtenDay(body));
    if (DrawerRow(drawer).isClosed())
        throw Refusal(409, QStringLiteral("The cash box of this day is closed."));
    const Money recorded = DrawerRow(drawer).opening();
    if (recorded != Money() && recorded != opening)
        throw Refusal(409, QStringLiteral("The opening amount is already recorded."));
    drawer.insert(QStringLiteral("cashBalance"), opening.toStored());
    drawer.insert(QStringLiteral("missing"), missing.toStored());
    drawer.insert(QStringLiteral("leftOver"), leftOver.toStored());
    r.store.replace(drawersTable, drawer);
    return Reply::done();
}

// Closes the drawer the request names, as a save does, of the day it names.
Reply closeCashBox(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    if (!body.has("date"))
        throw Refusal::badInput(QStringLiteral("\"date\" is missing."));
    const QDate day = writtenDay(body);
    const QString userId = cashierOf(r.store, call, body.optionalText("selectedUser"));
    const auto drawer = drawerOf(r.store, userId, day);
    if (!drawer || drawer->opening() == Money())
        throw Refusal(409, QStringLiteral("The cash box of this day was not opened."));
    if (drawer->isClosed())
        throw Refusal(409, QStringLiteral("The cash box of this day is closed already."));
    // The cash counted at the closing, when the cashier gives it, is what
    // the drawer holds for the next day, and its difference from the cash
    // expected is what was missing or left over.
    Day counted = countDay(r.store, userId, day);
    if (body.has("countedCash"))
        counted.counted = centsOnly(body, "countedCash");
    counted.settleByCount();
    QJsonObject closed = drawer->json();
    closed.insert(QStringLiteral("isClosed"), true);
    closed.insert(QStringLiteral("missing"), counted.missing.toStored());
    closed.insert(QStringLiteral("leftOver"), counted.leftOver.toStored());
    closed.insert(QStringLiteral("closingCash"), counted.closing().toStored());
    if (counted.counted)
        closed.insert(QStringLiteral("countedCash"), counted.counted->toStored());
    r.store.replace(drawersTable, closed);
    return Reply::done();
}

// The reports answer their file as base64 text; empty when the day has nothing.
Reply reportPdf(const Resources &r, const Call &call) {
    const DrawerReport report = DrawerReport::of(r.store, call);
    if (report.isEmpty())
        return Reply::json(QString());
    return Reply::json(
        QString::fromLatin1(ReportPdf::print(report.title(), report.rows(r.store)).toBase64()));
}

Reply reportSpreadsheet(const Resources &r, const Call &call) {
    const DrawerReport report = DrawerReport::of(r.store, call);
    if (report.isEmpty())
        return Reply::json(QString());
    return Reply::json(QString::fromLatin1(
        Spreadsheet::workbook(report.title(), report.rows(r.store)).toBase64()));
}

Reply openDrawer(const Resources &r, const Call &call) {
    r.store.change(QStringLiteral("INSERT INTO drawer_openings (user_id, opened_ms) VALUES (?, ?)"),
                   {call.userId(), QDateTime::currentMSecsSinceEpoch()});
    return Reply::done();
}

} // namespace drawer

void addDrawerRoutes(Routes &routes) {
    routes.add(api("POST /DrawerBalance/GetBalance"), drawer::balance);
    routes.add(api("POST /DrawerBalance/SaveBalance"), drawer::saveBalance);
    routes.add(api("POST /DrawerBalance/CloseCashBox"), drawer::closeCashBox);
    routes.add(api("POST /DrawerBalance/ReportPDF"), drawer::reportPdf);
    routes.add(api("POST /DrawerBalance/ReportEXCEL"), drawer::reportSpreadsheet);
    routes.add(api("POST /DrawerBalance/OpenDrawer"), drawer::openDrawer);
}
