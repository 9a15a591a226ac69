// The statistics of the dashboard, computed from the stored invoices, their
// payments and the orders: the signed-in user's own ("/Dashboard/GetStats")
// and, for a role with the user filter, those of chosen users, or of everyone
// ("/Dashboard/GetStatsAdmin"). Without dates the period runs from the first
// day of last month to today. Days are compared as each date writes them.
#include "http/refusal.h"
#include "resources/routes.h"
#include "store/money.h"
#include "store/store.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {
using Access = ApiServer::Access;

constexpr int bestSellers = 5;
// The chart covers at most this many months, the last of the period.
constexpr int chartMonths = 24;

struct Period {
    QDate first;
    QDate last;
    bool holds(const QDate &day) const { return day.isValid() && day >= first && day <= last; }
};

// The day of the shop's clock on which a stored moment fell.
QDate dayOf(const QJsonObject &row, const char *key) {
    return QDateTime::fromString(row.value(QLatin1String(key)).toString(), Qt::ISODateWithMs)
        .toLocalTime()
        .date();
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

// The figures of the documents of `users` (every user when none) in `period`.
QJsonObject figures(const Store &store, const Period &period, const QSet<QString> &users,
                    const QString &origin) {
    const auto counts = [&](const QJsonObject &row) {
        return users.isEmpty() || users.contains(row.value(QLatin1String("userId")).toString());
    };

    // Invoices: cancelled ones sold nothing.
    Money totalInvoices;
    int invoicesDone = 0;
    QMap<std::pair<int, int>, Money> monthly;
    QHash<qint64, QDate> firstInvoiceOfClient;
    struct Sold {
        QJsonObject product;
        double units = 0;
        Money sells;
    };
    QHash<qint64, Sold> sold;
    QSet<qint64> counted;
    for (const QJsonObject &invoice : store.rows(QStringLiteral("invoices"))) {
        const QDate day = dayOf(invoice, "invoiceDate");
        const bool live =
            invoice.value(QLatin1String("state")).toString() != QLatin1String("Invalidated");
        const qint64 client = invoice.value(QLatin1String("clientId")).toInteger();
        if (live && day.isValid() &&
            (!firstInvoiceOfClient.contains(client) || day < firstInvoiceOfClient.value(client)))
            firstInvoiceOfClient.insert(client, day);
        if (!live || !period.holds(day) || !counts(invoice))
            continue;
        const Money total = Money::stored(invoice, "total");
        totalInvoices += total;
        ++invoicesDone;
        monthly[{day.year(), day.month()}] += total;
        counted.insert(invoice.value(QLatin1String("id")).toInteger());
        for (const QJsonValue &value : invoice.value(QLatin1String("products")).toArray()) {
            const QJsonObject line = value.toObject();
            const QJsonObject product = line.value(QLatin1String("product")).toObject();
            Sold &entry = sold[product.value(QLatin1String("id")).toInteger()];
            entry.product = product;
            entry.units += line.value(QLatin1String("quantity")).toDouble();
            entry.sells += Money::stored(line, "total");
        }
    }

    // Credit notes give back what they return: their units and amounts leave
    // the products sold, and their refunds what was collected.
    QSet<qint64> creditNotes;
    for (const QJsonObject &note : store.rows(QStringLiteral("creditNotes"))) {
        if (!period.holds(dayOf(note, "createdAt")) || !counts(note))
            continue;
        creditNotes.insert(note.value(QLatin1String("id")).toInteger());
        if (note.value(QLatin1String("state")).toString() == QLatin1String("Invalidated"))
            continue;
        for (const QJsonValue &value : note.value(QLatin1String("products")).toArray()) {
            const QJsonObject line = value.toObject();
            const qint64 id = line.value(QLatin1String("product"))
                                  .toObject()
                                  .value(QLatin1String("id"))
                                  .toInteger();
            if (!sold.contains(id))
                continue;
            sold[id].units -= line.value(QLatin1String("quantity")).toDouble();
            sold[id].sells -= Money::stored(line, "total");
        }
    }

    // Collections: the payments of the invoices counted.
    QHash<QString, Money> byForm;
    Money totalCollected;
    for (const QJsonObject &payment : store.rows(QStringLiteral("payments"))) {
        if (!counted.contains(payment.value(QLatin1String("invoiceHeaderId")).toInteger()))
            continue;
        const Money paid = Money::stored(payment, "valuePaid");
        totalCollected += paid;
        byForm[payment.value(QLatin1String("paymentType")).toString()] += paid;
    }
    QHash<QString, Money> refundedByForm;
    Money totalRefunds;
    for (const QJsonObject &refund : store.rows(QStringLiteral("refunds"))) {
        if (!creditNotes.contains(refund.value(QLatin1String("creditNoteHeaderId")).toInteger()))
            continue;
        const Money refunded = Money::stored(refund, "valuePaid");
        totalRefunds += refunded;
        refundedByForm[refund.value(QLatin1String("paymentType")).toString()] += refunded;
    }

    // Orders: cancelled ones ordered nothing.
    Money totalOrders;
    int ordersDone = 0;
    for (const QJsonObject &order : store.rows(QStringLiteral("orders"))) {
        if (order.value(QLatin1String("state")).toString() == QLatin1String("Cancelled") ||
            !period.holds(dayOf(order, "createdAt")) || !counts(order))
            continue;
        totalOrders += Money::stored(order, "total");
        ++ordersDone;
    }

    // New clients: those whose first invoice falls in the period, by these users.
    QSet<qint64> newClients;
    for (const QJsonObject &invoice : store.rows(QStringLiteral("invoices"))) {
        const qint64 client = invoice.value(QLatin1String("clientId")).toInteger();
        if (counted.contains(invoice.value(QLatin1String("id")).toInteger()) &&
            firstInvoiceOfClient.value(client) == dayOf(invoice, "invoiceDate"))
            newClients.insert(client);
    }

    // One column per month of the period, the last `chartMonths` at most.
    QJsonArray monthlySales;
    if (period.first <= period.last) {
        QDate month(period.last.year(), period.last.month(), 1);
        const QDate start(period.first.year(), period.first.month(), 1);
        QList<QDate> months;
        while (month >= start && months.size() < chartMonths) {
            months.prepend(month);
            month = month.addMonths(-1);
        }
        for (const QDate &m : months)
            monthlySales.append(QJsonObject{
                {QStringLiteral("month"), m.month()},
                {QStringLiteral("income"), monthly.value({m.year(), m.month()}).toWire()}});
    }

    // A product given back whole sold nothing.
    QList<Sold> ranked;
    for (const Sold &entry : std::as_const(sold)) {
        if (entry.units > 0)
            ranked.append(entry);
    }
    std::sort(ranked.begin(), ranked.end(), [](const Sold &a, const Sold &b) {
        if (a.sells != b.sells)
            return a.sells > b.sells;
        return a.product.value(QLatin1String("code")).toString() <
               b.product.value(QLatin1String("code")).toString();
    });
    QJsonArray products;
    for (const Sold &entry : ranked.mid(0, bestSellers)) {
        const QString photo = entry.product.value(QLatin1String("photo")).toString();
        products.append(QJsonObject{
            {QStringLiteral("photo"), photo.isEmpty()          ? QJsonValue()
                                      : photo.startsWith(u'/') ? QJsonValue(origin + photo)
                                                               : QJsonValue(photo)},
            {QStringLiteral("code"), entry.product.value(QLatin1String("code"))},
            {QStringLiteral("name"), entry.product.value(QLatin1String("name"))},
            {QStringLiteral("units"), entry.units},
            {QStringLiteral("sells"), entry.sells.toWire()},
        });
    }

    const auto day = [](const QDate &date) {
        return QDateTime(date, QTime(0, 0)).toString(Qt::ISODate);
    };
    return {
        {QStringLiteral("totalInvoices"), totalInvoices.toWire()},
        {QStringLiteral("totalOrders"), totalOrders.toWire()},
        // What was collected and kept: the payments less the refunds.
        {QStringLiteral("totalCollected"), (totalCollected - totalRefunds).toWire()},
        {QStringLiteral("totalCash"), byForm.value(QStringLiteral("Cash")).toWire()},
        {QStringLiteral("totalCreditCard"), byForm.value(QStringLiteral("CreditCard")).toWire()},
        {QStringLiteral("totalCheck"), byForm.value(QStringLiteral("Check")).toWire()},
        {QStringLiteral("totalWireTransfer"),
         byForm.value(QStringLiteral("WireTransfer")).toWire()},
        {QStringLiteral("totalRefunds"), totalRefunds.toWire()},
        {QStringLiteral("refundCash"), refundedByForm.value(QStringLiteral("Cash")).toWire()},
        {QStringLiteral("refundCreditCard"),
         refundedByForm.value(QStringLiteral("CreditCard")).toWire()},
        {QStringLiteral("refundCheck"), refundedByForm.value(QStringLiteral("Check")).toWire()},
        {QStringLiteral("refundWireTransfer"),
         refundedByForm.value(QStringLiteral("WireTransfer")).toWire()},
        {QStringLiteral("newClients"), int(newClients.size())},
        {QStringLiteral("invoicesDone"), invoicesDone},
        {QStringLiteral("ordersDone"), ordersDone},
        {QStringLiteral("initialDate"), day(period.first)},
        {QStringLiteral("finalDate"), day(period.last)},
        {QStringLiteral("monthlySales"), monthlySales},
        {QStringLiteral("dashboardProducts"), products},
    };
}
} // namespace

void addDashboardRoutes(Resources r) {
    r.api.post("/Dashboard/GetStats", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        QJsonObject answer = figures(r.store, requestPeriod(body), {call.userId()}, call.origin());
        answer.insert(QStringLiteral("products"), QJsonArray());
        return Reply::json(answer);
    });

    r.api.post("/Dashboard/GetStatsAdmin", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        const Period period = requestPeriod(body);
        QJsonArray companyUsers;
        QHash<QString, QString> names;
        qint64 position = 0;
        for (const QJsonObject &user : r.store.rows(QStringLiteral("users"))) {
            const QString id = user.value(QLatin1String("id")).toString();
            names.insert(id, user.value(QLatin1String("name")).toString());
            companyUsers.append(QJsonObject{
                {QStringLiteral("id"), ++position},
                {QStringLiteral("userId"), id},
                {QStringLiteral("userName"), user.value(QLatin1String("userName"))},
                {QStringLiteral("name"), user.value(QLatin1String("name"))},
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
    });
}
