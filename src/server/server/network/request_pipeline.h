#pragma once

#include "platform/json/json_record.h"
#include "server/network/api_call.h"
#include "server/network/http_response.h"
#include "server/network/operation.h"
#include "server/network/repository_error.h"
#include "server/network/response_decoder.h"

#include <QString>

class PaginationMetadataModel;
class ServerAccount;

#include <QCoroTask>

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The one road of every repository operation to the server:
//  1. Bearer calls test the stored token pair (signing out and failing with
//     "Exception" when it is incomplete) and carry it as "Authorization";
//  2. a fresh HTTP client sends the request with the JSON headers; a 401 on a
//     Bearer call refreshes the pair once and replays (RefreshTokenInterceptor);
//  3. the accepted response is decoded into the result;
//  4. every failure becomes one RepositoryError, mapped as Operation describes.
// Nothing is written to a log.
//
// The address every endpoint joins and the token pair come from the server
// account start-up hands in; until one is, nobody is signed in and the default
// address is used.
class RequestPipeline {
public:
    // Null goes back to no account.
    static void useAccount(std::shared_ptr<ServerAccount> account);
    static std::shared_ptr<ServerAccount> account();

    // The result decoded by its type: nothing (void), a record, a list of
    // records, an integer, a text (QString) or an optional of these.
    template <typename Result> static QCoro::Task<Result> run(Operation operation) {
        return runWith<Result>(std::move(operation), [](const HttpResponse &response) {
            return ResponseDecoder<Result>::decode(response);
        });
    }

    // The answer of a call of the shared table, read as its row's answer type
    // (void: nothing).
    template <typename Answer> static QCoro::Task<Answer> run(ApiCall<Answer> call) {
        return run<Answer>(std::move(call.operation));
    }

    // The same, empty where a success comes without the answer
    // (Success::EmptyOnOther2xx).
    template <typename Result, typename Answer>
    requires(std::is_same_v<Result, std::optional<Answer>>) static QCoro::Task<Result> run(
        ApiCall<Answer> call) {
        return run<Result>(std::move(call.operation));
    }

    // A call read as another type than its row's answer does not compile.
    template <typename Result, typename Answer>
    requires(!std::is_same_v<Result, Answer> &&
             !std::is_same_v<
                 Result, std::optional<Answer>>) static QCoro::Task<Result> run(ApiCall<Answer>) {
        static_assert(std::is_same_v<Result, Answer>,
                      "the call reads another type than its operation answers");
        std::abort();
    }

    // The result read key by key from a JSON object, e.g. a page of a list:
    //   [](const JsonReader &json) {
    //       return OrdersStateModel{json.required<QList<OrderModel>>("orders"),
    //                               json.required<PaginationMetadataModel>("metadata")};
    //   }
    template <typename Result>
    static QCoro::Task<Result> run(Operation operation,
                                   std::function<Result(const JsonReader &)> read) {
        return runWith<Result>(std::move(operation),
                               [read = std::move(read)](const HttpResponse &response) {
                                   const JsonNode body = jsonBody(response);
                                   return read(JsonReader(body));
                               });
    }

    // An endpoint followed by "/" and an identifier.
    static QString withId(const QString &endpoint, qint64 id);
    // An endpoint directly followed by the list query string of the page that
    // `metadata` names ("/orders?page=2&..."): the document lists.
    static QString withQuery(const QString &endpoint, const PaginationMetadataModel &metadata);
    // An endpoint, "/" and the list query string ("/taxes/search/?page=2&..."):
    // every other paged list.
    static QString withListQuery(const QString &endpoint, const PaginationMetadataModel &metadata);

    // For the reads that have no key of their own: on any status but 404 and
    // 422, success statuses other than 200 included, the failure is the
    // server's own words; without an answer, or when the answer does not
    // decode, it is the reason itself.
    static Operation withServerWords(Operation operation);

private:
    template <typename Result, typename Decode>
    static QCoro::Task<Result> runWith(Operation operation, Decode decode) {
        const std::optional<HttpResponse> response = co_await exchange(operation);
        if constexpr (std::is_void_v<Result>) {
            co_return;
        } else {
            if (!response)
                co_return Result{};
            std::optional<Result> result;
            try {
                result.emplace(decode(*response));
            } catch (const std::exception &error) {
                throw undecodable(operation, error, response->status);
            }
            co_return std::move(*result);
        }
    }

    // Steps 1, 2 and the status test: the response to decode, or nothing when
    // the operation completes empty on this status.
    static QCoro::Task<std::optional<HttpResponse>> exchange(const Operation &operation);

    // An answer of `status` that could not be read.
    static RepositoryError undecodable(const Operation &operation, const std::exception &error,
                                       int status);
};
