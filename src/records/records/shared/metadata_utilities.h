#pragma once

#include <QString>

class PaginationMetadataModel;

// The list query string of a paged list, both the query of the page's own
// route and the query sent to the server:
//   ?page=2&orderBy=Name&orderType=asc&query=caf%C3%A9&warehouseFilter=false&...
// Sort, search text and filters appear only when set; the three flags always.
// Values are percent-encoded as query components, so typed text can never add
// or change a parameter, while ordinary values come out as they are.
class MetadataUtilities {
public:
    static QString createSearchParameters(int page, const PaginationMetadataModel &metadata);
    // A change of sort starts again at page 1, keeping the search and filters.
    static QString createSortParameters(const QString &orderBy, const QString &orderType,
                                        const PaginationMetadataModel &metadata);
};
