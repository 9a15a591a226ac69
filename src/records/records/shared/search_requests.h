#pragma once

#include <QtGlobal>

// The identifier of one document to open; the repository puts it into the URL
// path, so these requests have no JSON form.
template <typename Kind> struct SearchRequest {
    qint64 id = 0;

    bool operator==(const SearchRequest &) const = default;
};

using SearchOrderRequest = SearchRequest<struct SearchOrderKind>;
using SearchInvoiceRequest = SearchRequest<struct SearchInvoiceKind>;
using SearchCreditNoteRequest = SearchRequest<struct SearchCreditNoteKind>;
