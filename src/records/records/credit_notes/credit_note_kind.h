#pragma once

#include "contract/shared/identifier_requests.h"
#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/credit_notes/view_credit_note_state_model.h"
#include "records/invoices/invoice_state_model.h"
#include "records/shared/search_requests.h"
#include "records/templates/print_requests.h"

#include <QList>
#include <QString>

#include <optional>

struct DraftSources;

// The credit note as a kind of billing document: made from one completed
// invoice and refunded to the client. The billing document's holders,
// repositories and pages read here what differs from an invoice.
struct CreditNoteKind {
    using Draft = NewCreditNoteStateModel;         // the credit note being made
    using Sources = InvoiceStateModel;             // a search for the invoice it is made from
    using Request = CreateCreditNoteRequest;       // one refund
    using Row = CreditNoteModel;                   // one row of the list
    using Page = CreditNoteStateModel;             // one page of the list
    using View = ViewCreditNoteStateModel;         // one stored credit note
    using Search = SearchCreditNoteRequest;        // which stored credit note
    using CancelRequest = CancelCreditNoteRequest; // which credit note to invalidate

    // One completed invoice found, and the id the server makes a credit note from.
    using SourceRow = InvoiceModel;
    static qint64 sourceId(const SourceRow &invoice) { return invoice.header.id; }

    // A credit note returns what the invoice billed: its lines keep the unit
    // price and discount they were billed at, may only fall, and no product
    // is added to them.
    static constexpr bool returnsBilledLines = true;
    // Returned lines may fall below what the invoice billed.
    static constexpr bool keepsSourceLines = false;
    // The translation key of what keeps "Pay" from opening the refund
    // dialog: no client, or no lines; nothing when it may open.
    static std::optional<QString> paymentRefusal(const Draft &creditNote);
    // Another client's credit note no longer shows the invoice's number and date.
    static void clientChanged(Draft &next);
    // What ties the credit note to the invoice it is made from (its
    // identifier, number and date, state and comment), which a draft keeps
    // and puts back; a local change keeps it too.
    static DraftSources sourcesOf(const Draft &creditNote);
    static void restoreSources(Draft &creditNote, const DraftSources &sources);

    // The kind's list, which a printed credit note returns to, and its module of
    // grants, which the client pop-up of a new credit note asks too.
    static inline const QString &listRoute = RoutePaths::creditNotes;
    static inline const QString module = QStringLiteral("creditnotes");
    // The name a new credit note's drafts are kept under, and the question that
    // offers one back.
    static inline const QString draftKind = QStringLiteral("creditNote");
    static inline const QString restoreDraftKey = QStringLiteral("restore_credit_note_draft");
    // What a sign-in says when a draft of it waits.
    static inline const QString draftWaitingKey = QStringLiteral("credit_note_draft_waiting");

    // The list's number column, the invalidate action's key, and the stored
    // credit note's view with the query key that names it.
    static inline const QString numberHeaderKey = QStringLiteral("CreditNote Number");
    static inline const QString &cancelAction = ActionKeys::CreditNotes::cancel;
    static inline const QString &viewRoute = RoutePaths::viewCreditNote;
    static inline const QString idKey = QStringLiteral("creditNoteId");
    // The company's flag that says the server sends credit notes to the ERP itself.
    static inline const QString autoSyncKey = QStringLiteral("creditNoteAutoSync");

    // A stored credit note printed again: its template, named after the
    // credit note's own number, or its identifier when the server gave none
    // (never the user's next number, which names another credit note).
    static GenerateTemplateRequest printRequest(qint64 id) {
        return PrintRequests::forCreditNote(id);
    }
    static std::optional<QString> printedNumber(const View &creditNote) {
        const QString number = creditNote.creditNoteNumber.value_or(QString());
        return number.isEmpty() ? QString::number(creditNote.id) : number;
    }

    // Translation keys: a refund, or the printed credit note, failed.
    static inline const QString createErrorKey = QStringLiteral("Error creating credit note");
    static inline const QString printErrorKey = QStringLiteral("Error Generating Credit Note");
    // What the stored credit note's "Print" shows when it fails (not translated).
    static inline const QString viewPrintErrorText =
        QStringLiteral("Error Generating Credit Note Template");
    // Translation keys of the list's sends: one sent to the tax authority or
    // to the ERP, or a send failed.
    static inline const QString sriSentKey = QStringLiteral("Credit Note sent successfully");
    static inline const QString erpSentKey = QStringLiteral("credit note sent successfully");
    static inline const QString sendErrorKey = QStringLiteral("Error sending credit note");
};
