#pragma once

#include "records/invoices/payment_model.h"
#include "records/templates/generate_template_request.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// What differs between paying a new invoice and refunding a new credit note,
// as far as the payment dialog, its method views and its history go: where
// their payment state is read, which document "Print" asks for and where the
// dialog leads out.
class PaymentKind {
public:
    static PaymentKind invoice() { return PaymentKind(Document::Invoice); }
    static PaymentKind refund() { return PaymentKind(Document::CreditNote); }

    // An invoice is paid in any amount; a refund always pays out the whole
    // remaining amount, so its amount field cannot be typed in.
    bool amountEditable() const { return _document == Document::Invoice; }
    // The list that "Print" of a method view and "Back" of the history lead to.
    QString listRoute() const;
    // The printed document of the invoice or credit note `documentId`.
    GenerateTemplateRequest printRequest(qint64 documentId) const;
    // The message shown when a payment was recorded but its state cannot be read.
    QString stateError() const;

    // What has been paid (or refunded) on `documentId` so far.
    QCoro::Task<PaymentModel> paymentState(qint64 documentId) const;
    // The server's list of payments (or refunds); it is not asked for one document.
    QCoro::Task<QList<PaymentModel>> payments() const;

    bool operator==(const PaymentKind &) const = default;

private:
    enum class Document { Invoice, CreditNote };
    explicit PaymentKind(Document document)
        : _document(document) {}

    Document _document;
};
