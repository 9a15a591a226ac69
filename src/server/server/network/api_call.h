#pragma once

#include "contract/api_operation.h"
#include "platform/json/json_record.h"
#include "server/network/operation.h"

#include <QtGlobal>

#include <utility>

class PaginationMetadataModel;

// A call of one operation of the table the client and the server share
// (contract/<feature>/<feature>_api.h), as the request pipeline runs it: its
// verb, its address (Endpoints::url), its failure key and, for one without a
// sign-in, anonymous access, with the request the row names and what `rest`
// adds (the statuses the call maps itself...). The pipeline reads the answer
// as the row's answer type, and only that type:
//
//   QCoro::Task<ClientModel> ClientsRepository::create(const CreateClientRequest &request) {
//       return RequestPipeline::run(apiCall(ClientsApi::create, request,
//                                           {.statuses = {{406, "The client already exists"}}}));
//   }
template <typename Answer> struct ApiCall { Operation operation; };

// The untyped rows' calls, until each has a typed row: a body that is not the
// row's (an object for "Object", an array for "List", none otherwise), or an
// argument of another kind, is a programming error.
Operation apiCall(const ApiOperation &operation, Operation rest = {});
// One whose path ends in "{id}", with that identifier.
Operation apiCall(const ApiOperation &operation, qint64 id, Operation rest = {});
// One page of a list.
Operation apiCall(const ApiOperation &operation, const PaginationMetadataModel &page,
                  Operation rest = {});

// An operation that takes nothing.
template <typename Answer>
ApiCall<Answer> apiCall(const ApiOperationOf<void, Answer> &operation, Operation rest = {}) {
    return {apiCall(static_cast<const ApiOperation &>(operation), std::move(rest))};
}

// An operation on the record the path names.
template <typename Answer>
ApiCall<Answer> apiCall(const ApiOperationOf<PathId, Answer> &operation, PathId id,
                        Operation rest = {}) {
    return {apiCall(static_cast<const ApiOperation &>(operation), id.id, std::move(rest))};
}

// One page of a list, as the page on screen names it.
template <typename Request, typename Answer>
requires(argumentOf<Request>() == ApiArgument::ListQuery ||
         argumentOf<Request>() == ApiArgument::Query)
    ApiCall<Answer> apiCall(const ApiOperationOf<Request, Answer> &operation,
                            const PaginationMetadataModel &page, Operation rest = {}) {
    return {apiCall(static_cast<const ApiOperation &>(operation), page, std::move(rest))};
}

// An operation whose request travels as the body: a record, or a list of them.
template <typename Request, typename Answer>
requires(argumentOf<Request>() == ApiArgument::Object || argumentOf<Request>() == ApiArgument::List)
    ApiCall<Answer> apiCall(const ApiOperationOf<Request, Answer> &operation,
                            const std::type_identity_t<Request> &request, Operation rest = {}) {
    rest.body = Json::encode(request);
    return {apiCall(static_cast<const ApiOperation &>(operation), std::move(rest))};
}
