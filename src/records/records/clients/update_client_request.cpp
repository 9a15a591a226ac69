#include "records/clients/update_client_request.h"

void UpdateClientRequest::toJson(JsonWriter &json) const {
    json.write("id", id);
    client.toJson(json);
}
