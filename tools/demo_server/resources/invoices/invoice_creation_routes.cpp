// Invoices made on the new-invoice page: the invoice prepared from one or
// several open orders, and the payments, the first of which creates the
// invoice (and closes the orders it was made from) while later ones add to it.
#include "contract/shared/limits.h"
#include "http/refusal.h"
#include "resources/documents/document_numbers.h"
#include "resources/documents/sent_lines.h"
#include "resources/drawer/drawer_day.h"
#include "resources/invoices/invoices_routes.h"
#include "resources/orders/order_pricing.h"
#include "resources/orders/order_records.h"
#include "resources/payments/payment_types.h"
#include "resources/payments/voucher_pictures.h"
#include "resources/shared/records.h"
#include "store/request_keys.h"
#include "store/rows/document_row.h"
#include "store/rows/order_row.h"
#include "store/rows/payment_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");
const QString ordersTable = QStringLiteral("orders");
const QString usersTable = QStringLiteral("users");
const QString completedState = QStringLiteral("Completed");
const QString createdState = QStringLiteral("Created");

QString nextInvoiceNumber(const Store &store, const QString &userId) {
    return nextDocumentNumber(store, invoicesTable, QStringLiteral("invoiceNumber"), userId);
}

// The invoice prepared from `ids`: the first order's client, sellers, state
// and comment, the lines of every order in turn, their numbers and their
// price ranges. Every order must still be open and of the same client.
QJsonObject prepared(const Store &store, const QList<qint64> &ids) {
    if (ids.isEmpty())
        throw Refusal::badInput(QStringLiteral("Choose at least one order."));
    const OrderRecords records(store);
    QJsonObject first;
    QJsonArray products;
    QJsonArray numbers;
    QJsonArray orderIds;
    QList<qint64> productIds;
    for (qint64 id : ids) {
        const OrderRow order = store.row(ordersTable, id);
        const QString number = order.orderNumber();
        if (!OrderRecords::isOpen(order))
            throw Refusal::badInput(
                QStringLiteral("Order %1 can no longer be invoiced.").arg(number));
        const QJsonObject edit = records.edit(order, OrderRecords::Taxes::Current);
        if (first.isEmpty())
            first = edit;
        else if (edit.value(QLatin1String("client")) != first.value(QLatin1String("client")))
            throw Refusal::badInput(QStringLiteral("The orders belong to different clients."));
        for (const QJsonValue &line : edit.value(QLatin1String("products")).toArray()) {
            products.append(line);
            productIds.append(DocumentLineRow(line.toObject()).productId());
        }
        // An invoice takes as many lines as a request may send.
        if (products.size() > Limits::maxListItems)
            throw Refusal::badInput(
                QStringLiteral(
                    "The orders hold more than %1 lines together; invoice them in parts.")
                    .arg(Limits::maxListItems));
        numbers.append(number);
        orderIds.append(id);
    }
    QJsonArray sellers;
    for (const char *key : {"seller", "secondSeller"}) {
        if (first.value(QLatin1String(key)).isObject())
            sellers.append(first.value(QLatin1String(key)));
    }
    return {
        {QStringLiteral("id"), ids.first()},
        {QStringLiteral("client"), first.value(QLatin1String("client"))},
        {QStringLiteral("products"), products},
        {QStringLiteral("state"), first.value(QLatin1String("state"))},
        {QStringLiteral("comment"), first.value(QLatin1String("comment"))},
        {QStringLiteral("sellers"), sellers},
        {QStringLiteral("orderNumbers"), numbers},
        {QStringLiteral("invoiceHeaderId"), QJsonValue::Null},
        {QStringLiteral("pdfFile"), QJsonValue::Null},
        {QStringLiteral("fileName"), QJsonValue::Null},
        {QStringLiteral("pricesList"), Records(store).priceRowsOf(productIds)},
        {QStringLiteral("orderIds"), orderIds},
        {QStringLiteral("searchClientRuc"), QJsonValue::Null},
    };
}

// The orders an invoice is made from ("orderIds"): each named once, open and
// of the invoice's own client, so that an invoice closes no one else's orders.
QList<qint64> ordersOf(const Store &store, const Fields &body, qint64 clientId) {
    QList<qint64> ids;
    for (const QJsonValue &value : body.list("orderIds")) {
        if (!value.isDouble() || value.toDouble() != double(value.toInteger()))
            throw Refusal::badInput(QStringLiteral("\"orderIds\" must be order identifiers."));
        const qint64 id = value.toInteger();
        const OrderRow order = store.row(ordersTable, id);
        const QString number = order.orderNumber();
        if (ids.contains(id))
            throw Refusal::badInput(QStringLiteral("Order %1 is named twice.").arg(number));
        if (!OrderRecords::isOpen(order))
            throw Refusal::badInput(
                QStringLiteral("Order %1 can no longer be invoiced.").arg(number));
        if (order.clientId() != clientId)
            throw Refusal::badInput(QStringLiteral("Order %1 is another client's.").arg(number));
        ids.append(id);
    }
    return ids;
}

// An invoice made from orders bills every line its orders keep, as the
// invoice editor shows it: the same product and units at the price and
// discount the order was priced at (a line whose product is gone is not
// shown). It may bill further lines; an order's line left out or changed
// would close the order without billing it.
void refuseUnbilledOrderLines(const Store &store, const QList<qint64> &orderIds,
                              const QList<Fields> &products) {
    const auto same = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    QList<SentLine> sent;
    for (const Fields &product : products)
        sent.append(SentLine::read(product));
    for (qint64 id : orderIds) {
        const OrderRow order = store.row(ordersTable, id);
        for (const QJsonValue &value : order.lines()) {
            const OrderLineRow line = value.toObject();
            if (!store.find(QStringLiteral("products"), line.productId()))
                continue;
            const auto billed = std::find_if(sent.begin(), sent.end(), [&](const SentLine &s) {
                return s.productId == line.productId() && same(s.quantity, line.quantity()) &&
                       same(s.price, line.price()) && same(s.discount, line.discountPercent());
            });
            if (billed == sent.end())
                throw Refusal::badInput(
                    QStringLiteral("Order %1 keeps %2 of product %3 at %4 less %5 %; an invoice "
                                   "made from it bills that line as it is.")
                        .arg(order.orderNumber())
                        .arg(line.quantity())
                        .arg(line.productId())
                        .arg(line.price())
                        .arg(line.discountPercent()));
            sent.erase(billed);
        }
    }
}

// The invoice of a first payment, priced by the server from the lines sent,
// in the shape the invoice view and list read.
QJsonObject newInvoice(Store &store, const Fields &body, const QString &userId) {
    const Records records(store);
    const qint64 clientId = body.integer("clientId");
    const QJsonObject &client = store.row(QStringLiteral("clients"), clientId);
    const QList<Fields> products = body.objects("products");
    const SentLines lines = SentLines::priced(
        store, clientId, products, QStringLiteral("An invoice needs at least one product."));

    const QList<qint64> orderIds = ordersOf(store, body, clientId);
    refuseUnbilledOrderLines(store, orderIds, products);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    QJsonArray ids;
    for (qint64 id : orderIds)
        ids.append(id);
    QJsonObject invoice{
        {QStringLiteral("client"), records.client(client)},
        {QStringLiteral("products"), lines.shown},
        {QStringLiteral("invoiceNumber"), nextInvoiceNumber(store, userId)},
        {QStringLiteral("invoiceDate"), now},
        {QStringLiteral("state"), createdState},
        {QStringLiteral("comment"), Records::orNull(body.optionalText("comment"))},
        {QStringLiteral("seller"), sentSeller(store, body.optionalInteger("sellerId"))},
        {QStringLiteral("secondSeller"), sentSeller(store, body.optionalInteger("secondSellerId"))},
        {QStringLiteral("pdfFile"), QJsonValue::Null},
        {QStringLiteral("fileName"), QJsonValue::Null},
        {QStringLiteral("pricesList"), QJsonValue::Null},
        {QStringLiteral("clientId"), clientId},
        {QStringLiteral("lines"), lines.lines},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("createdAt"), now},
        {QStringLiteral("sendToERP"), true},
        {QStringLiteral("sendToSRI"), true},
        {QStringLiteral("authorizedSRI"), false},
        {QStringLiteral("errorSRI"), false},
        {QStringLiteral("errorErp"), QJsonValue::Null},
        {QStringLiteral("orderIds"), ids},
    };
    lines.figures.storeIn(invoice);
    return invoice;
}

// What the payments of `invoiceId` paid, up to the payment `upTo` when one is named.
Money paidOn(const Store &store, qint64 invoiceId, std::optional<qint64> upTo = std::nullopt) {
    Money paid;
    for (const PaymentRow payment :
         store.linked(paymentsTable, QStringLiteral("invoiceHeaderId"), invoiceId)) {
        if (!upTo || payment.id() <= *upTo)
            paid += payment.valuePaid();
    }
    return paid;
}

// The orders an invoice was made from are closed by it: never invoiced twice.
void closeOrders(Store &store, const QJsonArray &orderIds) {
    for (const QJsonValue &id : orderIds) {
        if (auto order = store.find(ordersTable, id.toInteger())) {
            order->insert(QStringLiteral("state"), completedState);
            store.replace(ordersTable, *order);
        }
    }
}

// The invoice a payment is for: the one it names, which must still take
// payments, or a new one made from the request and stored, which closes the
// orders it was made from. The printed invoice is named after the user's
// last invoice number.
QJsonObject payableInvoice(Store &store, const Fields &body, const QString &userId) {
    if (const auto id = body.optionalInteger("invoiceHeaderId")) {
        const DocumentRow invoice = store.row(invoicesTable, *id);
        if (invoice.state() != createdState)
            throw Refusal::badInput(
                QStringLiteral("Invoice %1 takes no more payments.").arg(invoice.invoiceNumber()));
        return invoice.json();
    }
    QJsonObject invoice = newInvoice(store, body, userId);
    invoice.insert(QStringLiteral("id"), store.insert(invoicesTable, invoice));
    closeOrders(store, DocumentRow(invoice).list("orderIds"));
    if (auto user = store.findUser(userId)) {
        user->insert(QStringLiteral("invoiceNumber"), invoice.value("invoiceNumber"));
        store.replace(usersTable, *user);
    }
    return invoice;
}

// How a payment moves money: its way, what it paid and what is still due.
struct Moved {
    QString type;
    Money paid;
    Money due;
};

// A payment of `invoice` as it is stored, without its identifier yet.
QJsonObject paymentRow(const Store &store, const Fields &body, const DocumentRow &invoice,
                       const Moved &moved) {
    return {
        {QStringLiteral("companyId"), store.company().value(QLatin1String("id"))},
        {QStringLiteral("orderHeaderId"), Records::orNull(body.optionalInteger("orderHeaderId"))},
        {QStringLiteral("orderNumber"),
         body.optionalText("OrderNumber", Limits::Length::documentNumber).value_or(QString())},
        {QStringLiteral("total"), invoice.total().toStored()},
        {QStringLiteral("reference"),
         body.optionalText("reference", Limits::Length::reference).value_or(QString())},
        {QStringLiteral("paymentType"), moved.type},
        {QStringLiteral("photo"), QJsonValue::Null},
        {QStringLiteral("valuePaid"), moved.paid.toStored()},
        {QStringLiteral("due"), moved.due.toStored()},
        {QStringLiteral("invoiceNumber"), invoice.value("invoiceNumber")},
        {QStringLiteral("documentNumber"),
         body.optionalText("documentNumber", Limits::Length::documentNumber).value_or(QString())},
        {QStringLiteral("invoiceHeaderId"), invoice.id()},
        {QStringLiteral("paymentTypeId"), Records::orNull(body.optionalInteger("paymentTypeId"))},
        {QStringLiteral("authorizationNumber"),
         Records::orNull(body.optionalText("authorizationNumber", Limits::Length::documentNumber))},
        {QStringLiteral("createdAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
    };
}
} // namespace

namespace invoices {

Reply fromOrder(const Resources &r, const Call &call) {
    return Reply::json(prepared(r.store, {call.pathId()}));
}

Reply fromOrders(const Resources &r, const Call &call) {
    QList<qint64> ids;
    for (const QJsonValue &id : call.fields().list("ordersList"))
        ids.append(id.toInteger());
    return Reply::json(prepared(r.store, ids));
}

namespace {
// Records one payment, and the invoice first when it names none; gives the
// payment's identifier.
qint64 recordPayment(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const Money amount = Money::fromWire(body.number("valuePaid", 0.01, Limits::maxAmount));
    const QString type = PaymentTypes::of(body);
    const std::optional<qint64> named = body.optionalInteger("invoiceHeaderId");
    drawer::admitCash(r.store, type,
                      named ? std::optional(r.store.row(invoicesTable, *named)) : std::nullopt,
                      call.userId());
    QJsonObject invoice = payableInvoice(r.store, body, call.userId());
    const Money total = DocumentRow(invoice).total();
    const Money before = paidOn(r.store, DocumentRow(invoice).id());
    // Cash over what is due is change, not payment.
    const Money paid = std::min(amount, std::max(Money(), total - before));
    const Money due = total - before - paid;
    QJsonObject payment = paymentRow(r.store, body, invoice, {type, paid, due});
    payment.insert(QStringLiteral("id"), r.store.nextId(paymentsTable));
    VoucherPictures::keep(payment, body.optionalUpload("photo").value_or(QString()));
    r.store.insert(paymentsTable, payment);
    if (due == Money()) {
        invoice.insert(QStringLiteral("state"), completedState);
        r.store.replace(invoicesTable, invoice);
    }
    return PaymentRow(payment).id();
}
} // namespace

// One payment. Without "invoiceHeaderId" it creates the invoice first;
// the answer names the invoice and what is paid on it with this payment.
// A payment sent again with its key (the client had no answer) is recorded
// once: the answer is the one the first made (RequestKeys), so an invoice is
// never made twice.
Reply pay(const Resources &r, const Call &call) {
    const qint64 id = RequestKeys::once(r.store, call, QStringLiteral("invoices/create"),
                                        [&r, &call] { return recordPayment(r, call); });
    const PaymentRow payment = r.store.row(paymentsTable, id);
    QJsonObject answer = payment.json();
    answer.insert(QStringLiteral("valuePaid"),
                  paidOn(r.store, payment.invoiceHeaderId(), id).toStored());
    answer.remove(QStringLiteral("createdAt"));
    return Reply::json(VoucherPictures::shown(answer, call.origin()));
}

} // namespace invoices
