/*
 * Counts one cashier's drawer for one day and decides whether cash may move in it. countDay adds
 * up the invoices and credit notes with their payments, puts the documents in order of time, and
 * last brings in the recorded drawer, whose cash count is compared with those sums. All steps fill
 * the same Day. chosenDocuments filters and sorts its documents for display without changing the
 * totals. The remaining functions find a drawer's state, admit or refuse cash by it, and settle
 * which cashier and day a request means.
 */
#include "resources/drawer/drawer_day.h"

#include "http/api_call.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "resources/documents/document_rows.h"
#include "resources/payments/payment_types.h"
#include "resources/shared/records.h"
#include "store/rows/document_row.h"
#include "store/store.h"

#include <QHash>
#include <QJsonDocument>

#include <algorithm>

namespace {
const QString drawersTable = QStringLiteral("drawers");
const QString userFilter = QStringLiteral("Action/drawerbalance/userFilter");
const QString invalidated = QStringLiteral("Invalidated");

// A document of the day in the client's header form, with its client.
QJsonObject header(const Store &store, const DocumentRow &stored, const QString &number,
                   const QString &type) {
    QJsonObject header = DocumentRows::header(store, stored, number, type);
    header.insert(QStringLiteral("client"), Records(store).client(stored.client()));
    return header;
}

// The condition on a cashier's documents (alias t) of a day, and its values.
const QString ofTheDay = QStringLiteral("t.user_id = ? AND t.created_ms >= ? AND t.created_ms < ?");
// The values stand in the order of the placeholders in ofTheDay. The end is the start of the next
// day and is itself excluded, so a document made exactly at midnight counts in one day only, and a
// day of 23 or 25 hours at a clock change is still covered whole.
QVariantList theDay(const QString &userId, QDate day) {
    return {userId, day.startOfDay().toMSecsSinceEpoch(),
            day.addDays(1).startOfDay().toMSecsSinceEpoch()};
}

// The documents of `table` the cashier made that day, oldest first, and their
// payments (`payments`, which name their document in `column`), by document.
struct Made {
    QList<DocumentRow> documents;
    QHash<qint64, QList<PaymentRow>> payments;
};

// Two queries under the same condition and values: one for the documents, one for all their
// payments, which saves a query per document. The join makes a payment follow its document's day
// and cashier, whatever its own date.
Made madeOn(const Store &store, const QString &table, const QString &payments,
            const QString &column, const drawer::Day &counted) {
    Made made;
    const QVariantList day = theDay(counted.userId, counted.day);
    for (const QJsonObject &document : store.select(
             QStringLiteral("SELECT t.body FROM %1 t WHERE %2 ORDER BY t.seq").arg(table, ofTheDay),
             day))
        made.documents.append(document);
    const QList<QVariantList> rows = store.records(
        QStringLiteral("SELECT p.%2, p.body FROM %1 p JOIN %3 t ON t.id = p.%2 WHERE %4 "
                       "ORDER BY p.seq")
            .arg(payments, column, table, ofTheDay),
        day);
    // The first column is the document's id, which groups the payments; the second is the
    // payment's JSON body. A document without payments gets no entry, and the callers' value()
    // then gives an empty list.
    for (const QVariantList &row : rows)
        made.payments[row.at(0).toLongLong()].append(
            QJsonDocument::fromJson(row.at(1).toString().toUtf8()).object());
    return made;
}

// The invoices: a cancelled one took nothing in.
void countInvoices(const Store &store, drawer::Day &counted) {
    const Made made = madeOn(store, QStringLiteral("invoices"), QStringLiteral("payments"),
                             QStringLiteral("invoice_id"), counted);
    for (const DocumentRow &invoice : made.documents) {
        const QList<PaymentRow> payments = made.payments.value(invoice.id());
        // The total includes cancelled invoices, which are added to cancelled as well. Invoices of
        // 100 and 40, the second invalidated, give a total of 140 and 40 cancelled, with only the
        // first one's payments in the takings.
        counted.total += invoice.total();
        if (invoice.state() == invalidated) {
            counted.cancelled += invoice.total();
        } else {
            for (const PaymentRow &payment : payments)
                counted.takings[payment.paymentType()] += payment.kept();
        }
        counted.documents.append(
            {header(store, invoice, invoice.invoiceNumber(), QStringLiteral("IN")), payments});
    }
}

void countCreditNotes(const Store &store, drawer::Day &counted) {
    const Made made = madeOn(store, QStringLiteral("creditNotes"), QStringLiteral("refunds"),
                             QStringLiteral("credit_note_id"), counted);
    for (const DocumentRow &note : made.documents) {
        const QList<PaymentRow> refunds = made.payments.value(note.id());
        // Unlike invoices, credit notes are counted without looking at their state.
        counted.creditNotes += note.total();
        for (const PaymentRow &refund : refunds)
            counted.refunds[refund.paymentType()] += refund.kept();
        counted.documents.append(
            {header(store, note, note.creditNoteNumber(), QStringLiteral("CN")), refunds});
    }
}

// What the cashier recorded, and what the last closed drawer before this day
// held at its closing.
void countRecorded(const Store &store, drawer::Day &counted) {
    // Without a recorded drawer the amounts stay at their defaults and the day counts as not
    // closed.
    if (const auto drawer = drawer::drawerOf(store, counted.userId, counted.day)) {
        counted.opening = drawer->opening();
        counted.missing = drawer->missing();
        counted.leftOver = drawer->leftOver();
        counted.closed = drawer->isClosed();
        counted.counted = drawer->countedCash();
    }
    // Runs after the recorded amounts are read, because a count replaces the recorded missing and
    // left-over amounts. It also needs the takings and refunds already added up, since the
    // expected cash comes from them.
    counted.settleByCount();
    const QString dayText = counted.day.toString(Qt::ISODate);
    // ISO dates sort as text in calendar order, so plain string comparison finds the latest
    // earlier day. The empty start value is below any date, so the first closed drawer that fits
    // is taken.
    QString latest;
    for (const DrawerRow row : store.rows(drawersTable)) {
        if (row.userId() == counted.userId && row.isClosed() && row.day() < dayText &&
            row.day() > latest) {
            latest = row.day();
            counted.previous = row.closingCash();
        }
    }
}

QString createdAt(const drawer::DayDocument &document) {
    return StoredRow(document.header).text("createdAt");
}

QString typeOf(const drawer::DayDocument &document) {
    return StoredRow(document.header).text("type");
}

// A document without payments gives an empty text, which sorts before every payment type.
QString firstPaymentType(const drawer::DayDocument &document) {
    return document.payments.isEmpty() ? QString() : document.payments.first().paymentType();
}
} // namespace

namespace drawer {

// With 50 expected and 47 counted the difference is -3, so missing becomes 3 and leftOver 0; at
// most one of them is above zero. Without a count both keep what was recorded.
void Day::settleByCount() {
    if (const std::optional<Money> found = difference()) {
        missing = std::max(Money(), -*found);
        leftOver = std::max(Money(), *found);
    }
}

Day countDay(const Store &store, const QString &userId, QDate day) {
    Day counted;
    counted.userId = userId;
    counted.day = day;
    countInvoices(store, counted);
    countCreditNotes(store, counted);
    // Invoices and credit notes were appended as two blocks, so they are merged by creation time
    // here. The sort is stable: at equal times an invoice stays ahead of a credit note.
    std::stable_sort(
        counted.documents.begin(), counted.documents.end(),
        [](const DayDocument &a, const DayDocument &b) { return createdAt(a) < createdAt(b); });
    countRecorded(store, counted);
    return counted;
}

QList<DayDocument> chosenDocuments(const Day &day, const std::optional<QString> &documentType,
                                   const std::optional<QString> &paymentType,
                                   const std::optional<QString> &orderBy,
                                   const std::optional<QString> &paymentOrder) {
    QList<DayDocument> chosen;
    for (const DayDocument &document : day.documents) {
        if (documentType && typeOf(document) != *documentType)
            continue;
        // A document stays if at least one of its payments has the type, and it then keeps all its
        // payments. One without payments never passes this filter.
        if (paymentType && std::none_of(document.payments.begin(), document.payments.end(),
                                        [&](const PaymentRow &payment) {
                                            return payment.paymentType() == *paymentType;
                                        }))
            continue;
        chosen.append(document);
    }
    // A direction other than "asc" or "desc", in any letter case, leaves the documents in the
    // day's order.
    const QString direction = orderBy.value_or(QString()).toLower();
    if (direction == QLatin1String("asc") || direction == QLatin1String("desc")) {
        // Only the presence of paymentOrder counts; the direction is taken from orderBy in both
        // cases.
        const bool byPayment = paymentOrder.has_value();
        const auto key = [byPayment](const DayDocument &d) {
            return byPayment ? firstPaymentType(d) : typeOf(d);
        };
        std::stable_sort(
            chosen.begin(), chosen.end(), [&](const DayDocument &a, const DayDocument &b) {
                // Descending swaps the operands instead of negating the result, which keeps the
                // comparison strict and leaves equal keys in order of time.
                return direction == QLatin1String("asc") ? key(a) < key(b) : key(b) < key(a);
            });
    }
    return chosen;
}

std::optional<DrawerRow> drawerOf(const Store &store, const QString &userId, QDate day) {
    const QString dayText = day.toString(Qt::ISODate);
    for (const DrawerRow row : store.rows(drawersTable)) {
        if (row.userId() == userId && row.day() == dayText)
            return row;
    }
    return std::nullopt;
}

DrawerState stateOf(const Store &store, const QString &userId, QDate day) {
    const std::optional<DrawerRow> drawer = drawerOf(store, userId, day);
    if (drawer && drawer->isClosed())
        return DrawerState::Closed;
    // A recorded drawer whose opening amount is zero counts as None, not Open.
    return drawer && drawer->opening() != Money() ? DrawerState::Open : DrawerState::None;
}

// The local date can differ from the stored one: five hours behind UTC, a document made at 03:00
// UTC on the 2nd belongs to the 1st.
QDate dayOf(const QJsonObject &document) {
    return QDateTime::fromString(DocumentRow(document).createdAt(), Qt::ISODate)
        .toLocalTime()
        .date();
}

void admitCash(const Store &store, const QString &type, const std::optional<QJsonObject> &document,
               const QString &caller) {
    if (type != PaymentTypes::cash)
        return;
    // For an existing document the drawer is its maker's, on the day it was made, even when
    // someone else takes the payment today.
    const QString userId = document ? DocumentRow(*document).userId() : caller;
    const QDate day = document ? dayOf(*document) : QDate::currentDate();
    const DrawerState state = stateOf(store, userId, day);
    if (state == DrawerState::Closed)
        throw Refusal(409, QStringLiteral("The cash box of %1 is closed: it takes no more cash.")
                               .arg(day.toString(Qt::ISODate)));
    // The company's flag lifts only the need for an open drawer; the closed case has already been
    // refused above, whatever the flag says.
    if (state == DrawerState::None && !StoredRow(store.company()).flag("cashboxValidation"))
        throw Refusal(409, QStringLiteral("Open the cash box of %1 before taking cash.")
                               .arg(day.toString(Qt::ISODate)));
}

bool choosesCashier(const QStringList &granted) {
    return Rights::holdsAny(granted, {userFilter});
}

QString cashierOf(const Store &store, const Call &call, const std::optional<QString> &named) {
    if (!named || named->isEmpty() || *named == call.userId())
        return call.userId();
    // The right is checked before the user is looked up, so a caller without it gets the same 403
    // whether or not the named user exists.
    if (!choosesCashier(call.granted()))
        throw Refusal(403, QStringLiteral("Your role does not allow choosing another user."));
    if (!store.findUser(*named))
        throw Refusal::notFound(QStringLiteral("There is no user %1.").arg(*named));
    return *named;
}

QDate requestedDay(const std::optional<QDateTime> &named) {
    return named ? named->toLocalTime().date() : QDate::currentDate();
}

} // namespace drawer
