/*
 * Answers each question about a payment by testing whether the document is an invoice; otherwise
 * it takes the credit note side. A third kind of document would therefore fall into the refund
 * branch everywhere until each test is extended.
 */
#include "domain/payments/payment_kind.h"

#include "platform/localization/localization.h"
#include "records/shared/permissions/route_paths.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"

QString PaymentKind::listRoute() const {
    return _document == Document::Invoice ? RoutePaths::invoices : RoutePaths::creditNotes;
}

GenerateTemplateRequest PaymentKind::printRequest(qint64 documentId) const {
    // The same number means different documents by kind: 7 asks for invoice 7 on the payment side
    // and credit note 7 on the refund side.
    return _document == Document::Invoice ? GenerateTemplateRequest::forInvoice(documentId)
                                          : GenerateTemplateRequest::forCreditNote(documentId);
}

QString PaymentKind::stateError() const {
    // Only the key depends on the kind; the text returned is already translated.
    return i18n(_document == Document::Invoice ? "payment_state_error" : "refund_state_error");
}

QCoro::Task<PaymentModel> PaymentKind::paymentState(qint64 documentId) const {
    // Failures are not caught here, so an exception from the repository reaches whoever awaits the
    // task.
    if (_document == Document::Invoice)
        co_return co_await InvoicesRepository().checkPayment(documentId);
    co_return co_await CreditNotesRepository().checkPayment(documentId);
}

QCoro::Task<QList<PaymentModel>> PaymentKind::payments() const {
    if (_document == Document::Invoice)
        co_return co_await InvoicesRepository().getPayments();
    co_return co_await CreditNotesRepository().getPayments();
}
