// The cash drawer: one drawer per cashier and day, holding what the cashier
// records (the opening amount, the missing and left-over amounts, the closing).
// Everything else is counted from the day's documents (drawer_day.h), and the
// reports show the same figures (DrawerReport).
#include "resources/drawer/drawer_routes.h"

#include "contract/api_operations.h"
#include "contract/drawer/drawer_api.h"
#include "contract/drawer/drawer_balance_request.h"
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
// The write paths below insert into and replace in this table by name; lookups go through
// drawerOf() instead.
const QString drawersTable = QStringLiteral("drawers");

// The amounts by payment type, in the types' order; `description` names one.
QJsonArray byType(const QMap<QString, Money> &amounts, const QString &description) {
    // The loop follows PaymentTypes::all and not the map, whose own order is that of its sorted
    // keys. A type without an amount gets no entry, not a zero one, and an amount whose type is
    // not in that list would not be shown.
    QJsonArray list;
    for (const QString &type : PaymentTypes::all) {
        if (amounts.contains(type))
            list.append(QJsonObject{{QStringLiteral("paymentCode"), type},
                                    {QStringLiteral("description"), description.arg(type)},
                                    {QStringLiteral("value"), amounts.value(type).toWire()}});
    }
    return list;
}

// Keeps "not counted" apart from "counted as zero": an absent amount is sent as JSON null, a zero
// one as a number.
QJsonValue orNull(const std::optional<Money> &amount) {
    return amount ? QJsonValue(amount->toWire()) : QJsonValue::Null;
}

// What a balance request asks for: the page, the cashier, the day and the
// list's filters and order.
struct BalanceQuery {
    // The request as it came, kept whole because its filters, order and paging are echoed in the
    // answer.
    DrawerBalanceRequest asked;
    // The cashier that cashierOf() settled on, which need not be the request's "selectedUser";
    // everything after read() uses this one.
    QString userId;
    QDate day;

    // Resolves the user and the day once, so that the count, the list and the echoed fields of one
    // answer speak of the same drawer. The braces fill the members in their declared order.
    static BalanceQuery read(const Store &store, const Call &call) {
        const DrawerBalanceRequest asked = wire::requestOf<DrawerBalanceRequest>(call);
        return {asked, cashierOf(store, call, asked.selectedUser), requestedDay(asked.date)};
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
    // The division rounds up and needs a page size above zero: 45 documents at 20 a page give (45
    // + 19) / 20 = 3 pages, and 40 give 59 / 20 = 2.
    const int total = int(chosen.size());
    const int perPage = query.asked.itemsPerPage;
    const int pages = (total + perPage - 1) / perPage;
    // A page beyond the end shows the last one: page 9 of 3 becomes 3. With no documents there are
    // 0 pages, and the outer max still gives page 1, so the start index below cannot be negative.
    const int shownPage = std::max(1, std::min(query.asked.page, pages));
    QJsonArray documents;
    // Page 3 of 45 documents at 20 a page runs from index 40 to 44, as min() stops it at the total
    // and not at 60. An empty list starts at 0 and ends at once.
    for (int i = (shownPage - 1) * perPage; i < std::min(total, shownPage * perPage); ++i) {
        // A copy of the header, since the payments are added to it and the chosen documents are
        // const.
        QJsonObject document = chosen.at(i).header;
        QJsonArray payments;
        for (const PaymentRow &payment : chosen.at(i).payments)
            payments.append(paymentRecord(payment));
        document.insert(QStringLiteral("payments"), payments);
        documents.append(document);
    }
    // The paging fields describe the page really shown, after the clamping, not the one asked for.
    // An empty list has "totalPages" 0 with "currentPage" 1, and both "hasPrevious" and "hasNext"
    // false.
    const QJsonObject metadata{
        {QStringLiteral("baseUrl"), QString()},
        {QStringLiteral("currentPage"), shownPage},
        {QStringLiteral("totalCount"), total},
        {QStringLiteral("totalPages"), pages},
        {QStringLiteral("hasPrevious"), shownPage > 1},
        {QStringLiteral("hasNext"), shownPage < pages},
        {QStringLiteral("orderBy"), Records::orNull(query.asked.orderBy)},
        {QStringLiteral("orderType"), Records::orNull(query.asked.orderType)},
    };
    return {documents, metadata};
}

// The figures of the day's drawer.
QJsonObject figuresOf(const Day &day) {
    // Amounts leave in their wire form, while saveBalance() and closeCashBox() write the stored
    // form; the two are not to be mixed. The descriptions come from the patterns given to
    // byType(): "Cash" stays "Cash" among the takings and becomes "Cash refund" among the refunds.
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
    // Copies three named fields of each user and not the whole row, so a field added to the users
    // table does not reach the client by itself.
    QJsonArray users;
    for (const StoredRow user : store.rows(QStringLiteral("users")))
        users.append(QJsonObject{{QStringLiteral("userId"), user.text("id")},
                                 {QStringLiteral("userName"), user.text("userName")},
                                 {QStringLiteral("name"), user.text("name")}});
    return users;
}

QJsonObject balanceOf(const Store &store, const Call &call) {
    // The store is const here, so asking for the balance of a day that has no drawer does not
    // create one; drawerRow() does that for a save.
    const BalanceQuery query = BalanceQuery::read(store, call);
    // The day is counted whole before the list is filtered. The document and payment type filters
    // and the page therefore narrow only "documents", while the figures stay those of the full
    // day.
    const Day day = countDay(store, query.userId, query.day);
    const auto [documents, metadata] =
        pageOf(chosenDocuments(day, query.asked.documentType, query.asked.paymentType,
                               query.asked.orderBy, query.asked.paymentOrder),
               query);
    QJsonObject answer = figuresOf(day);
    // A user the store does not find is passed on as an empty object, so the answer is still
    // built.
    answer.insert(QStringLiteral("user"),
                  Records(store).user(store.findUser(query.userId).value_or(QJsonObject{})));
    // Sent as the first moment of the day in the server's local time, a date with a time, even if
    // the request named a later hour.
    answer.insert(QStringLiteral("date"), query.day.startOfDay().toString(Qt::ISODate));
    answer.insert(QStringLiteral("documents"), documents);
    answer.insert(QStringLiteral("metadata"), metadata);
    answer.insert(QStringLiteral("paymentOrder"), Records::orNull(query.asked.paymentOrder));
    // Echoes the cashier resolved by cashierOf(), so a client that named nobody learns whose
    // drawer it is shown.
    answer.insert(QStringLiteral("selectedUser"), query.userId);
    answer.insert(QStringLiteral("paymentType"), Records::orNull(query.asked.paymentType));
    answer.insert(QStringLiteral("documentType"), Records::orNull(query.asked.documentType));
    // The key is present only for callers whose rights let them choose a cashier; for others it is
    // left out, not sent as an empty list.
    if (choosesCashier(call.granted()))
        answer.insert(QStringLiteral("drawerBalanceUsers"), cashiers(store));
    return answer;
}

// The drawer of a cashier and day: the recorded one, or a new one, stored.
QJsonObject drawerRow(Store &store, const QString &userId, QDate day) {
    // Returning the recorded row as it stands is what lets saveBalance() check its closing and
    // opening amount before changing it.
    if (auto row = drawerOf(store, userId, day))
        return row->json();
    // A new drawer starts open with an opening of 0, which saveBalance() and closeCashBox() both
    // read as "not recorded yet". It therefore passes the two checks of the save that created it.
    QJsonObject row{
        {QStringLiteral("userId"), userId}, {QStringLiteral("day"), day.toString(Qt::ISODate)},
        {QStringLiteral("cashBalance"), 0}, {QStringLiteral("missing"), 0},
        {QStringLiteral("leftOver"), 0},    {QStringLiteral("isClosed"), false}};
    // The store gives the identifier, and it has to be in the returned row because saveBalance()
    // hands that same object to replace().
    row.insert(QStringLiteral("id"), store.insert(drawersTable, row));
    return row;
}

// An amount of whole cents; a fraction of one is refused.
Money centsOnly(double value, const char *key) {
    // Decimals are seldom exact in binary, so the distance to the nearest whole cent is compared
    // with a small tolerance. 12.345 becomes about 1234.5, half a cent away, and is refused; 12.34
    // becomes 1234 within a rounding error far below the tolerance and passes.
    if (std::abs(value * 100 - std::round(value * 100)) > 1e-6)
        throw Refusal::badInput(QStringLiteral("\"%1\" has more than two decimals.").arg(key));
    return Money::fromWire(value);
}

// The day a write names: one not to come; today for a till that names none.
QDate writtenDay(const std::optional<QDateTime> &named) {
    // Compared with the server's own current date, so a till whose clock runs ahead is refused
    // near midnight. Past days are accepted.
    const QDate day = requestedDay(named);
    if (day > QDate::currentDate())
        throw Refusal::badInput(QStringLiteral("A day to come has no cash box yet."));
    return day;
}

} // namespace

namespace drawer {

Reply balance(const Resources &r, const Call &call) {
    return Reply::json(balanceOf(r.store, call));
}

void saveBalance(const Resources &r, const Call &call, const SaveBalanceRequest &saved) {
    // The amounts, the user and the day are all checked before drawerRow() runs, because that call
    // may insert a row. A save refused for one of them leaves no empty drawer behind.
    const Money opening = centsOnly(saved.balance, "balance");
    const Money missing = centsOnly(saved.missing, "missing");
    const Money leftOver = centsOnly(saved.leftOver, "leftOver");
    const QString userId = cashierOf(r.store, call, saved.selectedUser);
    QJsonObject drawer = drawerRow(r.store, userId, writtenDay(saved.date));
    if (DrawerRow(drawer).isClosed())
        throw Refusal(409, QStringLiteral("The cash box of this day is closed."));
    // An opening of 0 counts as not recorded. After a save of 50, another with 50 passes and can
    // correct the missing and left-over amounts, while one with 60, or with 0, is refused.
    const Money recorded = DrawerRow(drawer).opening();
    if (recorded != Money() && recorded != opening)
        throw Refusal(409, QStringLiteral("The opening amount is already recorded."));
    // The three amounts replace those stored and are not added to them, so sending the same save
    // twice leaves the same drawer.
    drawer.insert(QStringLiteral("cashBalance"), opening.toStored());
    drawer.insert(QStringLiteral("missing"), missing.toStored());
    drawer.insert(QStringLiteral("leftOver"), leftOver.toStored());
    r.store.replace(drawersTable, drawer);
}

void closeCashBox(const Resources &r, const Call &call, const CloseCashBoxRequest &closing) {
    const QDate day = writtenDay(closing.date);
    const QString userId = cashierOf(r.store, call, closing.selectedUser);
    // Uses drawerOf() and not drawerRow(), so closing never creates a drawer. An opening of 0 is
    // treated like no drawer at all, which means a day needs a recorded opening amount before it
    // can be closed.
    const auto drawer = drawerOf(r.store, userId, day);
    if (!drawer || drawer->opening() == Money())
        throw Refusal(409, QStringLiteral("The cash box of this day was not opened."));
    if (drawer->isClosed())
        throw Refusal(409, QStringLiteral("The cash box of this day is closed already."));
    // The cash counted at the closing, when the cashier gives it, is what
    // the drawer holds for the next day, and its difference from the cash
    // expected is what was missing or left over.
    Day counted = countDay(r.store, userId, day);
    // Set after countDay(), so the cash given with this closing takes the place of a count the day
    // may already carry. The count is optional; without it the day is settled as it was counted.
    if (closing.countedCash)
        counted.counted = centsOnly(*closing.countedCash, "countedCash");
    // Has to come after the count is set and before missing, leftOver and closing() are read, as
    // those are the amounts written below.
    counted.settleByCount();
    // Starts from the stored row, so its identifier, user, day and opening amount stay as they
    // were and only the closing's fields change.
    QJsonObject closed = drawer->json();
    closed.insert(QStringLiteral("isClosed"), true);
    closed.insert(QStringLiteral("missing"), counted.missing.toStored());
    closed.insert(QStringLiteral("leftOver"), counted.leftOver.toStored());
    closed.insert(QStringLiteral("closingCash"), counted.closing().toStored());
    // Without a count the field is not written, so figuresOf() is not given a zero that nobody
    // counted.
    if (counted.counted)
        closed.insert(QStringLiteral("countedCash"), counted.counted->toStored());
    r.store.replace(drawersTable, closed);
}

// Builds the same DrawerReport as reportSpreadsheet(), so both files carry the same lines. Nothing
// is printed for an empty day: the answer is an empty string, not an empty document. Base64 is
// plain ASCII, so the Latin-1 conversion loses nothing.
QString reportPdf(const Resources &r, const Call &call, const GenerateReportRequest &asked) {
    const DrawerReport report = DrawerReport::of(r.store, call, asked);
    if (report.isEmpty())
        return {};
    return QString::fromLatin1(ReportPdf::print(report.title(), report.rows(r.store)).toBase64());
}

QString reportSpreadsheet(const Resources &r, const Call &call,
                          const GenerateReportRequest &asked) {
    const DrawerReport report = DrawerReport::of(r.store, call, asked);
    if (report.isEmpty())
        return {};
    return QString::fromLatin1(
        Spreadsheet::workbook(report.title(), report.rows(r.store)).toBase64());
}

// Adds a line to a log table of its own; the day's drawer row and its figures are not touched. The
// user is the caller, and the time is in milliseconds since the epoch, independent of time zone.
void openDrawer(const Resources &r, const Call &call) {
    r.store.change(QStringLiteral("INSERT INTO drawer_openings (user_id, opened_ms) VALUES (?, ?)"),
                   {call.userId(), QDateTime::currentMSecsSinceEpoch()});
}

} // namespace drawer

// The balance handler reads its request itself, in BalanceQuery::read(), and builds its own Reply.
// The save, closing and report handlers receive a request already typed.
void addDrawerRoutes(Routes &routes) {
    routes.add(api("POST /DrawerBalance/GetBalance"), drawer::balance);
    routes.add(DrawerApi::saveBalance, drawer::saveBalance);
    routes.add(DrawerApi::closeCashBox, drawer::closeCashBox);
    routes.add(DrawerApi::reportPdf, drawer::reportPdf);
    routes.add(DrawerApi::reportSpreadsheet, drawer::reportSpreadsheet);
    routes.add(DrawerApi::openDrawer, drawer::openDrawer);
}
