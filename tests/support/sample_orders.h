#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "contract/shared/pagination_metadata_model.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/orders/order_model.h"
#include "records/orders/order_product_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Orders as the orders page, the order view and the order editors meet them: rows
// of the order list, a small catalogue, a client with two sellers, price ranges,
// and the server's answers that carry them.
namespace SampleOrders {

// A row of the order list; the rest of the row is SampleDocuments::orderRow's.
OrderModel row(qint64 id, const QString &number, const QString &state, bool sendToERP = false,
               std::optional<QString> errorErp = std::nullopt);
// Three rows: an "Active" one, a "Created" one and a "Completed" one, all
// offered for the ERP, the last with a refusal.
QList<OrderModel> rows();

// {"orders": [...], "metadata": {...}}
QByteArray page(const QList<OrderModel> &orders, const PaginationMetadataModel &metadata);

// Products of warehouse 2: 1 bread at 1.50, 2 milk at 0.90 and 3 cheese at 4.00.
ProductModel product(int id);
// Bread sells at 1.20 with 5 % off from 1 to 5 units and at 1.00 with 10 % off
// from 6 to 10.
QList<ProductPricesListModel> breadRanges();
SellerModel seller(int id, const QString &name);
// Lucía, client 31, with Ana (7) as her seller and Pedro (8) as her second one.
ClientModel lucia();

// "name×quantity" per line of an editor's model, in order.
template <typename Model> QStringList linesOf(const Model &model) {
    QStringList lines;
    for (const OrderProductModel &line : model.products)
        lines << QStringLiteral("%1×%2").arg(line.product.name).arg(line.quantity);
    return lines;
}

// An order as the server sends it for editing.
struct EditAnswer {
    qint64 id = 57;
    ClientModel client{};
    QList<OrderProductModel> lines{};
    QString numberOrder = QStringLiteral("001-001-000000057");
    QDateTime orderDate = QDateTime(QDate(2026, 3, 5), QTime(12, 0));
    QString state = QStringLiteral("Active");
    std::optional<QString> comment = QStringLiteral("Sin cebolla");
    std::optional<SellerModel> seller{};
    std::optional<SellerModel> secondSeller{};
    std::optional<QList<ProductPricesListModel>> pricesList{};
};

QByteArray editAnswer(const EditAnswer &order);

// A line as the server stores it: `quantity` units at `price` with `percent`
// off, its total computed from them.
OrderProductModel storedLine(const ProductModel &product, double quantity, double price,
                             double percent);

} // namespace SampleOrders
