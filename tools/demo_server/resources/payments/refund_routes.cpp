// Refunds of new credit notes: the first refund of a credit note made from a
// completed invoice creates the credit note, later ones (naming it in
// "noteCreditId") add to it; the refund state of one credit note and the
// refunds of the credit note refunded last. Refunds are kept in the shape of
// the credit note's own rows and answered as the client reads every payment,
// with "invoiceHeaderId" naming the credit note.
#include "contract/shared/limits.h"
#include "http/refusal.h"
#include "resources/documents/document_numbers.h"
#include "resources/documents/sent_lines.h"
#include "resources/drawer/drawer_day.h"
#include "resources/orders/order_pricing.h"
#include "resources/payments/payment_state.h"
#include "resources/payments/payment_types.h"
#include "resources/payments/payments_routes.h"
#include "resources/payments/voucher_pictures.h"
#include "resources/shared/records.h"
#include "store/request_keys.h"
#include "store/rows/document_row.h"
#include "store/rows/payment_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");
const QString creditNotesTable = QStringLiteral("creditNotes");
const QString refundsTable = QStringLiteral("refunds");
const QString usersTable = QStringLiteral("users");
const QString completedState = QStringLiteral("Completed");
const QString createdState = QStringLiteral("Created");
const QString invalidatedState = QStringLiteral("Invalidated");

// A stored refund as the client reads a payment: its credit note in "invoiceHeaderId".
QJsonObject asPayment(QJsonObject refund, const QString &origin) {
    refund.insert(QStringLiteral("invoiceHeaderId"), refund.value("creditNoteHeaderId"));
    return VoucherPictures::shown(refund, origin);
}

Money refundedOn(const Store &store, qint64 creditNoteId) {
    Money refunded;
    for (const PaymentRow refund :
         store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"), creditNoteId))
        refunded += refund.valuePaid();
    return refunded;
}

// A refund by card or wire transfer goes back the way the invoice was paid:
// at most what it was paid that way, less what earlier refunds of the invoice
// gave back that way. Cash and checks take any amount.
bool goesBackTheWayPaid(const QString &type) {
    return type == QLatin1String("CreditCard") || type == QLatin1String("WireTransfer");
}

Money refundLeftByWay(const Store &store, qint64 invoiceId, const QString &type) {
    const QString invoiceLink = QStringLiteral("invoiceHeaderId");
    Money left;
    for (const PaymentRow payment : store.linked(paymentsTable, invoiceLink, invoiceId)) {
        if (payment.paymentType() == type)
            left += payment.valuePaid();
    }
    for (const PaymentRow refund : store.linked(refundsTable, invoiceLink, invoiceId)) {
        if (refund.paymentType() == type)
            left -= refund.valuePaid();
    }
    return std::max(Money(), left);
}

// What an invoice has paid in, less what its refunds gave back: the most any
// further refund of it may give.
Money refundableOn(const Store &store, qint64 invoiceId) {
    const QString invoiceLink = QStringLiteral("invoiceHeaderId");
    Money left;
    for (const PaymentRow payment : store.linked(paymentsTable, invoiceLink, invoiceId))
        left += payment.valuePaid();
    for (const PaymentRow refund : store.linked(refundsTable, invoiceLink, invoiceId))
        left -= refund.valuePaid();
    return std::max(Money(), left);
}

// The credit notes made from an invoice that still stand (not invalidated):
// each was made with its first refund.
QList<DocumentRow> standingNotesOf(const Store &store, qint64 invoiceId) {
    QList<qint64> ids;
    for (const PaymentRow refund :
         store.linked(refundsTable, QStringLiteral("invoiceHeaderId"), invoiceId)) {
        const qint64 id = refund.creditNoteHeaderId();
        if (!ids.contains(id))
            ids.append(id);
    }
    QList<DocumentRow> notes;
    for (qint64 id : ids) {
        const std::optional<DocumentRow> note = store.find(creditNotesTable, id);
        if (note && note->state() != invalidatedState)
            notes.append(*note);
    }
    return notes;
}

// One line of an invoice as the client reads it (its product record with the
// taxes it was billed with, quantity, price and discount) and the units of it
// no standing credit note has taken back yet.
struct BilledLine {
    DocumentLineRow line;
    double left = 0;
};

// The invoice's lines with what is left to credit of each: the units the
// standing credit notes took back are taken from the lines of their product in
// the lines' order.
QList<BilledLine> billedLines(const DocumentRow &invoice, const QList<DocumentRow> &earlierNotes) {
    QList<BilledLine> billed;
    for (const QJsonValue &value : invoice.products()) {
        const DocumentLineRow line = value.toObject();
        billed.append({line, line.quantity()});
    }
    for (const DocumentRow &note : earlierNotes) {
        for (const QJsonValue &value : note.products()) {
            const DocumentLineRow credited = value.toObject();
            double units = credited.quantity();
            for (BilledLine &line : billed) {
                if (line.line.productId() != credited.productId() || units <= 0)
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
struct CreditedLines {
    QJsonArray shown; // as the invoice shows its lines, "total" in whole cents
    QJsonArray lines; // priced, as an order keeps them
};

CreditedLines creditedLines(const QList<Fields> &products, QList<BilledLine> &billed,
                            const QString &invoiceNumber) {
    if (products.isEmpty())
        throw Refusal::badInput(QStringLiteral("A credit note needs at least one product."));
    CreditedLines credited;
    qint64 lineId = 1;
    for (const Fields &product : products) {
        const SentLine sent = SentLine::read(product);
        double units = sent.quantity;
        for (BilledLine &line : billed) {
            if (line.line.productId() != sent.productId || line.left <= 1e-9)
                continue;
            const double taken = std::min(units, line.left);
            const QJsonObject priced = OrderPricing::repriced(lineId++, line.line.json(), taken);
            QJsonObject shown = line.line.json();
            shown.insert(QStringLiteral("quantity"), taken);
            shown.insert(QStringLiteral("total"), priced.value(QLatin1String("subtotal")));
            credited.shown.append(shown);
            credited.lines.append(priced);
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
    return credited;
}

// The credit note of a first refund, made from the completed invoice the
// request names: its client as the invoice has it, and lines taken from what
// the invoice billed and no earlier credit note took back, priced as the
// invoice was (its taxes and its client's discount), as the credit-note
// editor shows them. Its total never takes it past what is left of the
// invoice's total.
QJsonObject newCreditNote(const Store &store, const Fields &body, const QString &userId) {
    const std::optional<qint64> invoiceId = body.optionalInteger("invoiceHeaderId");
    if (!invoiceId)
        throw Refusal::badInput(QStringLiteral("A credit note is made from an invoice."));
    const DocumentRow invoice = store.row(invoicesTable, *invoiceId);
    const QString invoiceNumber = invoice.invoiceNumber();
    if (invoice.state() != completedState)
        throw Refusal::badInput(
            QStringLiteral("Only a completed invoice takes a credit note; %1 is not.")
                .arg(invoiceNumber));
    const qint64 clientId = invoice.clientId();
    if (body.integer("clientId") != clientId)
        throw Refusal::badInput(
            QStringLiteral("Invoice %1 was made out to another client.").arg(invoiceNumber));
    const QList<DocumentRow> earlier = standingNotesOf(store, *invoiceId);
    QList<BilledLine> billed = billedLines(invoice, earlier);
    const CreditedLines lines = creditedLines(body.objects("products"), billed, invoiceNumber);

    Money left = invoice.total();
    for (const DocumentRow &note : earlier)
        left -= note.total();
    if (left <= Money())
        throw Refusal::badInput(
            QStringLiteral("Nothing of invoice %1 is left to credit.").arg(invoiceNumber));
    const double clientDiscount = OrderPricing::discountOf(invoice.client());
    DocumentFigures figures = DocumentFigures::of(lines.shown, clientDiscount);
    // The last of an invoice credited in parts can round a cent past it.
    if (figures.total > left)
        figures = DocumentFigures::of(lines.shown, clientDiscount, left);

    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    QJsonObject creditNote{
        {QStringLiteral("creditNoteNumber"),
         nextDocumentNumber(store, creditNotesTable, QStringLiteral("creditNoteNumber"), userId)},
        {QStringLiteral("creditNoteDate"), now},
        {QStringLiteral("invoiceHeaderId"), *invoiceId},
        {QStringLiteral("invoiceNumber"), invoiceNumber},
        {QStringLiteral("invoiceDate"), invoice.value("invoiceDate")},
        {QStringLiteral("client"), invoice.value("client")},
        {QStringLiteral("clientId"), clientId},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("products"), lines.shown},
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
        {QStringLiteral("lines"), lines.lines},
    };
    figures.storeIn(creditNote);
    return creditNote;
}

// What has been refunded on a credit note, in the shape of one payment.
QJsonObject refundStateOf(const Store &store, const DocumentRow &creditNote,
                          const QString &origin) {
    const qint64 id = creditNote.id();
    QJsonObject state = PaymentState::none(store, creditNote.value("invoiceNumber"));
    for (const QJsonObject &refund :
         store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"), id))
        state = asPayment(refund, origin);
    const Money total = creditNote.total();
    const Money refunded = refundedOn(store, id);
    state.insert(QStringLiteral("id"), 0);
    state.insert(QStringLiteral("invoiceHeaderId"), id);
    state.insert(QStringLiteral("total"), total.toWire());
    state.insert(QStringLiteral("valuePaid"), refunded.toWire());
    state.insert(QStringLiteral("due"), std::max(Money(), total - refunded).toWire());
    return state;
}

// A credit note a later refund names: one still waiting for refunds.
QJsonObject refundableNote(const Store &store, qint64 id) {
    const DocumentRow creditNote = store.row(creditNotesTable, id);
    if (creditNote.state() != createdState)
        throw Refusal::badInput(QStringLiteral("Credit note %1 takes no more refunds.")
                                    .arg(creditNote.creditNoteNumber()));
    return creditNote.json();
}

// What a refund of `asked` gives back: no more than is left of the credit
// note, nor than the invoice paid in and has not had back, nor, by card or
// transfer, than the invoice was paid that way.
Money refundOf(const Store &store, const DocumentRow &creditNote, Money before, Money asked,
               const QString &type) {
    const qint64 invoiceId = creditNote.invoiceHeaderId();
    const QString invoiceNumber = creditNote.invoiceNumber();
    const Money total = creditNote.total();
    const Money left = std::min(total - before, refundableOn(store, invoiceId));
    if (left <= Money())
        throw Refusal::badInput(
            QStringLiteral("Nothing of invoice %1 is left to refund.").arg(invoiceNumber));
    Money refunded = std::min(asked, left);
    if (goesBackTheWayPaid(type)) {
        const Money leftByWay = refundLeftByWay(store, invoiceId, type);
        if (leftByWay <= Money())
            throw Refusal::badInput(QStringLiteral("Nothing of invoice %1 is left to refund by %2.")
                                        .arg(invoiceNumber, type));
        refunded = std::min(refunded, leftByWay);
    }
    return refunded;
}

// Stores the credit note a first refund made; the printed credit note is
// named after the user's last credit-note number.
void keepNewCreditNote(Store &store, QJsonObject &creditNote, const QString &userId) {
    creditNote.insert(QStringLiteral("id"), store.insert(creditNotesTable, creditNote));
    if (auto user = store.findUser(userId)) {
        user->insert(QStringLiteral("creditNoteNumber"), creditNote.value("creditNoteNumber"));
        store.replace(usersTable, *user);
    }
}

// How a refund moves money: its way, what it gave back and what is still due.
struct Moved {
    QString type;
    Money refunded;
    Money due;
};

// A refund of `creditNote` as it is stored, in the shape of the credit note's rows.
QJsonObject refundRow(const Store &store, const Fields &body, const DocumentRow &creditNote,
                      const Moved &moved) {
    return {
        {QStringLiteral("id"), store.nextId(refundsTable)},
        {QStringLiteral("companyId"), StoredRow(store.company()).id()},
        {QStringLiteral("creditNoteHeaderId"), creditNote.id()},
        {QStringLiteral("creditNoteNumber"), creditNote.value("creditNoteNumber")},
        {QStringLiteral("invoiceHeaderId"), creditNote.invoiceHeaderId()},
        {QStringLiteral("invoiceNumber"), creditNote.value("invoiceNumber")},
        {QStringLiteral("orderHeaderId"), QJsonValue::Null},
        {QStringLiteral("orderNumber"), QString()},
        {QStringLiteral("total"), creditNote.total().toStored()},
        {QStringLiteral("reference"),
         Records::orNull(body.optionalText("reference", Limits::Length::reference))},
        {QStringLiteral("paymentType"), moved.type},
        {QStringLiteral("photo"), QJsonValue::Null},
        {QStringLiteral("valuePaid"), moved.refunded.toStored()},
        {QStringLiteral("due"), moved.due.toStored()},
        {QStringLiteral("documentNumber"),
         body.optionalText("documentNumber", Limits::Length::documentNumber).value_or(QString())},
        {QStringLiteral("paymentTypeId"), Records::orNull(body.optionalInteger("paymentTypeId"))},
        {QStringLiteral("authorizationNumber"),
         Records::orNull(body.optionalText("authorizationNumber", Limits::Length::documentNumber))},
        {QStringLiteral("createdAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
    };
}
} // namespace

namespace payments {

namespace {
// Records one refund, and the credit note first when it names none; gives
// the credit note's identifier.
qint64 recordRefund(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const Money asked = Money::fromWire(body.number("valuePaid", 0.01, Limits::maxAmount));
    const QString type = PaymentTypes::of(body);
    const qint64 named = body.optionalInteger("noteCreditId").value_or(0);
    drawer::admitCash(r.store, type,
                      named != 0 ? std::optional(r.store.row(creditNotesTable, named))
                                 : std::nullopt,
                      call.userId());
    QJsonObject creditNote =
        named != 0 ? refundableNote(r.store, named) : newCreditNote(r.store, body, call.userId());
    const Money total = DocumentRow(creditNote).total();
    const Money before = named != 0 ? refundedOn(r.store, named) : Money();
    const Money refunded = refundOf(r.store, creditNote, before, asked, type);
    if (named == 0)
        keepNewCreditNote(r.store, creditNote, call.userId());
    const Money due = std::max(Money(), total - before - refunded);
    QJsonObject refund = refundRow(r.store, body, creditNote, {type, refunded, due});
    VoucherPictures::keep(refund, body.optionalUpload("photo").value_or(QString()),
                          VoucherPictures::Kept::Refund);
    r.store.insert(refundsTable, refund);
    if (due == Money()) {
        creditNote.insert(QStringLiteral("state"), completedState);
        r.store.replace(creditNotesTable, creditNote);
    }
    return DocumentRow(creditNote).id();
}
} // namespace

// One refund. Without "noteCreditId" (or with 0) it creates the credit
// note first; the answer is the credit note's refund state. A refund sent
// again with its key (the client had no answer) is recorded once
// (RequestKeys): a credit note is never made twice.
Reply refund(const Resources &r, const Call &call) {
    const qint64 id = RequestKeys::once(r.store, call, QStringLiteral("creditnotes/create"),
                                        [&r, &call] { return recordRefund(r, call); });
    QJsonObject answer = refundStateOf(r.store, r.store.row(creditNotesTable, id), call.origin());
    answer.remove(QStringLiteral("createdAt"));
    return Reply::json(answer);
}

Reply refundState(const Resources &r, const Call &call) {
    return Reply::json(
        refundStateOf(r.store, r.store.row(creditNotesTable, call.pathId()), call.origin()));
}

// The list is not asked for one credit note: it holds the refunds of the
// credit note that was refunded last, which is the one a cashier has just
// refunded.
Reply lastRefunds(const Resources &r, const Call &call) {
    QJsonArray answer;
    const auto last = r.store.latest(refundsTable);
    if (!last)
        return Reply::json(answer);
    for (const QJsonObject &refund :
         r.store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"),
                        PaymentRow(*last).creditNoteHeaderId())) {
        QJsonObject shown = asPayment(refund, call.origin());
        shown.remove(QStringLiteral("createdAt"));
        answer.append(shown);
    }
    return Reply::json(answer);
}

} // namespace payments
