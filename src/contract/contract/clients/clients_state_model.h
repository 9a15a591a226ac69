#pragma once

#include "contract/clients/client_model.h"
#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json_record.h"

#include <QList>

// One page of the client list.
class ClientsStateModel {
public:
    QList<ClientModel> clients{};
    PaginationMetadataModel metadata{};

    // No clients, on the initial page.
    static ClientsStateModel initial() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "clients" and "metadata", both required.
    static ClientsStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<ClientModel>>("clients"),
                json.required<PaginationMetadataModel>("metadata")};
    }
    void toJson(JsonWriter &json) const {
        json.write("clients", clients).write("metadata", metadata);
    }

    bool operator==(const ClientsStateModel &) const = default;
};
