/*
 * Holds what differs between paying an invoice and refunding a credit note: the route, the print
 * request and the wording. Every choice tests for Invoice alone, so any other document value would
 * be treated as a credit note.
 */
#include "domain/payments/payment_kind.h"

#include "platform/localization/i18n.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "records/invoices/invoices_permissions.h"
#include "records/templates/print_requests.h"

QString PaymentKind::listRoute() const {
    return _document == Document::Invoice ? RoutePaths::invoices : RoutePaths::creditNotes;
}

GenerateTemplateRequest PaymentKind::printRequest(qint64 documentId) const {
    return _document == Document::Invoice ? PrintRequests::forInvoice(documentId)
                                          : PrintRequests::forCreditNote(documentId);
}

QString PaymentKind::stateError() const {
    return i18n(_document == Document::Invoice ? "payment_state_error" : "refund_state_error");
}

// Gives the translation key, not the text to show: Word::Left is `payment_left_after` for an
// invoice and `refund_left_after` for a credit note. Some keys read like English but are looked up
// all the same, so rewording one here changes the lookup.
QString PaymentKind::key(Word word) const {
    const bool invoice = _document == Document::Invoice;
    switch (word) {
    case Word::Title:
        return invoice ? QStringLiteral("Payment") : QStringLiteral("refund_title");
    case Word::Action:
        return invoice ? QStringLiteral("Pay") : QStringLiteral("refund_action");
    case Word::Total:
        return invoice ? QStringLiteral("payment_document_total")
                       : QStringLiteral("refund_document_total");
    case Word::Due:
        return invoice ? QStringLiteral("payment_amount_due") : QStringLiteral("refund_amount_due");
    case Word::Made:
        return invoice ? QStringLiteral("payment_made") : QStringLiteral("refund_made");
    case Word::Left:
        return invoice ? QStringLiteral("payment_left_after") : QStringLiteral("refund_left_after");
    case Word::History:
        return invoice ? QStringLiteral("Payment history") : QStringLiteral("Refund history");
    case Word::Value:
        return invoice ? QStringLiteral("history_paid") : QStringLiteral("history_refunded");
    }
    // Reached only by a value outside the cases above; a new Word without a case would give an
    // empty key.
    return {};
}

QString PaymentKind::text(Word word, const QString &method) const {
    // Only Made takes the method as an argument of its translation. For Word::Title, say, `method`
    // is ignored, whatever it holds.
    return word == Word::Made ? i18n(key(word), {method}) : i18n(key(word));
}
