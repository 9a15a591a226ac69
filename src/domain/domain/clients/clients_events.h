#pragma once

#include "contract/clients/client_model.h"
#include "contract/clients/create_client_request.h"
#include "contract/clients/update_client_request.h"
#include "contract/shared/identifier_requests.h"
#include "domain/imports/import_rows_event.h"
#include "domain/shared/list/list_events.h"
#include "records/clients/migrate_client_request.h"

// What the clients page, its dialogs and the company settings ask of ClientsBloc.

// Requests to open a dialog; the page opens it on the matching one-shot state.
using ShowClientInfoEvent = ListRecordEvent<struct ShowClientInfoTag, ClientModel>;
using ShowCreateClientEvent = ListOpenEvent<struct ShowCreateClientTag>;
using ShowUpdateClientEvent = ListRecordEvent<struct ShowUpdateClientTag, ClientModel>;
using ShowDeleteClientEvent = ListRecordEvent<struct ShowDeleteClientTag, ClientModel>;

// The order and invoice editors create clients through events of their own with
// this name, so the client list's lives in its feature's namespace.
namespace clients {
using CreateClientEvent = ListWriteEvent<struct CreateClientTag, CreateClientRequest>;
} // namespace clients

using UpdateClientEvent = ListWriteEvent<struct UpdateClientTag, UpdateClientRequest>;
using DeleteClientEvent = ListWriteEvent<struct DeleteClientTag, DeleteClientRequest>;

// One page of the client search: page number, sort and search text all come
// from the record.
using SearchClientEvent = ListSearchEvent<struct SearchClientTag>;

// Asks the server to pull the clients from the ERP.
class MigrateClientsFromKELOERPEvent {};

// The rows of a client import file; `watch` follows their parts.
using MigrateClientsEvent = ImportRowsEvent<struct MigrateClientsTag, MigrateClientRequest>;
