#pragma once

#include "contract/clients/create_client_request.h"
#include "contract/shared/update_record_request.h"

// An edited client: its identifier first, then what a new client sends.
using UpdateClientRequest = UpdateRecordRequest<CreateClientRequest>;
