/*
 * Sends each credit-note operation through the shared request pipeline, which is told the address,
 * the error key and the type to read back. Calls that name no verb use the pipeline's default;
 * those that create, send or cancel ask for a POST. The functions are not coroutines themselves:
 * they work out the address and body during the call and hand back the pipeline's task.
 */
#include "server/credit_notes/credit_notes_repository.h"

#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/credit_notes/view_credit_note_state_model.h"
#include "records/invoices/payment_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

// The paging data travels in the query string of the address.
QCoro::Task<CreditNoteStateModel>
CreditNotesRepository::creditNotes(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<CreditNoteStateModel>({
        .url = RequestPipeline::withQuery(Endpoints::creditNotes(), metadata),
        .errorKey = "get_credit_notes_error",
    });
}

QCoro::Task<ViewCreditNoteStateModel>
CreditNotesRepository::creditNote(const SearchCreditNoteRequest &request) {
    return RequestPipeline::run<ViewCreditNoteStateModel>({
        .url = RequestPipeline::withId(Endpoints::getCreditNote(), request.id),
        .errorKey = "get_credit_note_error",
    });
}

// Just the invoice's id is sent, and the draft comes back; storing it is a separate call to
// create.
QCoro::Task<NewCreditNoteStateModel>
CreditNotesRepository::generateFromInvoice(const GenerateFromInvoiceRequest &request) {
    return RequestPipeline::run<NewCreditNoteStateModel>({
        .url = RequestPipeline::withId(Endpoints::generateFromInvoice(), request.id),
        .errorKey = "create_credit_note_from_order_error",
    });
}

// The fields in braces have to keep the order verb, url, body, errorKey, since C++ takes
// designated initializers in declaration order only.
QCoro::Task<PaymentModel> CreditNotesRepository::create(const CreateCreditNoteRequest &request) {
    return RequestPipeline::run<PaymentModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createCreditNote(),
        .body = Json::encode(request),
        .errorKey = "create_credit_note_error",
    });
}

// Shares its error key with the single credit note and the payment list, so a change to that text
// shows in all three.
QCoro::Task<PaymentModel> CreditNotesRepository::checkPayment(qint64 creditNoteId) {
    return RequestPipeline::run<PaymentModel>({
        .url = RequestPipeline::withId(Endpoints::creditNoteCheckPayment(), creditNoteId),
        .errorKey = "get_credit_note_error",
    });
}

QCoro::Task<QList<PaymentModel>> CreditNotesRepository::getPayments() {
    return RequestPipeline::run<QList<PaymentModel>>({
        .url = Endpoints::creditNoteGetPayments(),
        .errorKey = "get_credit_note_error",
    });
}

// The id goes in the address and no body is set; the void result means the caller gets no data
// back.
QCoro::Task<> CreditNotesRepository::sendToSRI(qint64 creditNoteId) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = RequestPipeline::withId(Endpoints::sendToSRIInCreditNote(), creditNoteId),
        .errorKey = "send_credit_note_sri_error",
    });
}

// Takes no id, so the choice of credit notes is left to the server.
QCoro::Task<> CreditNotesRepository::sendAllToERP() {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::sendAllToERPCreditNote(),
        .errorKey = "send_all_credit_note_error",
    });
}

QCoro::Task<> CreditNotesRepository::sendToERP(qint64 creditNoteId) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = RequestPipeline::withId(Endpoints::sendToERPCreditNote(), creditNoteId),
        .errorKey = "send_credit_note_error",
    });
}

// Unlike an invoice, a credit note maps no status of its own.
QCoro::Task<> CreditNotesRepository::cancel(const CancelCreditNoteRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::cancelCreditNote(),
        .body = Json::encode(request),
        .errorKey = "delete_credit_note_error",
    });
}
