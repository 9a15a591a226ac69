#pragma once

#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/invoices/invoice_state_model.h"

#include <QString>

#include <optional>

// The credit note as a kind of billing document: made from one completed
// invoice and refunded to the client. The billing document's holders and
// pages read here what differs from an invoice.
struct CreditNoteKind {
    using Draft = NewCreditNoteStateModel;   // the credit note being made
    using Sources = InvoiceStateModel;       // a search for the invoice it is made from
    using Request = CreateCreditNoteRequest; // one refund

    // The invoice a search found when it found exactly one.
    static std::optional<qint64> onlySource(const Sources &found) {
        if (found.invoices.size() != 1)
            return std::nullopt;
        return found.invoices.first().invoice.id;
    }

    // Translation keys: a refund, or the printed credit note, failed.
    static inline const QString createErrorKey = QStringLiteral("Error creating credit note");
    static inline const QString printErrorKey = QStringLiteral("Error Generating Credit Note");
};
