#pragma once

#include "contract/billing/billed_document_api.h"
#include "contract/shared/identifier_requests.h"

// The invoices' writes that a credit note shares; sending all passes every
// completed invoice on to the tax authority. (The lists, one invoice, the
// payments and the new invoices are not typed yet.)
struct InvoicesApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr BilledDocumentApi<CancelInvoiceRequest> billed{
        .cancel = {Post, "/invoices/cancel", SignedIn, "Action/invoices/cancel",
                   "delete_invoice_error"},
        .sendToSri = {Post, "/invoices/SendSRI/{id}", SignedIn, "/home/invoices",
                      "send_invoice_sri_error"},
        .sendToErp = {Post, "/invoices/send/{id}", SignedIn, "/home/invoices",
                      "send_invoice_error"},
        .sendAll = {Post, "/invoices/SendAllFacturacionSRI", SignedIn, "/home/invoices",
                    "send_all_invoice_sri_error"},
    };

    static constexpr auto operations = billed.operations();
};
