/*
 * Configures the shared billed-document operations with the credit note routes and adds the bulk
 * send to the ERP.
 */
#include "server/credit_notes/credit_notes_repository.h"

#include "contract/api_operations.h"
#include "contract/credit_notes/credit_notes_api.h"
#include "server/network/api_call.h"

// The prepare route serves generateFromInvoice(), which passes the invoice's id. Designated
// initializers must keep the order in which the fields are declared.
CreditNotesRepository::CreditNotesRepository()
    : BilledDocumentsRequests(
          {
              .list = api("GET /creditnotes"),
              .document = api("GET /creditnotes/creditnote/{id}"),
              .create = api("POST /creditnotes/create"),
              .checkPayment = api("GET /creditnotes/Payment/{id}"),
              .payments = api("GET /creditnotes/Payments"),
              .prepare = api("GET /creditnotes/generateFromInvoice/{id}"),
          },
          CreditNotesApi::billed) {
}

QCoro::Task<> CreditNotesRepository::sendAllToERP() {
    return RequestPipeline::run(apiCall(CreditNotesApi::billed.sendAll));
}
