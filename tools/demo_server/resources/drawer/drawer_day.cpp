#include "resources/drawer/drawer_day.h"

#include "http/api_call.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "resources/documents/document_rows.h"
#include "resources/shared/records.h"
#include "store/rows/document_row.h"
#include "store/store.h"

#include <algorithm>

namespace {
const QString drawersTable = QStringLiteral("drawers");
const QString userFilter = QStringLiteral("Action/drawerbalance/userFilter");
const QString invalidated = QStringLiteral("Invalidated");

// The day of the shop's clock on which a stored moment (in UTC) fell.
QDate dayOf(const QString &isoText) {
    return QDateTime::fromString(isoText, Qt::ISODate).toLocalTime().date();
}

// A document of the day in the client's header form, with its client.
QJsonObject header(const Store &store, const DocumentRow &stored, const QString &number,
                   const QString &type) {
    QJsonObject header = DocumentRows::header(store, stored, number, type);
    header.insert(QStringLiteral("client"), Records(store).client(stored.client()));
    return header;
}

// The documents of `table` the cashier made that day.
QList<DocumentRow> madeOn(const Store &store, const QString &table, const QString &userId,
                          QDate day) {
    QList<DocumentRow> made;
    for (const DocumentRow document : store.rows(table)) {
        if (document.userId() == userId && dayOf(document.createdAt()) == day)
            made.append(document);
    }
    return made;
}

QList<PaymentRow> paymentsOf(const Store &store, const QString &table, const QString &link,
                             qint64 documentId) {
    QList<PaymentRow> payments;
    for (const QJsonObject &payment : store.linked(table, link, documentId))
        payments.append(payment);
    return payments;
}

// The invoices: a cancelled one took nothing in.
void countInvoices(const Store &store, drawer::Day &counted) {
    for (const DocumentRow &invoice :
         madeOn(store, QStringLiteral("invoices"), counted.userId, counted.day)) {
        const QList<PaymentRow> payments = paymentsOf(
            store, QStringLiteral("payments"), QStringLiteral("invoiceHeaderId"), invoice.id());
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
    for (const DocumentRow &note :
         madeOn(store, QStringLiteral("creditNotes"), counted.userId, counted.day)) {
        const QList<PaymentRow> refunds = paymentsOf(
            store, QStringLiteral("refunds"), QStringLiteral("creditNoteHeaderId"), note.id());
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
    if (const auto drawer = drawer::drawerOf(store, counted.userId, counted.day)) {
        counted.opening = drawer->opening();
        counted.missing = drawer->missing();
        counted.leftOver = drawer->leftOver();
        counted.closed = drawer->isClosed();
        counted.counted = drawer->countedCash();
    }
    const QString dayText = counted.day.toString(Qt::ISODate);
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

QString firstPaymentType(const drawer::DayDocument &document) {
    return document.payments.isEmpty() ? QString() : document.payments.first().paymentType();
}
} // namespace

namespace drawer {

Day countDay(const Store &store, const QString &userId, QDate day) {
    Day counted;
    counted.userId = userId;
    counted.day = day;
    countInvoices(store, counted);
    countCreditNotes(store, counted);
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
        if (paymentType && std::none_of(document.payments.begin(), document.payments.end(),
                                        [&](const PaymentRow &payment) {
                                            return payment.paymentType() == *paymentType;
                                        }))
            continue;
        chosen.append(document);
    }
    const QString direction = orderBy.value_or(QString()).toLower();
    if (direction == QLatin1String("asc") || direction == QLatin1String("desc")) {
        const bool byPayment = paymentOrder.has_value();
        const auto key = [byPayment](const DayDocument &d) {
            return byPayment ? firstPaymentType(d) : typeOf(d);
        };
        std::stable_sort(
            chosen.begin(), chosen.end(), [&](const DayDocument &a, const DayDocument &b) {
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

bool choosesCashier(const QStringList &granted) {
    return Rights::holdsAny(granted, {userFilter});
}

QString cashierOf(const Store &store, const Call &call, const std::optional<QString> &named) {
    if (!named || named->isEmpty() || *named == call.userId())
        return call.userId();
    if (!choosesCashier(call.granted()))
        throw Refusal(403, QStringLiteral("Your role does not allow choosing another user."));
    if (!store.findUser(*named))
        throw Refusal::notFound(QStringLiteral("There is no user %1.").arg(*named));
    return *named;
}

QDate requestedDay(const Fields &body, const char *key) {
    const std::optional<QString> written = body.optionalText(key);
    if (!written)
        return QDate::currentDate();
    const QDateTime at = QDateTime::fromString(*written, Qt::ISODate);
    if (!at.isValid())
        throw Refusal::badInput(QStringLiteral("\"%1\" is not a date.").arg(key));
    return at.toLocalTime().date();
}

} // namespace drawer
