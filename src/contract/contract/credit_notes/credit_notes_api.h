#pragma once

#include "contract/billing/billed_document_api.h"
#include "contract/shared/identifier_requests.h"

// The credit notes' writes that an invoice shares; sending all passes every
// credit note on to the ERP. (The lists, one credit note, the refunds and the
// new credit notes are not typed yet.)
struct CreditNotesApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr BilledDocumentApi<CancelCreditNoteRequest> billed{
        .cancel = {Post, "/creditnotes/cancel", SignedIn, "Action/creditnotes/cancel",
                   "delete_credit_note_error"},
        .sendToSri = {Post, "/creditnotes/SendSRI/{id}", SignedIn, "/home/creditnotes",
                      "send_credit_note_sri_error"},
        .sendToErp = {Post, "/creditnotes/send/{id}", SignedIn, "/home/creditnotes",
                      "send_credit_note_error"},
        .sendAll = {Post, "/creditnotes/sendAll", SignedIn, "/home/creditnotes",
                    "send_all_credit_note_error"},
    };

    static constexpr auto operations = billed.operations();
};
