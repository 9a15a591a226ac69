#pragma once

#include "contract/templates/generate_template_request.h"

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

    // The words of the dialog that differ between a payment and a refund.
    enum class Word {
        Title,   // of the dialog
        Action,  // the button that records one payment
        Total,   // the document's total
        Due,     // what is still to be paid before the payment being entered
        Made,    // one payment made, "{}" its method
        Left,    // what would still be due after the payment being entered
        History, // the title of the history
        Value,   // the amount of one payment in the history
    };
    // The translation key of `word`.
    QString key(Word word) const;
    // The translated `word`; `method` fills the place of Made's method.
    QString text(Word word, const QString &method = {}) const;

    bool operator==(const PaymentKind &) const = default;

private:
    enum class Document { Invoice, CreditNote };
    explicit PaymentKind(Document document)
        : _document(document) {}

    Document _document;
};
