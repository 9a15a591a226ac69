#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "domain/shared/request_event.h"

// The events every list holder takes, named by each feature with a tag of its
// own so that each event is a type of its own:
//
//     using ShowClientInfoEvent = ListRecordEvent<struct ShowClientInfoTag, ClientModel>;

// Asks the server for the page of `metadata`.
template <typename Tag> class ListSearchEvent {
public:
    explicit ListSearchEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

// Asks for a dialog about `record`.
template <typename Tag, typename Row> class ListRecordEvent {
public:
    explicit ListRecordEvent(Row record)
        : record(std::move(record)) {}
    Row record;
};

// Asks for a dialog about no record (creation).
template <typename Tag> class ListOpenEvent {};

// A change to send: `request` as the form built it.
template <typename Tag, typename Request> using ListWriteEvent = RequestEvent<Tag, Request>;
