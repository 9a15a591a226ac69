#pragma once

#include "contract/shared/pagination_metadata_model.h"

#include <QString>

// What a list of billed documents (invoices, credit notes), its tables and its
// dialogs ask of its holder. `Kind` makes each event the list's own type; a
// kind names them as its own (SearchInvoiceEvent, credit_notes::SendToSRIEvent...).
// The identifier in them is always the id of the row's document header.
namespace billed {

template <typename Kind> class DocumentsEvents {};

// One page of the list: page number, sort and search text all come from the
// record.
template <typename Kind> class SearchDocumentsEvent : public DocumentsEvents<Kind> {
public:
    explicit SearchDocumentsEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

// Asks for the invalidate confirmation of a row.
template <typename Kind> class ShowCancelDocumentEvent : public DocumentsEvents<Kind> {
public:
    explicit ShowCancelDocumentEvent(typename Kind::Row document)
        : document(std::move(document)) {}
    typename Kind::Row document;
};

// Invalidates a document: the server's cancel of the kind.
template <typename Kind> class CancelDocumentEvent : public DocumentsEvents<Kind> {
public:
    explicit CancelDocumentEvent(typename Kind::CancelRequest request)
        : request(request) {}
    typename Kind::CancelRequest request;
};

// Passes one document on to the tax authority (SRI).
template <typename Kind> class SendToSRIEvent : public DocumentsEvents<Kind> {
public:
    explicit SendToSRIEvent(qint64 id)
        : id(id) {}
    qint64 id;
};

// Passes one document on to the ERP.
template <typename Kind> class SendToERPEvent : public DocumentsEvents<Kind> {
public:
    explicit SendToERPEvent(qint64 id)
        : id(id) {}
    qint64 id;
};

// Passes every pending document on in one request: to the tax authority, or
// to the ERP.
template <typename Kind> class SendAllToSRIEvent : public DocumentsEvents<Kind> {};
template <typename Kind> class SendAllToERPEvent : public DocumentsEvents<Kind> {};

// Asks for the dialog of the ERP's report on a row (empty when it has none).
template <typename Kind> class ShowErrorERPEvent : public DocumentsEvents<Kind> {
public:
    explicit ShowErrorERPEvent(QString error)
        : error(std::move(error)) {}
    QString error;
};

} // namespace billed
