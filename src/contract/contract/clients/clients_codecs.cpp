// The codecs of the clients' records, compiled once here (platform/json/json.h).
#include "contract/clients/client_model.h"
#include "contract/clients/clients_state_model.h"
#include "contract/clients/create_client_request.h"
#include "contract/clients/update_client_request.h"
#include "contract/shared/identifier_requests.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(ClientModel);
KELO_JSON_CODECS(ClientsStateModel);
KELO_JSON_CODECS(CreateClientRequest);
KELO_JSON_CODECS(UpdateClientRequest);
KELO_JSON_CODECS(DeleteClientRequest);
