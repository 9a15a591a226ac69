#pragma once

#include "domain/models/orders/order_model.h"
#include "domain/models/pagination/pagination_metadata_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Orders as the orders page and its state holder meet them, and the server's
// answers that carry them.
namespace SampleOrders {

// A row of the order list; the rest of the row is SampleDocuments::orderRow's.
OrderModel row(qint64 id, const QString &number, const QString &state, bool sendToERP = false,
               std::optional<QString> errorErp = std::nullopt);
// Three rows: an "Active" one, a "Created" one and a "Completed" one, all
// offered for the ERP, the last with a refusal.
QList<OrderModel> rows();

// {"orders": [...], "metadata": {...}}
QByteArray page(const QList<OrderModel> &orders, const PaginationMetadataModel &metadata);

} // namespace SampleOrders
