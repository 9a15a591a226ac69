#pragma once

#include "records/invoices/invoice_model.h"
#include "records/shared/identifier_requests.h"
#include "records/shared/pagination_metadata_model.h"

#include <QString>

// What the invoices page, its tables and its dialogs ask of InvoicesBloc. The
// identifier in them is always the id of the row's invoice header.
class InvoicesEvents {};

// One page of the invoice list: page number, sort and search text all come
// from the record.
class SearchInvoiceEvent : public InvoicesEvents {
public:
    explicit SearchInvoiceEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

// Asks for the invalidate confirmation of a row.
class ShowCancelInvoiceEvent : public InvoicesEvents {
public:
    explicit ShowCancelInvoiceEvent(InvoiceModel invoice)
        : invoice(std::move(invoice)) {}
    InvoiceModel invoice;
};

// Invalidates an invoice: the server's cancel of invoices.
class CancelInvoiceEvent : public InvoicesEvents {
public:
    explicit CancelInvoiceEvent(CancelInvoiceRequest request)
        : request(request) {}
    CancelInvoiceRequest request;
};

// Passes every pending invoice on to the tax authority in one request.
class SendAllToSRIEvent : public InvoicesEvents {};

// Declared with the list's events; nothing posts it.
class ShowInvoiceInfoEvent : public InvoicesEvents {};

// The order and credit-note lists have events of these names too.
namespace invoices {

// Passes one invoice on to the tax authority (SRI).
class SendToSRIEvent : public InvoicesEvents {
public:
    explicit SendToSRIEvent(qint64 id)
        : id(id) {}
    qint64 id;
};

// Passes one invoice on to the ERP.
class SendToERPEvent : public InvoicesEvents {
public:
    explicit SendToERPEvent(qint64 id)
        : id(id) {}
    qint64 id;
};

// Declared with the list's events; nothing posts it.
class SendAllToERPEvent : public InvoicesEvents {};

// Asks for the dialog of the ERP's report on a row (empty when it has none).
class ShowErrorERPEvent : public InvoicesEvents {
public:
    explicit ShowErrorERPEvent(QString error)
        : error(std::move(error)) {}
    QString error;
};

} // namespace invoices
