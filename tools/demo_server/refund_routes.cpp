// Refunds of new credit notes: the first refund of a credit note made from a
// completed invoice creates the credit note, later ones (naming it in
// "noteCreditId") add to it; the refund state of one credit note and the
// refunds of the credit note refunded last. Refunds are kept in the shape of
// the credit note's own rows and answered as the client reads every payment,
// with "invoiceHeaderId" naming the credit note.
#include "document_numbers.h"
#include "order_pricing.h"
#include "records.h"
#include "refusal.h"
#include "routes.h"
#include "sent_lines.h"
#include "store.h"
#include "voucher_pictures.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>

#include <algorithm>

namespace {
using Access = ApiServer::Access;
const QString invoicesTable = QStringLiteral("invoices");
const QString paymentsTable = QStringLiteral("payments");
const QString creditNotesTable = QStringLiteral("creditNotes");
const QString refundsTable = QStringLiteral("refunds");
const QString usersTable = QStringLiteral("users");
// An invoice must be in this state to take a credit note. A credit note starts as "Created" and
// moves here once nothing is left due on it, after which it takes no more refunds.
const QString completedState = QStringLiteral("Completed");
const QString createdState = QStringLiteral("Created");

// A missing key, or a value that is not a whole number, reads as 0, so callers cannot tell an
// absent id from an id of 0.
qint64 integer(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toInteger();
}

double number(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toDouble();
}

// For amounts written with toStored(), such as those in refund rows; a number sent by the client
// goes through Money::fromWire instead.
Money amount(const QJsonObject &row, const char *key) {
    return Money::stored(row, key);
}

// A stored refund as the client reads a payment: its credit note in "invoiceHeaderId".
QJsonObject asPayment(QJsonObject refund, const QString &origin) {
    // A stored refund has the real invoice in this field. It is replaced only in the copy passed
    // in, because refundLeftByWay finds the stored refunds of an invoice by it.
    refund.insert(QStringLiteral("invoiceHeaderId"), refund.value("creditNoteHeaderId"));
    return VoucherPictures::shown(refund, origin);
}

// Added up from the refund rows on each call, so there is no running total to keep in step; a
// credit note without refunds gives zero.
Money refundedOn(const Store &store, qint64 creditNoteId) {
    Money refunded;
    for (const QJsonObject &refund :
         store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"), creditNoteId))
        refunded += amount(refund, "valuePaid");
    return refunded;
}

// A refund by card or wire transfer goes back the way the invoice was paid:
// at most what it was paid that way, less what earlier refunds of the invoice
// gave back that way. Cash and checks take any amount.
bool goesBackTheWayPaid(const QString &type) {
    return type == QLatin1String("CreditCard") || type == QLatin1String("WireTransfer");
}

// Example: an invoice paid 60 by card and 40 in cash, with 25 already refunded by card, has 35
// left for "CreditCard" and 0 for "WireTransfer". Refunds are found by invoice, not by credit
// note, so those of the invoice's other credit notes count too.
Money refundLeftByWay(const Store &store, qint64 invoiceId, const QString &type) {
    const auto sameWay = [&type](const QJsonObject &row) {
        return row.value(QLatin1String("paymentType")).toString() == type;
    };
    const QString invoiceLink = QStringLiteral("invoiceHeaderId");
    Money left;
    for (const QJsonObject &payment : store.linked(paymentsTable, invoiceLink, invoiceId)) {
        if (sameWay(payment))
            left += amount(payment, "valuePaid");
    }
    for (const QJsonObject &refund : store.linked(refundsTable, invoiceLink, invoiceId)) {
        if (sameWay(refund))
            left -= amount(refund, "valuePaid");
    }
    return std::max(Money(), left);
}

// A credit note returns no more of a product than its invoice sold.
void checkReturned(const QJsonObject &invoice, const QList<Fields> &products) {
    // Quantities are summed per product before they are compared, since a product may stand on
    // several lines. With 2 and 3 of a product sold, sent lines of 4 and 2 fail at the second one,
    // where 6 exceeds 5.
    QHash<qint64, double> sold;
    for (const QJsonValue &line : invoice.value(QLatin1String("products")).toArray()) {
        const QJsonObject object = line.toObject();
        sold[integer(object.value(QLatin1String("product")).toObject(), "id")] +=
            number(object, "quantity");
    }
    QHash<qint64, double> returned;
    for (const Fields &product : products) {
        const qint64 id = product.integer("productId");
        returned[id] += product.number("quantity");
        // A product the invoice does not have reads as 0 sold, so returning some of it is refused.
        // The small margin absorbs rounding in the sums: 0.1 + 0.2 comes out slightly above 0.3
        // and must still match a sold 0.3.
        if (returned.value(id) > sold.value(id) + 1e-9)
            throw Refusal::badInput(
                QStringLiteral("Invoice %1 did not sell that much of product %2.")
                    .arg(invoice.value(QLatin1String("invoiceNumber")).toString())
                    .arg(id));
    }
}

// The credit note of a first refund, made from the completed invoice the
// request names and priced by the server from the lines sent.
QJsonObject newCreditNote(const Store &store, const Fields &body, const QString &userId) {
    const std::optional<qint64> invoiceId = body.optionalInteger("invoiceHeaderId");
    if (!invoiceId)
        throw Refusal::badInput(QStringLiteral("A credit note is made from an invoice."));
    const QJsonObject &invoice = store.row(invoicesTable, *invoiceId);
    if (invoice.value(QLatin1String("state")).toString() != completedState)
        throw Refusal::badInput(
            QStringLiteral("Only a completed invoice takes a credit note; %1 is not.")
                .arg(invoice.value(QLatin1String("invoiceNumber")).toString()));
    const QList<Fields> products = body.objects("products");
    checkReturned(invoice, products);
    const qint64 clientId = body.integer("clientId");
    const SentLines lines = SentLines::priced(
        store, clientId, products, QStringLiteral("A credit note needs at least one product."));
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    // The object has no "id" yet and is not stored here. The route inserts it only after its own
    // checks, so a refund refused there leaves no credit note behind.
    QJsonObject creditNote{
        {QStringLiteral("creditNoteNumber"),
         nextDocumentNumber(store, creditNotesTable, QStringLiteral("creditNoteNumber"), userId)},
        {QStringLiteral("creditNoteDate"), now},
        {QStringLiteral("invoiceHeaderId"), *invoiceId},
        {QStringLiteral("invoiceNumber"), invoice.value(QLatin1String("invoiceNumber"))},
        {QStringLiteral("invoiceDate"), invoice.value(QLatin1String("invoiceDate"))},
        {QStringLiteral("client"),
         Records(store).client(store.row(QStringLiteral("clients"), clientId))},
        {QStringLiteral("clientId"), clientId},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("products"), lines.shown},
        {QStringLiteral("state"), createdState},
        {QStringLiteral("comment"), Records::textOrNull(body.object().value("comment"))},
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
    };
    creditNote.insert(QStringLiteral("lines"), lines.lines);
    // The fields above set no "total"; it has to come with these figures, because the route reads
    // it to limit the refund.
    lines.figures.storeIn(creditNote);
    return creditNote;
}

// What has been refunded on a credit note, in the shape of one payment.
QJsonObject refundState(const Store &store, const QJsonObject &creditNote, const QString &origin) {
    const qint64 id = integer(creditNote, "id");
    // These blanks are the answer for a credit note without refunds; the first refund found below
    // replaces the whole object.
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
    // Each pass replaces the state, so the last refund in the order of linked() gives the payment
    // type, the reference and the photo.
    for (const QJsonObject &refund :
         store.linked(refundsTable, QStringLiteral("creditNoteHeaderId"), id))
        state = asPayment(refund, origin);
    const Money total = amount(creditNote, "total");
    const Money refunded = refundedOn(store, id);
    // These come after the loop because the refund's row brings its own id and amounts, which
    // stand for one refund. Here they must cover the whole credit note: with a total of 100 and
    // refunds of 30 and 20, "valuePaid" is 50 and "due" is 50.
    state.insert(QStringLiteral("id"), 0);
    state.insert(QStringLiteral("invoiceHeaderId"), id);
    state.insert(QStringLiteral("total"), total.toWire());
    state.insert(QStringLiteral("valuePaid"), refunded.toWire());
    state.insert(QStringLiteral("due"), std::max(Money(), total - refunded).toWire());
    return state;
}
} // namespace

void addRefundRoutes(Resources r) {
    // One refund. Without "noteCreditId" (or with 0) it creates the credit
    // note first; the answer is the credit note's refund state.
    r.api.post("/creditnotes/create", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        const Money asked = Money::fromWire(body.number("valuePaid"));
        // Zero and negative amounts are refused before anything is looked up or created.
        if (asked <= Money())
            throw Refusal::badInput(QStringLiteral("A refund needs an amount above 0."));
        const QString type = body.optionalText("paymentType").value_or(QString());
        QJsonObject creditNote;
        const qint64 named = body.optionalInteger("noteCreditId").value_or(0);
        if (named != 0) {
            creditNote = r.store.row(creditNotesTable, named);
            // A credit note leaves the created state when its last due amount is refunded, see the
            // end of this handler.
            if (creditNote.value(QLatin1String("state")).toString() != createdState)
                throw Refusal::badInput(
                    QStringLiteral("Credit note %1 takes no more refunds.")
                        .arg(creditNote.value(QLatin1String("creditNoteNumber")).toString()));
        } else {
            creditNote = newCreditNote(r.store, body, call.userId());
        }
        // Taken from the credit note and not from the request, so that a later refund counts
        // against the invoice its credit note was made from, whatever the request says.
        const qint64 invoiceId = integer(creditNote, "invoiceHeaderId");
        const Money total = amount(creditNote, "total");
        // A new credit note has no id to look refunds up by, and cannot have any yet.
        const Money before = named != 0 ? refundedOn(r.store, named) : Money();
        // Asking for too much is not refused but cut to what is still due: with a total of 50, 30
        // refunded before and 40 asked, 20 is refunded.
        Money refunded = std::min(asked, std::max(Money(), total - before));
        if (goesBackTheWayPaid(type)) {
            // The second limit, on top of the amount due. If 20 is due but only 15 is left by
            // card, a card refund becomes 15 and 5 stays due, which another way of payment can
            // still give back.
            const Money left = refundLeftByWay(r.store, invoiceId, type);
            // This refusal has to come before the insert below, or a first refund by a way the
            // invoice was not paid would leave an empty credit note in the store.
            if (left <= Money())
                throw Refusal::badInput(
                    QStringLiteral("Nothing of invoice %1 is left to refund by %2.")
                        .arg(creditNote.value(QLatin1String("invoiceNumber")).toString(), type));
            refunded = std::min(refunded, left);
        }
        if (named == 0) {
            // The new id goes back into the local object, since the refund links to it and the
            // later replace() writes this same object.
            creditNote.insert(QStringLiteral("id"), r.store.insert(creditNotesTable, creditNote));
            // The printed credit note is named after the user's last credit-note number.
            if (auto user = r.store.findUser(call.userId())) {
                user->insert(QStringLiteral("creditNoteNumber"),
                             creditNote.value("creditNoteNumber"));
                r.store.replace(usersTable, *user);
            }
        }
        const qint64 creditNoteId = integer(creditNote, "id");
        // Worked out from the amounts at hand, as the new refund is not stored yet. The due amount
        // shrinks by what is really refunded, not by what was asked.
        const Money due = std::max(Money(), total - before - refunded);
        // The id is taken ahead of the insert, so the row already has it when the voucher picture
        // is kept. Both the credit note and the invoice are linked: the first for the refund
        // state, the second for the limit by way of payment.
        QJsonObject refund{
            {QStringLiteral("id"), r.store.nextId(refundsTable)},
            {QStringLiteral("companyId"), integer(r.store.company(), "id")},
            {QStringLiteral("creditNoteHeaderId"), creditNoteId},
            {QStringLiteral("creditNoteNumber"), creditNote.value("creditNoteNumber")},
            {QStringLiteral("invoiceHeaderId"), invoiceId},
            {QStringLiteral("invoiceNumber"), creditNote.value("invoiceNumber")},
            {QStringLiteral("orderHeaderId"), QJsonValue::Null},
            {QStringLiteral("orderNumber"), QString()},
            {QStringLiteral("total"), total.toStored()},
            {QStringLiteral("reference"), Records::textOrNull(body.object().value("reference"))},
            {QStringLiteral("paymentType"), type},
            {QStringLiteral("photo"), QJsonValue::Null},
            {QStringLiteral("valuePaid"), refunded.toStored()},
            {QStringLiteral("due"), due.toStored()},
            {QStringLiteral("documentNumber"),
             body.optionalText("documentNumber").value_or(QString())},
            {QStringLiteral("paymentTypeId"),
             Records::orNull(body.optionalInteger("paymentTypeId"))},
            {QStringLiteral("authorizationNumber"),
             Records::textOrNull(body.object().value("authorizationNumber"))},
            {QStringLiteral("createdAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        };
        // Runs before the insert, so that anything it sets in the row is stored with it.
        VoucherPictures::keep(refund, body.optionalText("photo").value_or(QString()),
                              VoucherPictures::Kept::Refund);
        r.store.insert(refundsTable, refund);
        // Nothing is due any more, so the credit note is closed to further refunds. For a new one
        // this replaces the row inserted a moment ago.
        if (due == Money()) {
            creditNote.insert(QStringLiteral("state"), completedState);
            r.store.replace(creditNotesTable, creditNote);
        }
        // Reads the refunds from the store again, so it must follow the insert to include this
        // one.
        QJsonObject answer = refundState(r.store, creditNote, call.origin());
        // The field comes from the refund's row, which the state was built on.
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
        // The newest refund only serves to find its credit note; all refunds of that credit note
        // are then listed, the older ones too. Without any refund the answer is an empty list, not
        // an error.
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
