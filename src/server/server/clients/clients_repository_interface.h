#pragma once

#include "contract/clients/update_client_request.h"
#include "contract/shared/identifier_requests.h"
#include "records/imports/import_watch.h"

#include <QList>

#include <QCoroTask>

class ClientModel;
class ClientsStateModel;
struct MigrateClientRequest;
class PaginationMetadataModel;

// The clients on the server. Every operation fails by throwing RepositoryError
// with one text.
class ClientsRepositoryInterface {
public:
    virtual ~ClientsRepositoryInterface() = default;

    // One page of the client search.
    virtual QCoro::Task<ClientsStateModel> clients(const PaginationMetadataModel &metadata) = 0;
    // The client as the server stored it.
    virtual QCoro::Task<ClientModel> create(const CreateClientRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateClientRequest &request) = 0;
    // A refusal (409) fails with the server's own words.
    virtual QCoro::Task<> delete_(const DeleteClientRequest &request) = 0;
    // The rows of a client import file, all in one request.
    virtual QCoro::Task<> migrateClients(const QList<MigrateClientRequest> &clients,
                                         ImportWatch watch = {}) = 0;
    // Asks the server to pull the clients from the ERP.
    virtual QCoro::Task<> migrateClientsFromKELOERP() = 0;
};
