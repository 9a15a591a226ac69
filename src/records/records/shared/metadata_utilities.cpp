/*
 * Builds a paged list's query text from the metadata at hand, with sorting going through the same
 * path as paging.
 */
#include "records/shared/metadata_utilities.h"

#include "contract/shared/page_query.h"
#include "contract/shared/pagination_metadata_model.h"

QString MetadataUtilities::createSearchParameters(int page,
                                                  const PaginationMetadataModel &metadata) {
    return PageQuery::of(metadata, page).text();
}

QString MetadataUtilities::createSortParameters(const QString &orderBy, const QString &orderType,
                                                const PaginationMetadataModel &metadata) {
    // The copy still holds the old currentPage, so page 1 has to be passed apart from it. An empty
    // orderBy also replaces the old one.
    return createSearchParameters(1,
                                  metadata.copyWith({.orderBy = orderBy, .orderType = orderType}));
}
