#include "sample_orders.h"

#include "sample_answers.h"
#include "sample_documents.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace SampleOrders {

namespace {
QJsonValue asJson(const QByteArray &text) {
    return QJsonDocument::fromJson("[" + text + "]").array().first();
}
} // namespace

OrderModel row(qint64 id, const QString &number, const QString &state, bool sendToERP,
               std::optional<QString> errorErp) {
    OrderModel order = SampleAnswers::decoded<OrderModel>(
        QJsonDocument(SampleDocuments::orderRow()).toJson(QJsonDocument::Compact));
    order.order.id = id;
    order.order.orderNumber = number;
    order.order.state = state;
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
        QJsonObject header = json.value("order").toObject();
        header.insert("id", order.order.id);
        header.insert("orderNumber", order.order.orderNumber);
        header.insert("state", order.order.state);
        header.insert("total", order.order.total);
        json.insert("order", header);
        json.insert("clientName", order.clientName);
        json.insert("clientRuc", order.clientRuc);
        json.insert("sendToERP", order.sendToERP);
        json.insert("errorErp", order.errorErp ? QJsonValue(*order.errorErp) : QJsonValue());
        list.append(json);
    }
    const QJsonObject body{{"orders", list}, {"metadata", asJson(Json::encode(metadata))}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace SampleOrders
