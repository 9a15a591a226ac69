// Refunds of new credit notes: the first refund of a credit note made from a
// completed invoice creates the credit note, later ones (naming it in
// "noteCreditId") add to it; the refund state of one credit note and the
// refunds of the credit note refunded last. Refunds are kept in the shape of
// the credit note's own rows and answered as the client reads every payment,
// with "invoiceHeaderId" naming the credit note.
#include "document_numbers.h"
#include "limits.h"
#include "order_pricing.h"
#include "payment_types.h"
#include "records.h"
#include "refusal.h"
#include "routes.h"
#include "sent_lines.h"
#include "store.h"
#include "voucher_pictures.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {
using Access = ApiServer::Access;
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");
const QString creditNotesTable = QStringLiteral("creditNotes");
const QString refundsTable = QStringLiteral("refunds");
const QString usersTable = QStringLiteral("users");
const QString completedState = QStringLiteral("Completed");
const QString createdState = QStringLiteral("Created");
const QString invalidatedState = QStringLiteral("Invalidated");
// What is left to refund below a cent is refunded.
constexpr double cent = 0.005;

qint64 integer(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toInteger();
}

double number(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toDouble();
}

// A stored refund as the client reads a payment: its credit note in "invoiceHeaderId".
QJsonObject asPayment(QJsonObject refund, const QString &origin) {
    refund.insert(QStringLiteral("invoiceHeaderId"), refund.value("creditNoteHeaderId"));
    return VoucherPictures::shown(refund, origin);
}

double refundedOn(const Store &store, qint64 creditNoteId) {
    double refunded = 0;
    for (const QJsonObject &refund :
         store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"), creditNoteId))
        refunded += number(refund, "valuePaid");
    return refunded;
}

// A refund by card or wire transfer goes back the way the invoice was paid:
// at most what it was paid that way, less what earlier refunds of the invoice
// gave back that way. Cash and checks take any amount.
bool goesBackTheWayPaid(const QString &type) {
    return type == QLatin1String("CreditCard") || type == QLatin1String("WireTransfer");
}

double refundLeftByWay(const Store &store, qint64 invoiceId, const QString &type) {
    const auto sameWay = [&type](const QJsonObject &row) {
        return row.value(QLatin1String("paymentType")).toString() == type;
    };
    const QString invoiceLink = QStringLiteral("invoiceHeaderId");
    double left = 0;
    for (const QJsonObject &payment : store.linked(paymentsTable, invoiceLink, invoiceId)) {
        if (sameWay(payment))
            left += number(payment, "valuePaid");
    }
    for (const QJsonObject &refund : store.linked(refundsTable, invoiceLink, invoiceId)) {
        if (sameWay(refund))
            left -= number(refund, "valuePaid");
    }
    return OrderPricing::rounded(std::max(0.0, left), 2);
}

// What an invoice has paid in, less what its refunds gave back: the most any
// further refund of it may give.
double refundableOn(const Store &store, qint64 invoiceId) {
    const QString invoiceLink = QStringLiteral("invoiceHeaderId");
    double left = 0;
    for (const QJsonObject &payment : store.linked(paymentsTable, invoiceLink, invoiceId))
        left += number(payment, "valuePaid");
    for (const QJsonObject &refund : store.linked(refundsTable, invoiceLink, invoiceId))
        left -= number(refund, "valuePaid");
    return OrderPricing::rounded(std::max(0.0, left), 2);
}

// The credit notes made from an invoice that still stand (not invalidated):
// each was made with its first refund.
QList<QJsonObject> standingNotesOf(const Store &store, qint64 invoiceId) {
    QList<qint64> ids;
    for (const QJsonObject &refund :
         store.linked(refundsTable, QStringLiteral("invoiceHeaderId"), invoiceId)) {
        const qint64 id = integer(refund, "creditNoteHeaderId");
        if (!ids.contains(id))
            ids.append(id);
    }
    QList<QJsonObject> notes;
    for (qint64 id : ids) {
        const auto note = store.find(creditNotesTable, id);
        if (note && note->value(QLatin1String("state")).toString() != invalidatedState)
            notes.append(*note);
    }
    return notes;
}

// One line of an invoice: as it was billed (priced, with its taxes) and the
// units of it no credit note has taken back yet.
struct BilledLine {
    QJsonObject line;
    double left = 0;
};

// The invoice's lines with what is left to credit of each: the units the
// standing credit notes took back are taken from the lines of their product in
// the lines' order.
QList<BilledLine> billedLines(const Store &store, const QJsonObject &invoice,
                              const QList<QJsonObject> &earlierNotes) {
    QList<BilledLine> billed;
    for (const QJsonValue &line : invoiceAsOrder(store, invoice).value("lines").toArray())
        billed.append({line.toObject(), number(line.toObject(), "quantity")});
    for (const QJsonObject &note : earlierNotes) {
        for (const QJsonValue &value : note.value(QLatin1String("products")).toArray()) {
            const QJsonObject credited = value.toObject();
            double units = number(credited, "quantity");
            const qint64 productId = integer(credited.value("product").toObject(), "id");
            for (BilledLine &line : billed) {
                if (integer(line.line, "productId") != productId || units <= 0)
                    continue;
                const double taken = std::min(units, line.left);
                line.left -= taken;
                units -= taken;
            }
        }
    }
    return billed;
}

// The lines of a new credit note: for each product sent, its units taken from
// the invoice's lines of that product that have units left, each at the price,
// discount and taxes it was billed with. The prices sent are not read.
QJsonArray creditedLines(const QList<Fields> &products, QList<BilledLine> &billed,
                         const QString &invoiceNumber) {
    if (products.isEmpty())
        throw Refusal::badInput(QStringLiteral("A credit note needs at least one product."));
    QJsonArray lines;
    qint64 lineId = 1;
    for (const Fields &product : products) {
        const SentLine sent = SentLine::read(product);
        double units = sent.quantity;
        for (BilledLine &line : billed) {
            if (integer(line.line, "productId") != sent.productId || line.left <= 1e-9)
                continue;
            const double taken = std::min(units, line.left);
            QJsonObject credited = OrderPricing::repriced(line.line, taken);
            credited.insert(QStringLiteral("id"), lineId++);
            lines.append(credited);
            line.left -= taken;
            units -= taken;
            if (units <= 1e-9)
                break;
        }
        if (units > 1e-9)
            throw Refusal::badInput(
                QStringLiteral("Invoice %1 has less of product %2 left to credit than that.")
                    .arg(invoiceNumber)
                    .arg(sent.productId));
    }
    return lines;
}

// The credit note of a first refund, made from the completed invoice the
// request names: its client, and lines taken from what the invoice billed and
// no earlier credit note took back. Its total never takes it past what is left
// of the invoice's total.
QJsonObject newCreditNote(const Store &store, const Fields &body, const QString &userId) {
    const std::optional<qint64> invoiceId = body.optionalInteger("invoiceHeaderId");
    if (!invoiceId)
        throw Refusal::badInput(QStringLiteral("A credit note is made from an invoice."));
    const QJsonObject &invoice = store.row(invoicesTable, *invoiceId);
    const QString invoiceNumber = invoice.value(QLatin1String("invoiceNumber")).toString();
    if (invoice.value(QLatin1String("state")).toString() != completedState)
        throw Refusal::badInput(
            QStringLiteral("Only a completed invoice takes a credit note; %1 is not.")
                .arg(invoiceNumber));
    const qint64 clientId = integer(invoice, "clientId");
    if (body.integer("clientId") != clientId)
        throw Refusal::badInput(
            QStringLiteral("Invoice %1 was made out to another client.").arg(invoiceNumber));
    const QList<QJsonObject> earlier = standingNotesOf(store, *invoiceId);
    QList<BilledLine> billed = billedLines(store, invoice, earlier);
    const QJsonArray lines = creditedLines(body.objects("products"), billed, invoiceNumber);

    // Priced with the client's discount as the invoice had it.
    QJsonObject amounts{{QStringLiteral("clientId"), clientId}, {QStringLiteral("lines"), lines}};
    OrderPricing(store).total(amounts,
                              invoice.value("client").toObject().value("discount").toDouble());
    double credited = 0;
    for (const QJsonObject &note : earlier)
        credited += number(note, "total");
    const double left =
        OrderPricing::rounded(std::max(0.0, number(invoice, "total") - credited), 2);
    if (left <= 0)
        throw Refusal::badInput(
            QStringLiteral("Nothing of invoice %1 is left to credit.").arg(invoiceNumber));
    amounts.insert(QStringLiteral("total"), std::min(number(amounts, "total"), left));

    const Records records(store);
    QJsonArray shown;
    for (const QJsonValue &value : lines) {
        const QJsonObject line = value.toObject();
        QJsonObject product = records.product(
            store.find(QStringLiteral("products"), integer(line, "productId"))
                .value_or(QJsonObject{{QStringLiteral("id"), integer(line, "productId")}}));
        product.insert(QStringLiteral("price"), line.value("price"));
        product.insert(QStringLiteral("discount"), line.value("discountPercent"));
        shown.append(
            QJsonObject{{QStringLiteral("product"), product},
                        {QStringLiteral("quantity"), line.value("quantity")},
                        {QStringLiteral("price"), line.value("price")},
                        {QStringLiteral("discount"), line.value("discountPercent")},
                        {QStringLiteral("total"), line.value("subtotal")},
                        {QStringLiteral("discountPercent"), line.value("discountPercent")}});
    }
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    QJsonObject creditNote{
        {QStringLiteral("creditNoteNumber"),
         nextDocumentNumber(store, creditNotesTable, QStringLiteral("creditNoteNumber"), userId)},
        {QStringLiteral("creditNoteDate"), now},
        {QStringLiteral("invoiceHeaderId"), *invoiceId},
        {QStringLiteral("invoiceNumber"), invoiceNumber},
        {QStringLiteral("invoiceDate"), invoice.value(QLatin1String("invoiceDate"))},
        {QStringLiteral("client"), invoice.value(QLatin1String("client"))},
        {QStringLiteral("clientId"), clientId},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("products"), shown},
        {QStringLiteral("state"), createdState},
        {QStringLiteral("comment"), Records::orNull(body.optionalText("comment"))},
        {QStringLiteral("seller"), sentSeller(store, body.optionalInteger("sellerId"))},
        {QStringLiteral("secondSeller"), sentSeller(store, body.optionalInteger("secondSellerId"))},
        {QStringLiteral("pdfFile"), QJsonValue::Null},
        {QStringLiteral("fileName"), QJsonValue::Null},
        {QStringLiteral("createdAt"), now},
        {QStringLiteral("sendToERP"), true},
        {QStringLiteral("sendToSRI"), false},
        {QStringLiteral("authorizedSRI"), false},
        {QStringLiteral("errorSRI"), false},
        {QStringLiteral("errorErp"), QJsonValue::Null},
        {QStringLiteral("lines"), lines},
    };
    for (const char *key : {"subtotal", "discountTotal", "taxTotal", "total"})
        creditNote.insert(QLatin1String(key), amounts.value(QLatin1String(key)));
    return creditNote;
}

// What has been refunded on a credit note, in the shape of one payment.
QJsonObject refundState(const Store &store, const QJsonObject &creditNote, const QString &origin) {
    const qint64 id = integer(creditNote, "id");
    QJsonObject state{
        {QStringLiteral("id"), 0},
        {QStringLiteral("companyId"), integer(store.company(), "id")},
        {QStringLiteral("orderHeaderId"), QJsonValue::Null},
        {QStringLiteral("orderNumber"), QString()},
        {QStringLiteral("reference"), QString()},
        {QStringLiteral("paymentType"), QString()},
        {QStringLiteral("photo"), QString()},
        {QStringLiteral("invoiceNumber"), creditNote.value(QLatin1String("invoiceNumber"))},
        {QStringLiteral("documentNumber"), QString()},
        {QStringLiteral("paymentTypeId"), QJsonValue::Null},
        {QStringLiteral("authorizationNumber"), QJsonValue::Null},
    };
    for (const QJsonObject &refund :
         store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"), id))
        state = asPayment(refund, origin);
    const double total = number(creditNote, "total");
    const double refunded = OrderPricing::rounded(refundedOn(store, id), 2);
    state.insert(QStringLiteral("id"), 0);
    state.insert(QStringLiteral("invoiceHeaderId"), id);
    state.insert(QStringLiteral("total"), total);
    state.insert(QStringLiteral("valuePaid"), refunded);
    state.insert(QStringLiteral("due"), OrderPricing::rounded(std::max(0.0, total - refunded), 2));
    return state;
}
} // namespace

void addRefundRoutes(Resources r) {
    // One refund. Without "noteCreditId" (or with 0) it creates the credit
    // note first; the answer is the credit note's refund state.
    r.api.post("/creditnotes/create", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        const double amount = body.number("valuePaid", 0.01, Limits::maxAmount);
        const QString type = PaymentTypes::of(body);
        QJsonObject creditNote;
        const qint64 named = body.optionalInteger("noteCreditId").value_or(0);
        if (named != 0) {
            creditNote = r.store.row(creditNotesTable, named);
            if (creditNote.value(QLatin1String("state")).toString() != createdState)
                throw Refusal::badInput(
                    QStringLiteral("Credit note %1 takes no more refunds.")
                        .arg(creditNote.value(QLatin1String("creditNoteNumber")).toString()));
        } else {
            creditNote = newCreditNote(r.store, body, call.userId());
        }
        const qint64 invoiceId = integer(creditNote, "invoiceHeaderId");
        const double total = number(creditNote, "total");
        const double before = named != 0 ? refundedOn(r.store, named) : 0;
        // No more than is left of the credit note, nor than the invoice paid
        // in and has not had back.
        const double left = std::min(total - before, refundableOn(r.store, invoiceId));
        if (left < cent)
            throw Refusal::badInput(
                QStringLiteral("Nothing of invoice %1 is left to refund.")
                    .arg(creditNote.value(QLatin1String("invoiceNumber")).toString()));
        double refunded = std::min(amount, left);
        if (goesBackTheWayPaid(type)) {
            const double left = refundLeftByWay(r.store, invoiceId, type);
            if (left <= 0)
                throw Refusal::badInput(
                    QStringLiteral("Nothing of invoice %1 is left to refund by %2.")
                        .arg(creditNote.value(QLatin1String("invoiceNumber")).toString(), type));
            refunded = std::min(refunded, left);
        }
        if (named == 0) {
            creditNote.insert(QStringLiteral("id"), r.store.insert(creditNotesTable, creditNote));
            // The printed credit note is named after the user's last credit-note number.
            if (auto user = r.store.findUser(call.userId())) {
                user->insert(QStringLiteral("creditNoteNumber"),
                             creditNote.value("creditNoteNumber"));
                r.store.replace(usersTable, *user);
            }
        }
        const qint64 creditNoteId = integer(creditNote, "id");
        const double due = OrderPricing::rounded(std::max(0.0, total - before - refunded), 2);
        QJsonObject refund{
            {QStringLiteral("id"), r.store.nextId(refundsTable)},
            {QStringLiteral("companyId"), integer(r.store.company(), "id")},
            {QStringLiteral("creditNoteHeaderId"), creditNoteId},
            {QStringLiteral("creditNoteNumber"), creditNote.value("creditNoteNumber")},
            {QStringLiteral("invoiceHeaderId"), invoiceId},
            {QStringLiteral("invoiceNumber"), creditNote.value("invoiceNumber")},
            {QStringLiteral("orderHeaderId"), QJsonValue::Null},
            {QStringLiteral("orderNumber"), QString()},
            {QStringLiteral("total"), total},
            {QStringLiteral("reference"),
             Records::orNull(body.optionalText("reference", Limits::Length::reference))},
            {QStringLiteral("paymentType"), type},
            {QStringLiteral("photo"), QJsonValue::Null},
            {QStringLiteral("valuePaid"), OrderPricing::rounded(refunded, 2)},
            {QStringLiteral("due"), due},
            {QStringLiteral("documentNumber"),
             body.optionalText("documentNumber", Limits::Length::documentNumber)
                 .value_or(QString())},
            {QStringLiteral("paymentTypeId"),
             Records::orNull(body.optionalInteger("paymentTypeId"))},
            {QStringLiteral("authorizationNumber"),
             Records::orNull(
                 body.optionalText("authorizationNumber", Limits::Length::documentNumber))},
            {QStringLiteral("createdAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        };
        VoucherPictures::keep(refund, body.optionalUpload("photo").value_or(QString()),
                              VoucherPictures::Kept::Refund);
        r.store.insert(refundsTable, refund);
        if (due < cent) {
            creditNote.insert(QStringLiteral("state"), completedState);
            r.store.replace(creditNotesTable, creditNote);
        }
        QJsonObject answer = refundState(r.store, creditNote, call.origin());
        answer.remove(QStringLiteral("createdAt"));
        return Reply::json(answer);
    });

    r.api.get("/creditnotes/Payment/{id}", Access::SignedIn, [r](const Call &call) {
        return Reply::json(
            refundState(r.store, r.store.row(creditNotesTable, call.pathId()), call.origin()));
    });

    // The list is not asked for one credit note: it holds the refunds of the
    // credit note that was refunded last, which is the one a cashier has just
    // refunded.
    r.api.get("/creditnotes/Payments", Access::SignedIn, [r](const Call &call) {
        QJsonArray answer;
        const auto last = r.store.latest(refundsTable);
        if (!last)
            return Reply::json(answer);
        for (const QJsonObject &refund :
             r.store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"),
                            integer(*last, "creditNoteHeaderId"))) {
            QJsonObject shown = asPayment(refund, call.origin());
            shown.remove(QStringLiteral("createdAt"));
            answer.append(shown);
        }
        return Reply::json(answer);
    });
}
