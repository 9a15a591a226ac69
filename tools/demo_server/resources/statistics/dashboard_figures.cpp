#include "resources/statistics/dashboard_figures.h"

#include "store/money.h"
#include "store/rows/document_row.h"
#include "store/rows/product_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QList>

#include <algorithm>

namespace statistics {
namespace {

constexpr int bestSellers = 5;
// The chart covers at most this many months, the last of the period.
constexpr int chartMonths = 24;

qint64 startOf(const QDate &day) {
    return day.startOfDay().toMSecsSinceEpoch();
}

QDate dayAt(const QVariant &moment) {
    return QDateTime::fromMSecsSinceEpoch(moment.toLongLong()).toLocalTime().date();
}

// The condition that keeps the rows (alias t) whose moment `column` falls in
// the period and, when there are any, whose user is one of `users`.
struct Within {
    QString where;
    QVariantList values;

    Within(const QString &column, const Period &period, const QSet<QString> &users)
        : where(QStringLiteral("t.%1 >= ? AND t.%1 < ?").arg(column))
        , values{startOf(period.first), startOf(period.last.addDays(1))} {
        if (users.isEmpty())
            return;
        QStringList marks;
        for (const QString &user : users) {
            marks.append(QStringLiteral("?"));
            values.append(user);
        }
        where += QStringLiteral(" AND t.user_id IN (%1)").arg(marks.join(QLatin1String(", ")));
    }
};

// The first day of each month the chart shows, oldest first.
QList<QDate> chartedMonths(const Period &period) {
    QList<QDate> months;
    if (period.first > period.last)
        return months;
    QDate month(period.last.year(), period.last.month(), 1);
    const QDate start(period.first.year(), period.first.month(), 1);
    while (month >= start && months.size() < chartMonths) {
        months.prepend(month);
        month = month.addMonths(-1);
    }
    return months;
}

// A product sold in the period: what of it was sold, less what came back,
// and the newest invoice that sold it, whose line names it as it was sold.
struct Sold {
    qint64 id = 0;
    double units = 0;
    Money sells;
    qint64 newestSeq = 0;
    ProductRow product;
};

struct Figures {
    Money totalInvoices;
    int invoicesDone = 0;
    QList<Money> monthly; // by charted month
    QHash<QString, Money> collected;
    QHash<QString, Money> refunded;
    Money totalOrders;
    int ordersDone = 0;
    int newClients = 0;
    QList<Sold> bestSelling;
};

// The invoices that count (not voided), in the period, by month of the chart;
// those before the chart's first month count in the totals alone.
void countInvoices(const Store &store, const Period &period, const QSet<QString> &users,
                   const QList<QDate> &months, Figures &figures) {
    const Within counted(QStringLiteral("dated_ms"), period, users);
    QStringList cases;
    QVariantList values;
    for (qsizetype i = months.size() - 1; i >= 0; --i) {
        cases.append(QStringLiteral("WHEN t.dated_ms >= ? THEN %1").arg(i));
        values.append(startOf(months.at(i)));
    }
    const QString month = cases.isEmpty()
                              ? QStringLiteral("-1")
                              : QStringLiteral("CASE %1 ELSE -1 END").arg(cases.join(u' '));
    figures.monthly = QList<Money>(months.size());
    const QList<QVariantList> rows = store.records(
        QStringLiteral("SELECT %1, CAST(SUM(COALESCE(t.total, 0)) AS BIGINT), COUNT(*) "
                       "FROM invoices t WHERE t.live = 1 AND %2 GROUP BY 1")
            .arg(month, counted.where),
        values + counted.values);
    for (const QVariantList &row : rows) {
        const Money total = Money::cents(row.at(1).toLongLong());
        figures.totalInvoices += total;
        figures.invoicesDone += row.at(2).toInt();
        const int index = row.at(0).toInt();
        if (index >= 0 && index < figures.monthly.size())
            figures.monthly[index] += total;
    }
}

// The amounts of `table` (payments or refunds) by type, of the documents
// (alias t) that `condition` and `within` keep, which they name in `column`.
QHash<QString, Money> paidByType(const Store &store, const QString &table, const QString &column,
                                 const QString &documents, const QString &condition,
                                 const Within &within) {
    QHash<QString, Money> paid;
    for (const QVariantList &row :
         store.records(QStringLiteral("SELECT p.payment_type, CAST(SUM(p.paid) AS BIGINT) "
                                      "FROM %1 p JOIN %2 t ON t.id = p.%3 WHERE %4%5 "
                                      "GROUP BY p.payment_type")
                           .arg(table, documents, column, condition, within.where),
                       within.values))
        paid[row.at(0).toString()] += Money::cents(row.at(1).toLongLong());
    return paid;
}

// Collections: the payments of the invoices counted, and the refunds of the
// period's credit notes (voided ones too: their money went back all the same).
void countCollections(const Store &store, const Period &period, const QSet<QString> &users,
                      Figures &figures) {
    figures.collected = paidByType(store, QStringLiteral("payments"), QStringLiteral("invoice_id"),
                                   QStringLiteral("invoices"), QStringLiteral("t.live = 1 AND "),
                                   Within(QStringLiteral("dated_ms"), period, users));
    figures.refunded = paidByType(store, QStringLiteral("refunds"),
                                  QStringLiteral("credit_note_id"), QStringLiteral("creditNotes"),
                                  QString(), Within(QStringLiteral("created_ms"), period, users));
}

void countOrders(const Store &store, const Period &period, const QSet<QString> &users,
                 Figures &figures) {
    const Within orders(QStringLiteral("created_ms"), period, users);
    const QList<QVariantList> rows =
        store.records(QStringLiteral("SELECT CAST(COALESCE(SUM(t.total), 0) AS BIGINT), COUNT(*) "
                                     "FROM orders t WHERE t.live = 1 AND %1")
                          .arg(orders.where),
                      orders.values);
    if (rows.isEmpty())
        return;
    figures.totalOrders = Money::cents(rows.first().at(0).toLongLong());
    figures.ordersDone = rows.first().at(1).toInt();
}

// New clients: those whose first invoice (of anyone's) fell on the day of
// their first invoice counted.
void countNewClients(const Store &store, const Period &period, const QSet<QString> &users,
                     Figures &figures) {
    const Within counted(QStringLiteral("dated_ms"), period, users);
    const QList<QVariantList> rows = store.records(
        QStringLiteral("SELECT c.first_ms, (SELECT MIN(a.dated_ms) FROM invoices a "
                       "WHERE a.client_id = c.client_id AND a.live = 1 AND a.dated_ms IS NOT NULL) "
                       "FROM (SELECT t.client_id AS client_id, MIN(t.dated_ms) AS first_ms "
                       "FROM invoices t WHERE t.live = 1 AND %1 GROUP BY t.client_id) c")
            .arg(counted.where),
        counted.values);
    for (const QVariantList &row : rows) {
        if (!row.at(1).isNull() && dayAt(row.at(0)) == dayAt(row.at(1)))
            ++figures.newClients;
    }
}

// The units and amounts of the lines of `table`'s documents that count, in
// the period, by the users, by product.
QList<QVariantList> linesBySale(const Store &store, const QString &table, const Period &period,
                                const QSet<QString> &users) {
    const Within within(QStringLiteral("moment_ms"), period, users);
    return store.records(
        QStringLiteral("SELECT t.product_id, SUM(t.quantity), CAST(SUM(t.total) AS BIGINT), "
                       "MAX(t.seq) FROM document_lines t WHERE t.tbl = ? AND t.live = 1 AND %1 "
                       "GROUP BY t.product_id")
            .arg(within.where),
        QVariantList{table} + within.values);
}

// The product as the newest invoice that sold it names it.
ProductRow soldAs(const Store &store, const Sold &sold) {
    const QList<QJsonObject> invoice = store.select(
        QStringLiteral("SELECT t.body FROM invoices t WHERE t.seq = ?"), {sold.newestSeq});
    ProductRow product;
    if (invoice.isEmpty())
        return product;
    for (const QJsonValue &value : DocumentRow(invoice.first()).products()) {
        const DocumentLineRow line = value.toObject();
        if (line.productId() == sold.id)
            product = line.product();
    }
    return product;
}

// The best-selling products, by amount sold and then code; a product given
// back whole sold nothing.
void rankProducts(const Store &store, const Period &period, const QSet<QString> &users,
                  Figures &figures) {
    QHash<qint64, Sold> sold;
    for (const QVariantList &row : linesBySale(store, QStringLiteral("invoices"), period, users)) {
        Sold &entry = sold[row.at(0).toLongLong()];
        entry.id = row.at(0).toLongLong();
        entry.units = row.at(1).toDouble();
        entry.sells = Money::cents(row.at(2).toLongLong());
        entry.newestSeq = row.at(3).toLongLong();
    }
    for (const QVariantList &row :
         linesBySale(store, QStringLiteral("creditNotes"), period, users)) {
        const auto entry = sold.find(row.at(0).toLongLong());
        if (entry == sold.end())
            continue;
        entry->units -= row.at(1).toDouble();
        entry->sells -= Money::cents(row.at(2).toLongLong());
    }
    QList<Sold> ranked;
    for (const Sold &entry : std::as_const(sold)) {
        if (entry.units > 0)
            ranked.append(entry);
    }
    const auto bySells = [](const Sold &a, const Sold &b) { return a.sells > b.sells; };
    std::sort(ranked.begin(), ranked.end(), bySells);
    // Only those that can be among the first (ties with the last included)
    // need their code, which their invoice holds.
    if (ranked.size() > bestSellers) {
        const Money least = ranked.at(bestSellers - 1).sells;
        ranked.erase(std::find_if(ranked.begin() + bestSellers, ranked.end(),
                                  [least](const Sold &entry) { return entry.sells < least; }),
                     ranked.end());
    }
    for (Sold &entry : ranked)
        entry.product = soldAs(store, entry);
    std::sort(ranked.begin(), ranked.end(), [](const Sold &a, const Sold &b) {
        if (a.sells != b.sells)
            return a.sells > b.sells;
        return a.product.code() < b.product.code();
    });
    figures.bestSelling = ranked.mid(0, bestSellers);
}

QJsonArray monthlySales(const QList<QDate> &months, const Figures &figures) {
    QJsonArray sales;
    for (qsizetype i = 0; i < months.size(); ++i)
        sales.append(QJsonObject{{QStringLiteral("month"), months.at(i).month()},
                                 {QStringLiteral("income"), figures.monthly.at(i).toWire()}});
    return sales;
}

QJsonArray bestSelling(const Figures &figures, const QString &origin) {
    QJsonArray products;
    for (const Sold &entry : figures.bestSelling) {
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

Money sumOf(const QHash<QString, Money> &amounts) {
    Money sum;
    for (const Money &amount : amounts)
        sum += amount;
    return sum;
}

} // namespace

QJsonObject dashboardFigures(const Store &store, const Period &period, const QSet<QString> &users,
                             const QString &origin) {
    const QList<QDate> months = chartedMonths(period);
    Figures figures;
    countInvoices(store, period, users, months, figures);
    countCollections(store, period, users, figures);
    countOrders(store, period, users, figures);
    countNewClients(store, period, users, figures);
    rankProducts(store, period, users, figures);
    const auto day = [](const QDate &date) {
        return QDateTime(date, QTime(0, 0)).toString(Qt::ISODate);
    };
    const auto paid = [&figures](const char *type) {
        return figures.collected.value(QLatin1String(type)).toWire();
    };
    const auto refunded = [&figures](const char *type) {
        return figures.refunded.value(QLatin1String(type)).toWire();
    };
    const Money totalRefunds = sumOf(figures.refunded);
    return {
        {QStringLiteral("totalInvoices"), figures.totalInvoices.toWire()},
        {QStringLiteral("totalOrders"), figures.totalOrders.toWire()},
        // What was collected and kept: the payments less the refunds.
        {QStringLiteral("totalCollected"), (sumOf(figures.collected) - totalRefunds).toWire()},
        {QStringLiteral("totalCash"), paid("Cash")},
        {QStringLiteral("totalCreditCard"), paid("CreditCard")},
        {QStringLiteral("totalCheck"), paid("Check")},
        {QStringLiteral("totalWireTransfer"), paid("WireTransfer")},
        {QStringLiteral("totalRefunds"), totalRefunds.toWire()},
        {QStringLiteral("refundCash"), refunded("Cash")},
        {QStringLiteral("refundCreditCard"), refunded("CreditCard")},
        {QStringLiteral("refundCheck"), refunded("Check")},
        {QStringLiteral("refundWireTransfer"), refunded("WireTransfer")},
        {QStringLiteral("newClients"), figures.newClients},
        {QStringLiteral("invoicesDone"), figures.invoicesDone},
        {QStringLiteral("ordersDone"), figures.ordersDone},
        {QStringLiteral("initialDate"), day(period.first)},
        {QStringLiteral("finalDate"), day(period.last)},
        {QStringLiteral("monthlySales"), monthlySales(months, figures)},
        {QStringLiteral("dashboardProducts"), bestSelling(figures, origin)},
    };
}

} // namespace statistics
