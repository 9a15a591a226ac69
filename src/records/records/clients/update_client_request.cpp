/*
 * Writes the identifier, then has the client add its own keys through the same writer, without
 * nesting them.
 */
#include "records/clients/update_client_request.h"

#include "platform/json/json_record.h"

void UpdateClientRequest::toJson(JsonWriter &json) const {
    json.write("id", id);
    client.toJson(json);
}
