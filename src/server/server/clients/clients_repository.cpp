#include "server/clients/clients_repository.h"

#include "records/clients/client_model.h"
#include "records/clients/clients_state_model.h"
#include "records/clients/create_client_request.h"
#include "records/clients/migrate_client_request.h"
#include "records/clients/update_client_request.h"
#include "server/network/endpoints.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<ClientsStateModel> ClientsRepository::clients(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<ClientsStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::clients(), metadata),
        .errorKey = "get_client_error",
    });
}

QCoro::Task<ClientModel> ClientsRepository::create(const CreateClientRequest &request) {
    return RequestPipeline::run<ClientModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createClient(),
        .body = Json::encode(request),
        .errorKey = "create_client_error",
        .statuses = {{406, "The client already exists"}},
    });
}

QCoro::Task<> ClientsRepository::update(const UpdateClientRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateClient(),
        .body = Json::encode(request),
        .errorKey = "update_client_error",
    });
}

QCoro::Task<> ClientsRepository::delete_(const DeleteClientRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteClient(),
        .body = Json::encode(request),
        .errorKey = "delete_client_error",
        .statuses = {{409, FailureText::serverText()}},
    });
}

QCoro::Task<> ClientsRepository::migrateClients(const QList<MigrateClientRequest> &clients) {
    return ImportUpload::sendRows(
        {
            .verb = HttpVerb::Post,
            .url = Endpoints::migrateClients(),
            .errorKey = "migrate_clients_error",
        },
        clients);
}

QCoro::Task<> ClientsRepository::migrateClientsFromKELOERP() {
    return RequestPipeline::run<void>({
        .url = Endpoints::migrateClientsFromKELOERP(),
        .errorKey = "migrate_clients_kelo_error",
    });
}
