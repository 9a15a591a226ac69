// The statistics of the dashboard, computed from the stored invoices, their
// payments and the orders: the signed-in user's own ("/Dashboard/GetStats")
// and, for a role with the user filter, those of chosen users, or of everyone
// ("/Dashboard/GetStatsAdmin"). Without dates the period runs from the first
// day of last month to today. Days are compared as each date writes them.
#include "resources/statistics/dashboard_routes.h"
#include "http/refusal.h"
#include "store/money.h"
#include "store/rows/document_row.h"
#include "store/rows/order_row.h"
#include "store/rows/payment_row.h"
#include "store/rows/product_row.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

constexpr int bestSellers = 5;
// The chart covers at most this many months, the last of the period.
constexpr int chartMonths = 24;

struct Period {
    QDate first;
    QDate last;
    bool holds(const QDate &day) const { return day.isValid() && day >= first && day <= last; }
};

// The day of the shop's clock on which a stored moment fell.
QDate dayOf(const StoredRow &row, const char *key) {
    return QDateTime::fromString(row.text(key), Qt::ISODateWithMs).toLocalTime().date();
}

// A date of the request, or `fallback` when it is absent; a text that is not
// a date is refused.
QDate requestDay(const Fields &body, const char *key, const QDate &fallback) {
    const std::optional<QString> text = body.optionalText(key);
    if (!text)
        return fallback;
    const QDateTime date = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!date.isValid())
        throw Refusal::badInput(QStringLiteral("\"%1\" is not a date.").arg(QLatin1String(key)));
    return date.date();
}

Period requestPeriod(const Fields &body) {
    const QDate today = QDate::currentDate();
    const QDate lastMonth = today.addMonths(-1);
    return {requestDay(body, "initialDate", QDate(lastMonth.year(), lastMonth.month(), 1)),
            requestDay(body, "finalDate", today)};
}

// A product sold in the period: what of it was sold, less what came back.
struct Sold {
    ProductRow product;
    double units = 0;
    Money sells;
};

// What the documents of `users` (every user when none) in a period add up to.
struct Tally {
    Period period;
    QSet<QString> users;

    Money totalInvoices;
    int invoicesDone = 0;
    QMap<std::pair<int, int>, Money> monthly;
    QHash<qint64, QDate> firstInvoiceOfClient;
    QHash<qint64, Sold> sold;
    QSet<qint64> counted; // the invoices counted
    QSet<qint64> creditNotes;
    QHash<QString, Money> byForm;
    Money totalCollected;
    QHash<QString, Money> refundedByForm;
    Money totalRefunds;
    Money totalOrders;
    int ordersDone = 0;
    QSet<qint64> newClients;

    bool counts(const StoredRow &row) const {
        return users.isEmpty() || users.contains(row.text("userId"));
    }
};

// Invoices: cancelled ones sold nothing.
void countInvoices(const Store &store, Tally &tally) {
    for (const DocumentRow invoice : store.rows(QStringLiteral("invoices"))) {
        const QDate day = dayOf(invoice, "invoiceDate");
        const bool live = invoice.state() != QLatin1String("Invalidated");
        const qint64 client = invoice.clientId();
        if (live && day.isValid() &&
            (!tally.firstInvoiceOfClient.contains(client) ||
             day < tally.firstInvoiceOfClient.value(client)))
            tally.firstInvoiceOfClient.insert(client, day);
        if (!live || !tally.period.holds(day) || !tally.counts(invoice))
            continue;
        const Money total = invoice.total();
        tally.totalInvoices += total;
        ++tally.invoicesDone;
        tally.monthly[{day.year(), day.month()}] += total;
        tally.counted.insert(invoice.id());
        for (const QJsonValue &value : invoice.products()) {
            const DocumentLineRow line = value.toObject();
            Sold &entry = tally.sold[line.productId()];
            entry.product = line.product();
            entry.units += line.quantity();
            entry.sells += line.total();
        }
    }
}

// Credit notes give back what they return: their units and amounts leave
// the products sold.
void countCreditNotes(const Store &store, Tally &tally) {
    for (const DocumentRow note : store.rows(QStringLiteral("creditNotes"))) {
        if (!tally.period.holds(dayOf(note, "createdAt")) || !tally.counts(note))
            continue;
        tally.creditNotes.insert(note.id());
        if (note.state() == QLatin1String("Invalidated"))
            continue;
        for (const QJsonValue &value : note.products()) {
            const DocumentLineRow line = value.toObject();
            const qint64 id = line.productId();
            if (!tally.sold.contains(id))
                continue;
            tally.sold[id].units -= line.quantity();
            tally.sold[id].sells -= line.total();
        }
    }
}

// Collections: the payments of the invoices counted, less the refunds of the
// credit notes counted.
void countCollections(const Store &store, Tally &tally) {
    for (const PaymentRow payment : store.rows(QStringLiteral("payments"))) {
        if (!tally.counted.contains(payment.invoiceHeaderId()))
            continue;
        const Money paid = payment.valuePaid();
        tally.totalCollected += paid;
        tally.byForm[payment.paymentType()] += paid;
    }
    for (const PaymentRow refund : store.rows(QStringLiteral("refunds"))) {
        if (!tally.creditNotes.contains(refund.creditNoteHeaderId()))
            continue;
        const Money refunded = refund.valuePaid();
        tally.totalRefunds += refunded;
        tally.refundedByForm[refund.paymentType()] += refunded;
    }
}

// Orders: cancelled ones ordered nothing.
void countOrders(const Store &store, Tally &tally) {
    for (const OrderRow order : store.rows(QStringLiteral("orders"))) {
        if (order.state() == QLatin1String("Cancelled") ||
            !tally.period.holds(dayOf(order, "createdAt")) || !tally.counts(order))
            continue;
        tally.totalOrders += order.total();
        ++tally.ordersDone;
    }
}

// New clients: those whose first invoice falls in the period, by these users.
void countNewClients(const Store &store, Tally &tally) {
    for (const DocumentRow invoice : store.rows(QStringLiteral("invoices"))) {
        const qint64 client = invoice.clientId();
        if (tally.counted.contains(invoice.id()) &&
            tally.firstInvoiceOfClient.value(client) == dayOf(invoice, "invoiceDate"))
            tally.newClients.insert(client);
    }
}

// One column per month of the period, the last `chartMonths` at most.
QJsonArray monthlySales(const Tally &tally) {
    QJsonArray sales;
    const Period &period = tally.period;
    if (period.first > period.last)
        return sales;
    QDate month(period.last.year(), period.last.month(), 1);
    const QDate start(period.first.year(), period.first.month(), 1);
    QList<QDate> months;
    while (month >= start && months.size() < chartMonths) {
        months.prepend(month);
        month = month.addMonths(-1);
    }
    for (const QDate &m : months)
        sales.append(QJsonObject{
            {QStringLiteral("month"), m.month()},
            {QStringLiteral("income"), tally.monthly.value({m.year(), m.month()}).toWire()}});
    return sales;
}

// The best-selling products; a product given back whole sold nothing.
QJsonArray bestSelling(const Tally &tally, const QString &origin) {
    QList<Sold> ranked;
    for (const Sold &entry : std::as_const(tally.sold)) {
        if (entry.units > 0)
            ranked.append(entry);
    }
    std::sort(ranked.begin(), ranked.end(), [](const Sold &a, const Sold &b) {
        if (a.sells != b.sells)
            return a.sells > b.sells;
        return a.product.code() < b.product.code();
    });
    QJsonArray products;
    for (const Sold &entry : ranked.mid(0, bestSellers)) {
        const QString photo = entry.product.photo();
        products.append(QJsonObject{
            {QStringLiteral("photo"), photo.isEmpty()          ? QJsonValue()
                                      : photo.startsWith(u'/') ? QJsonValue(origin + photo)
                                                               : QJsonValue(photo)},
            {QStringLiteral("code"), entry.product.value("code")},
            {QStringLiteral("name"), entry.product.value("name")},
            {QStringLiteral("units"), entry.units},
            {QStringLiteral("sells"), entry.sells.toWire()},
        });
    }
    return products;
}

// The figures of the documents of `users` (every user when none) in `period`.
QJsonObject figures(const Store &store, const Period &period, const QSet<QString> &users,
                    const QString &origin) {
    Tally tally;
    tally.period = period;
    tally.users = users;
    countInvoices(store, tally);
    countCreditNotes(store, tally);
    countCollections(store, tally);
    countOrders(store, tally);
    countNewClients(store, tally);
    const auto day = [](const QDate &date) {
        return QDateTime(date, QTime(0, 0)).toString(Qt::ISODate);
    };
    const auto paid = [&tally](const char *type) {
        return tally.byForm.value(QLatin1String(type)).toWire();
    };
    const auto refunded = [&tally](const char *type) {
        return tally.refundedByForm.value(QLatin1String(type)).toWire();
    };
    return {
        {QStringLiteral("totalInvoices"), tally.totalInvoices.toWire()},
        {QStringLiteral("totalOrders"), tally.totalOrders.toWire()},
        // What was collected and kept: the payments less the refunds.
        {QStringLiteral("totalCollected"), (tally.totalCollected - tally.totalRefunds).toWire()},
        {QStringLiteral("totalCash"), paid("Cash")},
        {QStringLiteral("totalCreditCard"), paid("CreditCard")},
        {QStringLiteral("totalCheck"), paid("Check")},
        {QStringLiteral("totalWireTransfer"), paid("WireTransfer")},
        {QStringLiteral("totalRefunds"), tally.totalRefunds.toWire()},
        {QStringLiteral("refundCash"), refunded("Cash")},
        {QStringLiteral("refundCreditCard"), refunded("CreditCard")},
        {QStringLiteral("refundCheck"), refunded("Check")},
        {QStringLiteral("refundWireTransfer"), refunded("WireTransfer")},
        {QStringLiteral("newClients"), int(tally.newClients.size())},
        {QStringLiteral("invoicesDone"), tally.invoicesDone},
        {QStringLiteral("ordersDone"), tally.ordersDone},
        {QStringLiteral("initialDate"), day(period.first)},
        {QStringLiteral("finalDate"), day(period.last)},
        {QStringLiteral("monthlySales"), monthlySales(tally)},
        {QStringLiteral("dashboardProducts"), bestSelling(tally, origin)},
    };
}
} // namespace

namespace statistics {

Reply ownStats(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    QJsonObject answer = figures(r.store, requestPeriod(body), {call.userId()}, call.origin());
    answer.insert(QStringLiteral("products"), QJsonArray());
    return Reply::json(answer);
}

Reply usersStats(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const Period period = requestPeriod(body);
    QJsonArray companyUsers;
    QHash<QString, QString> names;
    qint64 position = 0;
    for (const UserRow user : r.store.rows(QStringLiteral("users"))) {
        const QString id = user.userId();
        names.insert(id, user.name());
        companyUsers.append(QJsonObject{
            {QStringLiteral("id"), ++position},
            {QStringLiteral("userId"), id},
            {QStringLiteral("userName"), user.value("userName")},
            {QStringLiteral("name"), user.value("name")},
        });
    }
    // The users asked for, each of whom must be one of the company's.
    QSet<QString> chosen;
    QJsonArray chosenNames;
    if (body.has("users")) {
        for (const QJsonValue &value : body.list("users")) {
            const QString id = value.toString();
            if (!value.isString() || !names.contains(id))
                throw Refusal::badInput(QStringLiteral("\"users\" names an unknown user."));
            if (!chosen.contains(id))
                chosenNames.append(names.value(id));
            chosen.insert(id);
        }
    }
    QJsonObject answer = figures(r.store, period, chosen, call.origin());
    for (const char *key : {"invoicesDone", "ordersDone"})
        answer.remove(QLatin1String(key));
    answer.insert(QStringLiteral("companyUsers"), companyUsers);
    answer.insert(QStringLiteral("selectedUsers"), chosenNames);
    return Reply::json(answer);
}

} // namespace statistics
