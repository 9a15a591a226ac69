#include "server/credit_notes/credit_notes_repository.h"

#include "server/network/endpoints.h"

CreditNotesRepository::CreditNotesRepository()
    : BilledDocumentsRequests({
          .list = &Endpoints::creditNotes,
          .document = &Endpoints::getCreditNote,
          .create = &Endpoints::createCreditNote,
          .checkPayment = &Endpoints::creditNoteCheckPayment,
          .payments = &Endpoints::creditNoteGetPayments,
          .sendToSRI = &Endpoints::sendToSRIInCreditNote,
          .sendToERP = &Endpoints::sendToERPCreditNote,
          .cancel = &Endpoints::cancelCreditNote,
          .listError = "get_credit_notes_error",
          .documentError = "get_credit_note_error",
          .createError = "create_credit_note_error",
          .paymentError = "get_credit_note_error",
          .sriError = "send_credit_note_sri_error",
          .erpError = "send_credit_note_error",
          .cancelError = "delete_credit_note_error",
      }) {
}

QCoro::Task<NewCreditNoteStateModel>
CreditNotesRepository::generateFromInvoice(const GenerateFromInvoiceRequest &request) {
    return RequestPipeline::run<NewCreditNoteStateModel>({
        .url = RequestPipeline::withId(Endpoints::generateFromInvoice(), request.id),
        .errorKey = "create_credit_note_from_order_error",
    });
}

QCoro::Task<> CreditNotesRepository::sendAllToERP() {
    return post(Endpoints::sendAllToERPCreditNote(), "send_all_credit_note_error");
}
