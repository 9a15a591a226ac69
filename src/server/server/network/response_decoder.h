#pragma once

#include "platform/json/json_record.h"
#include "server/network/http_response.h"

#include <QString>

#include <optional>

// The JSON value of a body; throws JsonError when the body is empty, is not of
// JSON content type (such a body is text) or does not parse.
inline JsonNode jsonBody(const HttpResponse &response) {
    if (!response.isJson())
        throw JsonError("the answer is not JSON");
    if (response.body.trimmed().isEmpty())
        throw JsonError("the answer is empty");
    return Json::parse(response.body);
}

// Turns the body of an accepted response into an operation's result; throws
// JsonError when the body has another shape.
template <typename Result> struct ResponseDecoder {
    static Result decode(const HttpResponse &response) {
        return JsonCodec<Result>::read(jsonBody(response));
    }
};

// Nothing: whatever body came is ignored.
template <> struct ResponseDecoder<void> {
    static void decode(const HttpResponse &) {}
};

// A text: a JSON text, or a body of any other content type as it came.
template <> struct ResponseDecoder<QString> {
    static QString decode(const HttpResponse &response) {
        if (!response.isJson())
            return QString::fromUtf8(response.body);
        return JsonCodec<QString>::read(jsonBody(response));
    }
};

// An optional result is the value itself when there is one.
template <typename T> struct ResponseDecoder<std::optional<T>> {
    static std::optional<T> decode(const HttpResponse &response) {
        return ResponseDecoder<T>::decode(response);
    }
};
