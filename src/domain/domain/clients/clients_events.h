#pragma once

#include "records/clients/client_model.h"
#include "records/clients/create_client_request.h"
#include "records/clients/migrate_client_request.h"
#include "records/clients/update_client_request.h"
#include "records/shared/identifier_requests.h"
#include "records/shared/pagination_metadata_model.h"
#include "server/network/import_upload.h"

#include <QList>

// What the clients page, its dialogs and the company settings ask of ClientsBloc.
class ClientsEvents {};

// Requests to open a dialog; the page opens it on the matching one-shot state.
class ShowClientInfoEvent : public ClientsEvents {
public:
    explicit ShowClientInfoEvent(ClientModel client)
        : client(std::move(client)) {}
    ClientModel client;
};

class ShowCreateClientEvent : public ClientsEvents {};

class ShowUpdateClientEvent : public ClientsEvents {
public:
    explicit ShowUpdateClientEvent(ClientModel client)
        : client(std::move(client)) {}
    ClientModel client;
};

class ShowDeleteClientEvent : public ClientsEvents {
public:
    explicit ShowDeleteClientEvent(ClientModel client)
        : client(std::move(client)) {}
    ClientModel client;
};

// The order and invoice editors create clients through events of their own with
// this name, so the client list's lives in its feature's namespace.
namespace clients {
class CreateClientEvent : public ClientsEvents {
public:
    explicit CreateClientEvent(CreateClientRequest request)
        : request(std::move(request)) {}
    CreateClientRequest request;
};
} // namespace clients

class UpdateClientEvent : public ClientsEvents {
public:
    explicit UpdateClientEvent(UpdateClientRequest request)
        : request(std::move(request)) {}
    UpdateClientRequest request;
};

class DeleteClientEvent : public ClientsEvents {
public:
    explicit DeleteClientEvent(DeleteClientRequest request)
        : request(std::move(request)) {}
    DeleteClientRequest request;
};

// One page of the client search: page number, sort and search text all come
// from the record.
class SearchClientEvent : public ClientsEvents {
public:
    explicit SearchClientEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

// Asks the server to pull the clients from the ERP.
class MigrateClientsFromKELOERPEvent : public ClientsEvents {};

// The rows of a client import file; `watch` follows their parts.
class MigrateClientsEvent : public ClientsEvents {
public:
    explicit MigrateClientsEvent(QList<MigrateClientRequest> request,
                                 ImportUpload::ImportWatch watch = {})
        : request(std::move(request))
        , watch(std::move(watch)) {}
    QList<MigrateClientRequest> request;
    ImportUpload::ImportWatch watch;
};
