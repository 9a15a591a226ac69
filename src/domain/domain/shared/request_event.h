#pragma once

#include <utility>

// An event that carries one request for its holder to send, `request` as the
// page or form built it; each feature names its own with a tag of its own, so
// that each event is a type of its own:
//
//     using LoginUser = RequestEvent<struct LoginUserTag, LoginRequest>;
template <typename Tag, typename Request> class RequestEvent {
public:
    explicit RequestEvent(Request request)
        : request(std::move(request)) {}
    Request request;
};
