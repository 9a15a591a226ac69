#include "server/credit_notes/credit_notes_repository.h"

#include "server/network/api_call.h"

CreditNotesRepository::CreditNotesRepository()
    : BilledDocumentsRequests({
          .list = api("GET /creditnotes"),
          .document = api("GET /creditnotes/creditnote/{id}"),
          .create = api("POST /creditnotes/create"),
          .checkPayment = api("GET /creditnotes/Payment/{id}"),
          .payments = api("GET /creditnotes/Payments"),
          .sendToSRI = api("POST /creditnotes/SendSRI/{id}"),
          .sendToERP = api("POST /creditnotes/send/{id}"),
          .cancel = api("POST /creditnotes/cancel"),
          .prepare = api("GET /creditnotes/generateFromInvoice/{id}"),
      }) {
}

QCoro::Task<> CreditNotesRepository::sendAllToERP() {
    return RequestPipeline::run<void>(apiCall(api("POST /creditnotes/sendAll")));
}
