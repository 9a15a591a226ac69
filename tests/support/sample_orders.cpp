/*
 * Supplies order data in two forms: models that tests compare or pass on, and the JSON bytes a
 * server would answer with. The list side runs from row() through rows() to page(), which writes
 * models back over a template row. The editing side combines product(), storedLine(), lucia() and
 * breadRanges() in an EditAnswer, which editAnswer() encodes member by member. The functions share
 * no changing state, so they can be called in any order.
 */
#include "sample_orders.h"

#include "sample_answers.h"
#include "sample_documents.h"

#include "platform/json/json_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

namespace SampleOrders {

OrderModel row(qint64 id, const QString &number, const QString &state, bool sendToERP,
               std::optional<QString> errorErp) {
    // The template goes through JSON text and the decoder, so the members not set below hold what
    // decoding gave them.
    OrderModel order = SampleAnswers::decoded<OrderModel>(
        QJsonDocument(SampleDocuments::orderRow()).toJson(QJsonDocument::Compact));
    order.order.id = id;
    order.order.orderNumber = number;
    order.order.state = state;
    // The client's name follows the order's id: row 21 belongs to "Cliente 21".
    order.clientName = QStringLiteral("Cliente %1").arg(id);
    order.sendToERP = sendToERP;
    order.errorErp = std::move(errorErp);
    return order;
}

QList<OrderModel> rows() {
    return {row(21, "001-000021", "Active", true), row(22, "001-000022", "Created", true),
            row(23, "001-000023", "Completed", true, QStringLiteral("Sin conexión"))};
}

QByteArray page(const QList<OrderModel> &orders, const PaginationMetadataModel &metadata) {
    QJsonArray list;
    for (const OrderModel &order : orders) {
        // The order records are read only; write the row as the server would.
        QJsonObject json = SampleDocuments::orderRow();
        // toObject() gives a copy, so the changed header has to be inserted again below. Only the
        // members written in this loop come from the model; a change to another field of the order
        // does not reach the answer.
        QJsonObject header = json.value("order").toObject();
        header.insert("id", order.order.id);
        header.insert("orderNumber", order.order.orderNumber);
        header.insert("state", order.order.state);
        header.insert("total", order.order.total);
        json.insert("order", header);
        json.insert("clientName", order.clientName);
        json.insert("clientRuc", order.clientRuc);
        json.insert("sendToERP", order.sendToERP);
        // An order without a refusal carries the key with null instead of leaving it out.
        json.insert("errorErp", order.errorErp ? QJsonValue(*order.errorErp) : QJsonValue());
        list.append(json);
    }
    return SampleAnswers::page("orders", list, metadata);
}

ProductModel product(int id) {
    // An id outside the catalogue yields a default pair: product(9) has code "P9", an empty name
    // and price 0, but still a stock of 100.
    static const QMap<int, std::pair<QString, double>> catalog{
        {1, {"Pan", 1.5}}, {2, {"Leche", 0.9}}, {3, {"Queso", 4.0}}};
    return ProductModel{.id = id,
                        .code = QStringLiteral("P%1").arg(id),
                        .name = catalog.value(id).first,
                        .price = catalog.value(id).second,
                        .stock = 100,
                        .warehouseId = 2};
}

// The ranges adjoin without overlapping: 5 units fall in the first, 6 in the second and 11 in
// neither.
QList<ProductPricesListModel> breadRanges() {
    return {{.id = 1,
             .warehouseId = 2,
             .productId = 1,
             .price = 1.2,
             .discount = 5,
             .initialRange = 1,
             .finalRange = 5},
            {.id = 2,
             .warehouseId = 2,
             .productId = 1,
             .price = 1.0,
             .discount = 10,
             .initialRange = 6,
             .finalRange = 10}};
}

SellerModel seller(int id, const QString &name) {
    return {.id = id, .name = name, .sellerKey = QStringLiteral("S%1").arg(id)};
}

// Each seller id is repeated inside the nested seller, so change both together.
ClientModel lucia() {
    return {.id = 31,
            .ruc = "1710034065",
            .name = "Lucía Cevallos",
            .sellerId = 7,
            .seller = seller(7, "Ana"),
            .secondSellerId = 8,
            .secondSeller = seller(8, "Pedro")};
}

QByteArray editAnswer(const EditAnswer &order) {
    // Expects a value that is already JSON text and a key that needs no escaping: "id" and 57 give
    // "id":57.
    const auto member = [](const char *key, const QByteArray &value) {
        return '"' + QByteArray(key) + "\":" + value;
    };
    const QList<QByteArray> members{
        member("id", QByteArray::number(order.id)),
        member("client", Json::encode(order.client)),
        member("products", Json::encode(order.lines)),
        member("numberOrder", Json::encode(order.numberOrder)),
        member("orderDate", Json::encode(order.orderDate)),
        member("state", Json::encode(order.state)),
        member("comment", Json::encode(order.comment)),
        member("seller", Json::encode(order.seller)),
        member("secondSeller", Json::encode(order.secondSeller)),
        member("pdfFile", "null"),
        member("fileName", "null"),
        member("pricesList", Json::encode(order.pricesList)),
        member("searchClientRuc", "null"),
    };
    QByteArray json = "{";
    // The text starts as a lone brace of size 1, so the first member gets no comma and each later
    // one does.
    for (const QByteArray &each : members)
        json += (json.size() > 1 ? "," : "") + each;
    return json + '}';
}

// The percentage is on a scale of 100: 2 units at 1.50 with 10 off total 2 × 1.50 × 0.9 = 2.70.
OrderProductModel storedLine(const ProductModel &product, double quantity, double price,
                             double percent) {
    OrderProductModel line{.product = product,
                           .quantity = quantity,
                           .price = price,
                           .discount = percent,
                           .total = quantity * price * (1 - percent / 100),
                           .discountPercent = percent};
    // The line's own copy of the product takes the agreed price and discount too, replacing the
    // catalogue's; the caller's product stays as it was.
    line.product.price = price;
    line.product.discount = percent;
    return line;
}

} // namespace SampleOrders
