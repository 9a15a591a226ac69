#pragma once

#include <QtCore/qcontainerfwd.h>
#include <QtGlobal>

#include <string_view>
#include <type_traits>

// One operation of the server, a row of the table the client and the server
// share: what the client calls and the server answers. Each resource declares
// its rows in contract/<feature>/<feature>_api.h, typed by their request and
// answer (ApiOperationOf); the client's repositories call them
// (server/network/api_call.h) and the demo server binds a handler to each
// (tools/demo_server/resources/routes.h), so that both are compiled against the
// same types. contract/api_operations.h gathers every row.

enum class ApiVerb { Get, Post };

// How the argument of an operation travels.
enum class ApiArgument {
    None,      // nothing goes along
    Id,        // the path's last segment "{id}", a whole number
    Query,     // a page of a document list, right after the path: "/orders?page=2&..."
    ListQuery, // a page of any other list, after a "/": "/taxes/search/?page=2&..."
    Object,    // the body, a JSON object
    List,      // the body, a JSON array of objects (an import's rows)
};

enum class ApiAccess { Anonymous, SignedIn };

struct ApiOperation {
    ApiVerb verb;
    std::string_view path; // under "/api/v1"
    ApiArgument argument;
    std::string_view request; // the client's record sent; "" for none
    std::string_view answer;  // the client's record read from the answer; "" for none
    ApiAccess access;
    // The permissions, separated by spaces, of which the user's role must
    // grant one; "" lets every signed-in user in.
    std::string_view rights;
    // The client's failure key; "" where the client shows the server's own words.
    std::string_view errorKey;

    static constexpr std::string_view verbText(ApiVerb verb) {
        return verb == ApiVerb::Get ? "GET" : "POST";
    }
    // Whether `name` ("POST /clients/create") names this operation.
    constexpr bool isNamed(std::string_view name) const {
        const std::string_view verbName = verbText(verb);
        return name.size() == verbName.size() + 1 + path.size() && name.starts_with(verbName) &&
               name[verbName.size()] == ' ' && name.ends_with(path);
    }
};

// The identifier an operation takes as its path's last segment.
struct PathId {
    qint64 id = 0;
};

// The page of a list an operation answers (contract/shared/page_query.h):
// after "/" for most lists, right after the path for the document lists.
struct PageQuery;
struct DocumentPageQuery;

namespace api_types {
template <typename T> struct IsList : std::false_type {};
template <typename T> struct IsList<QList<T>> : std::true_type {};
} // namespace api_types

// How a request of type `Request` travels: void is nothing, PathId the
// path's identifier, a list query the query string, a list of records a JSON
// array and any other record a JSON object.
template <typename Request> consteval ApiArgument argumentOf() {
    if constexpr (std::is_void_v<Request>)
        return ApiArgument::None;
    else if constexpr (std::is_same_v<Request, PathId>)
        return ApiArgument::Id;
    else if constexpr (std::is_same_v<Request, DocumentPageQuery>)
        return ApiArgument::Query;
    else if constexpr (std::is_same_v<Request, PageQuery>)
        return ApiArgument::ListQuery;
    else if constexpr (api_types::IsList<Request>::value)
        return ApiArgument::List;
    else
        return ApiArgument::Object;
}

// An operation whose request is a `Request` and whose answer an `Answer`
// (void: none, a 200 without a body). Its row cannot be declared with a path
// that does not fit its request: a path ends in "/{id}" exactly when the
// request is a PathId, and only a POST carries a body.
template <typename Request, typename Answer> struct ApiOperationOf : ApiOperation {
    using RequestType = Request;
    using AnswerType = Answer;

    consteval ApiOperationOf(ApiVerb verb, std::string_view path, ApiAccess access,
                             std::string_view rights, std::string_view errorKey)
        : ApiOperation{verb, path, argumentOf<Request>(), {}, {}, access, rights, errorKey} {
        if (path.ends_with("/{id}") != (argument == ApiArgument::Id))
            throw "a path ends in \"/{id}\" exactly when the request is a PathId";
        if ((argument == ApiArgument::Object || argument == ApiArgument::List) &&
            verb != ApiVerb::Post)
            throw "only a POST carries a body";
    }
};
