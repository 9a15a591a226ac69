/*
 * Declares the server-backed client repository, which has no fields, so calls share no state
 * through it.
 */
#pragma once

#include "server/clients/clients_repository_interface.h"
#include "server/network/import_upload.h"

// The "/clients" resource.
class ClientsRepository : public ClientsRepositoryInterface {
public:
    QCoro::Task<ClientsStateModel> clients(const PaginationMetadataModel &metadata) override;
    QCoro::Task<ClientModel> create(const CreateClientRequest &request) override;
    QCoro::Task<> update(const UpdateClientRequest &request) override;
    QCoro::Task<> delete_(const DeleteClientRequest &request) override;
    // ImportUpload::ImportWatch has to be the same type as the interface's ImportWatch, or the
    // override would not compile. The default is restated for callers that use this class
    // directly.
    QCoro::Task<> migrateClients(const QList<MigrateClientRequest> &clients,
                                 ImportUpload::ImportWatch watch = {}) override;
    QCoro::Task<> migrateClientsFromKELOERP() override;
};
