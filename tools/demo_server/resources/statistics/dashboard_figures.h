#pragma once

#include <QDate>
#include <QJsonObject>
#include <QSet>
#include <QString>

class Store;

namespace statistics {

// The days a dashboard's figures cover, both included, on the shop's clock.
struct Period {
    QDate first;
    QDate last;
};

// The figures of the documents of `users` (every user when none) in `period`:
// the invoices (a voided one sold nothing), what their payments collected and
// the refunds of the period's credit notes gave back, the orders (a
// cancelled one ordered nothing), the clients whose first invoice falls in
// the period, the sales by month and the best-selling products, less what
// the credit notes returned. The database sums them (whole cents) through
// the indexes the stored rows keep beside them; the pictures of the products
// are addressed from `origin`.
QJsonObject dashboardFigures(const Store &store, const Period &period, const QSet<QString> &users,
                             const QString &origin);

} // namespace statistics
