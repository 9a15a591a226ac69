#pragma once

#include "domain/order_editor/order_editor_events.h"
#include "records/credit_notes/create_credit_note_request.h"
#include "records/templates/generate_template_request.h"

// What the new-credit-note page and its dialogs ask of its state holder. The
// client, line, seller and clear events are the order editors' own, so the
// shared editor views post them unchanged; the rest belong to the credit note
// (the invoice it is made from, its refunds and its document).
class NewCreditNoteEvents : public order_editor::OrderEditorEvents {};

namespace new_credit_note {
using SearchCreditNoteClientEvent = order_editor::SearchOrderClientEvent;
using SearchCreditNoteClientPopupEvent = order_editor::SearchOrderClientPopupEvent;
using AddCreditNoteClientEvent = order_editor::AddOrderClientEvent;
// A line change: post AddCreditNoteProductEvent::limited(...), with the
// quantity the line first had as its limit.
using AddCreditNoteProductEvent = order_editor::AddOrderProductEvent;
using ClearCreditNoteEvent = order_editor::ClearOrderEvent;
using AddCreditNoteSellerEvent = order_editor::AddOrderSellerEvent;
using RemoveCreditNoteSellerEvent = order_editor::RemoveOrderSellerEvent;

// A completed-invoice search from the search bar: one hit is imported.
class SearchCreditNoteInvoiceEvent : public NewCreditNoteEvents {
public:
    explicit SearchCreditNoteInvoiceEvent(QString query)
        : query(std::move(query)) {}
    QString query;
};

// The search field of the invoice dialog.
class SearchCreditNoteInvoicePopupEvent : public NewCreditNoteEvents {
public:
    explicit SearchCreditNoteInvoicePopupEvent(QString query)
        : query(std::move(query)) {}
    QString query;
};

// A completed invoice made into the credit note: the server's prepared credit
// note replaces the document.
class AddCreditNoteInvoiceEvent : public NewCreditNoteEvents {
public:
    explicit AddCreditNoteInvoiceEvent(qint64 invoiceId)
        : invoiceId(invoiceId) {}
    qint64 invoiceId;
};

// "Pay": open the refund dialog.
class ShowCreatePaymentEvent : public NewCreditNoteEvents {};

// One refund. The first creates the credit note; later ones name it in the
// request.
class CreateCreditNoteEvent : public NewCreditNoteEvents {
public:
    explicit CreateCreditNoteEvent(CreateCreditNoteRequest request)
        : request(std::move(request)) {}
    CreateCreditNoteRequest request;
};

// Nothing is due: show the credit note's refunds.
class CreditNotePaymentsEvent : public NewCreditNoteEvents {};

// Print the created credit note.
class GenerateCreditNoteEvent : public NewCreditNoteEvents {
public:
    explicit GenerateCreditNoteEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};
} // namespace new_credit_note
