// Orders: the paged list and the search for invoicing, one order, creation,
// update, cancellation and the passing on to the ERP.
#include "resources/orders/orders_routes.h"

#include "contract/api_operations.h"
#include "contract/orders/orders_api.h"
#include "http/refusal.h"
#include "resources/documents/document_numbers.h"
#include "resources/documents/sent_lines.h"
#include "resources/orders/order_pricing.h"
#include "resources/orders/order_records.h"
#include "resources/orders/order_states.h"
#include "resources/shared/list_page.h"
#include "resources/shared/sql_list.h"
#include "store/request_keys.h"
#include "store/rows/order_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {
const QString ordersTable = QStringLiteral("orders");

QString nextOrderNumber(const Store &store, const QString &userId) {
    return nextDocumentNumber(store, ordersTable, QStringLiteral("orderNumber"), userId);
}

qint64 nextLineId(const Store &store) {
    return store.highestLink(ordersTable, QStringLiteral("lines.id")) + 1;
}

std::optional<qint64> sellerOf(const Store &store, const std::optional<qint64> &id) {
    if (!id || *id == 0)
        return std::nullopt;
    store.row(QStringLiteral("sellers"), *id);
    return id;
}

// The client, sellers and lines of a new or an edited order (`Sent`), priced.
// A product already on the order keeps the units the kitchen delivered and the
// taxes it was priced with, and the order keeps its client's discount while it
// keeps its client: an order is not priced anew by a change of the catalogue.
template <typename Sent> void fill(QJsonObject &order, const Store &store, const Sent &sent) {
    const qint64 clientId = sent.clientId;
    const QJsonObject &client = store.row(QStringLiteral("clients"), clientId);
    const auto sellerId = sellerOf(store, sent.sellerId);
    const auto secondSellerId = sellerOf(store, sent.secondSellerId);
    if (sent.products.isEmpty())
        throw Refusal::badInput(QStringLiteral("An order needs at least one product."));

    const OrderPricing pricing(store);
    const QJsonArray previous = OrderRow(pricing.withKeptTaxes(order)).lines();
    qint64 lineId = nextLineId(store);
    QJsonArray lines;
    for (const OrderProductRequest &product : sent.products) {
        const SentLine line = SentLine::of(product);
        qint64 delivered = 0;
        std::optional<QJsonArray> keptTaxes;
        for (const QJsonValue &value : previous) {
            const OrderLineRow old = value.toObject();
            if (old.productId() == line.productId) {
                delivered = old.deliveredCounter();
                keptTaxes = old.taxes();
            }
        }
        delivered = std::min(delivered, OrderLineRow::wholeUnits(line.quantity));
        lines.append(pricing.line(lineId++, line.productId, line.quantity, line.price,
                                  line.discount, delivered, keptTaxes));
    }
    const bool sameClient = OrderRow(order).clientId() == clientId;
    const double discount =
        sameClient ? pricing.clientDiscountOf(order) : OrderPricing::discountOf(client);
    order.insert(QStringLiteral("clientId"), clientId);
    order.insert(QStringLiteral("sellerId"), sellerId ? QJsonValue(*sellerId) : QJsonValue::Null);
    order.insert(QStringLiteral("secondSellerId"),
                 secondSellerId ? QJsonValue(*secondSellerId) : QJsonValue::Null);
    order.insert(QStringLiteral("comment"),
                 sent.comment.isEmpty() ? QJsonValue::Null : QJsonValue(sent.comment));
    order.insert(QStringLiteral("lines"), lines);
    OrderPricing::total(order, discount);
}

// The order list shows the client's name and identification as they are now
// (each order keeps a copy, see TableShape::Copied), and finds an order by
// them, its number and its state (joined in search_f).
const SqlList ordersList{
    .from = QStringLiteral("orders t"),
    .searched = {QStringLiteral("t.search_f")},
    .textIndex = QStringLiteral("orders_text"),
    .searchParts = QStringLiteral("orders_search_parts"),
    .sorts = {{QStringLiteral("order.ordernumber"), QStringLiteral("t.number_f")},
              {QStringLiteral("clientname"), QStringLiteral("t.client_name_f")},
              {QStringLiteral("clientruc"), QStringLiteral("t.client_ruc_f")},
              {QStringLiteral("clientid"), QStringLiteral("t.client_id")},
              {QStringLiteral("order.createdat"), QStringLiteral("t.created_at")},
              {QStringLiteral("order.total"), QStringLiteral("t.total")},
              {QStringLiteral("order.state"), QStringLiteral("t.state_f")},
              {QStringLiteral("order.id"), QStringLiteral("t.id")}},
    .newestFirst = true,
};

qint64 newOrder(const Resources &r, const Call &call, const CreateOrderRequest &request) {
    QJsonObject order{
        {QStringLiteral("orderNumber"), nextOrderNumber(r.store, call.userId())},
        {QStringLiteral("userId"), call.userId()},
        {QStringLiteral("state"), OrderStates::active},
        {QStringLiteral("createdAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("sendToERP"), true},
        {QStringLiteral("errorErp"), QJsonValue::Null},
    };
    fill(order, r.store, request);
    const qint64 id = r.store.insert(ordersTable, order);
    // The printed order is named after the user's last order number.
    if (auto user = r.store.findUser(call.userId())) {
        user->insert(QStringLiteral("orderNumber"), OrderRow(order).value("orderNumber"));
        r.store.replace(QStringLiteral("users"), *user);
    }
    return id;
}

Reply page(const Store &store, const Call &call, bool onlyOpen) {
    const OrderRecords records(store);
    const auto build = [&records](const QJsonObject &order) { return records.row(order); };
    const PageQuery query = PageQuery::read(call.query());
    const QString key = QStringLiteral("orders");
    const QString address = QStringLiteral("/api/v1/orders");
    QList<SqlList::Filter> filters;
    if (onlyOpen)
        filters.append({QStringLiteral("t.open = 1"), {}});
    if (const auto window = ordersList.window(store, query, filters))
        return Reply::json(ListPage::paged(key, ListPage::builtArray(window->rows, build), query,
                                           address, window->total, window->page));
    // A sort the database does not keep: every row, sorted here.
    QList<QJsonObject> rows;
    for (const QJsonObject &order :
         onlyOpen ? store.where(ordersTable, QStringLiteral("open"), 1) : store.rows(ordersTable))
        rows.append(records.row(order));
    std::reverse(rows.begin(), rows.end());
    return Reply::json(
        ListPage::answer(key, rows, query, address,
                         {QStringLiteral("order.orderNumber"), QStringLiteral("clientName"),
                          QStringLiteral("clientRuc"), QStringLiteral("order.state")}));
}
} // namespace

namespace orders {

Reply list(const Resources &r, const Call &call) {
    return page(r.store, call, false);
}

// The orders that may still be invoiced.
Reply invoiceSearch(const Resources &r, const Call &call) {
    return page(r.store, call, true);
}

Reply one(const Resources &r, const Call &call) {
    return Reply::json(OrderRecords(r.store).edit(r.store.row(ordersTable, call.pathId())));
}

// A new order is open ("Active": it can be edited, cancelled and served)
// whatever state the request names. The answer is its identifier; a request
// sent again with its key gets the same one (RequestKeys).
qint64 create(const Resources &r, const Call &call, const CreateOrderRequest &request) {
    return RequestKeys::once(r.store, call, QStringLiteral("orders/create"),
                             [&r, &call, &request] { return newOrder(r, call, request); });
}

void update(const Resources &r, const Call &call, const UpdateOrderRequest &request) {
    QJsonObject order = r.store.row(ordersTable, request.id);
    if (!OrderRecords::isOpen(order))
        throw Refusal::badInput(QStringLiteral("Order %1 is %2 and can no longer be changed.")
                                    .arg(OrderRow(order).orderNumber(), OrderRow(order).state()));
    fill(order, r.store, request);
    OrderStates::update(order, request.state, call.granted());
    r.store.replace(ordersTable, order);
}

// Cancelling keeps the order, in the state "Cancelled".
void cancel(const Resources &r, const Call &, const DeleteOrderRequest &request) {
    QJsonObject order = r.store.row(ordersTable, request.id);
    if (!OrderRecords::isOpen(order))
        throw Refusal::badInput(QStringLiteral("Only an open order can be cancelled."));
    order.insert(QStringLiteral("state"), OrderStates::cancelled);
    r.store.replace(ordersTable, order);
}

// This server has no ERP: passing an order on marks it as passed.
void send(const Resources &r, const Call &, const PathId &order) {
    QJsonObject stored = r.store.row(ordersTable, order.id);
    stored.insert(QStringLiteral("sendToERP"), false);
    stored.insert(QStringLiteral("errorErp"), QJsonValue::Null);
    r.store.replace(ordersTable, stored);
}

void sendAll(const Resources &r, const Call &) {
    for (QJsonObject order : r.store.rows(ordersTable)) {
        const OrderRow stored = order;
        if (stored.state() != QLatin1String("Completed") &&
            (stored.flag("sendToERP") || !stored.value("errorErp").isNull())) {
            order.insert(QStringLiteral("sendToERP"), false);
            order.insert(QStringLiteral("errorErp"), QJsonValue::Null);
            r.store.replace(ordersTable, order);
        }
    }
}

} // namespace orders

void addOrdersRoutes(Routes &routes) {
    routes.add(api("GET /orders"), orders::list);
    routes.add(api("GET /orders/invoiceSearch"), orders::invoiceSearch);
    routes.add(api("GET /orders/order/{id}"), orders::one);
    routes.add(OrdersApi::create, orders::create);
    routes.add(OrdersApi::update, orders::update);
    routes.add(OrdersApi::remove, orders::cancel);
    routes.add(OrdersApi::sendToErp, orders::send);
    routes.add(OrdersApi::sendAllToErp, orders::sendAll);
}
