// Payments of invoices: the payment state of one invoice and the payments of
// the invoice paid last. The configured cards are company parameters.
#include "resources/payments/payments_routes.h"
#include "contract/api_operations.h"
#include "http/refusal.h"
#include "resources/payments/payment_state.h"
#include "resources/payments/voucher_pictures.h"
#include "store/money.h"
#include "store/rows/document_row.h"
#include "store/rows/payment_row.h"
#include "store/store.h"

#include <QJsonArray>

namespace {
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");

// What has been paid on an invoice, in the shape of one payment: the latest
// payment's details with "valuePaid" the sum of all and "due" what is left.
QJsonObject paymentStateOf(const Store &store, const DocumentRow &invoice) {
    const qint64 invoiceId = invoice.id();
    const Money total = invoice.total();
    QJsonObject state = PaymentState::none(store, invoice.invoiceNumber());
    Money paid;
    for (const PaymentRow payment :
         store.linked(paymentsTable, QStringLiteral("invoiceHeaderId"), invoiceId)) {
        for (auto it = payment.json().begin(); it != payment.json().end(); ++it)
            state.insert(it.key(), it.value());
        paid += payment.valuePaid();
    }
    state.insert(QStringLiteral("invoiceHeaderId"), invoiceId);
    state.insert(QStringLiteral("total"), total.toStored());
    state.insert(QStringLiteral("valuePaid"), paid.toStored());
    state.insert(QStringLiteral("due"), (total - paid).toStored());
    return state;
}
} // namespace

namespace payments {

Reply paymentState(const Resources &r, const Call &call) {
    return Reply::json(VoucherPictures::shown(
        paymentStateOf(r.store, r.store.row(invoicesTable, call.pathId())), call.origin()));
}

// The list is not asked for one invoice: it holds the payments of the
// invoice that was paid last, which is the one a cashier has just paid.
Reply lastPayments(const Resources &r, const Call &call) {
    QJsonArray answer;
    const auto last = r.store.latest(paymentsTable);
    if (!last)
        return Reply::json(answer);
    for (const QJsonObject &payment : r.store.linked(
             paymentsTable, QStringLiteral("invoiceHeaderId"), PaymentRow(*last).invoiceHeaderId()))
        answer.append(VoucherPictures::shown(payment, call.origin()));
    return Reply::json(answer);
}

} // namespace payments

void addPaymentsRoutes(Routes &routes) {
    routes.add(api("POST /creditnotes/create"), payments::refund);
    routes.add(api("GET /creditnotes/Payment/{id}"), payments::refundState);
    routes.add(api("GET /creditnotes/Payments"), payments::lastRefunds);
    routes.add(api("GET /pictures/vouchers/{id}"), payments::voucherPicture);
    routes.add(api("GET /pictures/refunds/{id}"), payments::refundPicture);
    routes.add(api("GET /invoices/Payment/{id}"), payments::paymentState);
    routes.add(api("GET /invoices/Payments"), payments::lastPayments);
}
