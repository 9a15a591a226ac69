#pragma once

#include <QString>

class PaginationMetadataModel;

// The list query string of a paged list (contract/shared/page_query.h), both
// the query of the page's own route and the query sent to the server.
class MetadataUtilities {
public:
    static QString createSearchParameters(int page, const PaginationMetadataModel &metadata);
    // A change of sort starts again at page 1, keeping the search and filters.
    static QString createSortParameters(const QString &orderBy, const QString &orderType,
                                        const PaginationMetadataModel &metadata);
};
