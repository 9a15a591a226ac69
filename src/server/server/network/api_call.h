#pragma once

#include "contract/api_operations.h"
#include "server/network/operation.h"

#include <QtGlobal>

class PaginationMetadataModel;

// An operation of the table the client and the server share, as the request
// pipeline runs it: its verb, its address (Endpoints::url), its failure key
// and, for one without a sign-in, anonymous access, with what `rest` adds (the
// body, the statuses the call maps itself...):
//
//   return RequestPipeline::run<ClientModel>(
//       apiCall(api("POST /clients/create"), {.body = Json::encode(request),
//                                              .statuses = {{406, "The client already exists"}}}));
//
// A body that is not the row's (an object for "Object", an array for "List",
// none otherwise), or an argument of another kind, is a programming error.
Operation apiCall(const ApiOperation &operation, Operation rest = {});
// One whose path ends in "{id}", with that identifier.
Operation apiCall(const ApiOperation &operation, qint64 id, Operation rest = {});
// One page of a list.
Operation apiCall(const ApiOperation &operation, const PaginationMetadataModel &page,
                  Operation rest = {});
