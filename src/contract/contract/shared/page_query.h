#pragma once

#include "contract/shared/pagination_metadata_model.h"

#include <QString>

class QUrlQuery;

// The page of a list the client asks the server for: the pagination record of
// the page it shows, of which the query string carries the page number
// ("currentPage"), the sort, the search text, the product filters and the
// three flags:
//   ?page=2&orderBy=Name&orderType=asc&query=caf%C3%A9&warehouseFilter=false&...
// The sort, the search text and the filters appear only when set, the flags
// always. Values are percent-encoded as query components, so typed text can
// never add or change a parameter, while ordinary values come out as they
// are. The same text is the query of the page's own route.
struct PageQuery : PaginationMetadataModel {
    // Page `page` of the list `metadata` describes.
    static PageQuery of(const PaginationMetadataModel &metadata, int page);

    // The query string, "?" first.
    QString text() const;
    // Fails with a JsonError that names the parameter when a page, bound or
    // flag is not written as text() writes it. A page before the first reads
    // as the first.
    static PageQuery read(const QUrlQuery &query);
};

// A page of a document list (orders, invoices, credit notes), whose query
// follows the path at once ("/orders?page=2") where other lists' follow a "/".
struct DocumentPageQuery : PageQuery {};
