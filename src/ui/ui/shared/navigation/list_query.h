#pragma once

#include "contract/shared/pagination_metadata_model.h"

#include <QString>

#include <optional>

class RouterState;

// What a paged list keeps in its location ("?page=3&orderBy=Name&orderType=desc
// &query=ana", as MetadataUtilities writes it): the page number, the sort and
// the search text. The list's route reads it to start the search and hands the
// same values to the page.
struct ListQuery {
    int page = 1;
    std::optional<QString> orderBy{};
    std::optional<QString> orderType{};
    std::optional<QString> query{};

    // "page" as a whole number from 1 up, 1 when absent or anything else; the
    // texts as written, absent when their key is absent.
    static ListQuery read(const RouterState &state);

    // The initial pagination record with these values; the search to post.
    PaginationMetadataModel record() const;

    bool operator==(const ListQuery &) const = default;
};
