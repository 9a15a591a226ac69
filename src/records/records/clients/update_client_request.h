#pragma once

#include "records/clients/create_client_request.h"

// An edited client: its identifier first, then what a new client sends.
struct UpdateClientRequest {
    qint64 id = 0;
    CreateClientRequest client{};

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateClientRequest &) const = default;
};
