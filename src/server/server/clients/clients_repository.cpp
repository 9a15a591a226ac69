#include "server/clients/clients_repository.h"

#include "records/clients/client_model.h"
#include "records/clients/clients_state_model.h"
#include "records/clients/create_client_request.h"
#include "records/clients/migrate_client_request.h"
#include "records/clients/update_client_request.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<ClientsStateModel> ClientsRepository::clients(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<ClientsStateModel>(apiCall(api("GET /clients"), metadata));
}

QCoro::Task<ClientModel> ClientsRepository::create(const CreateClientRequest &request) {
    return RequestPipeline::run<ClientModel>(
        apiCall(api("POST /clients/create"),
                {.body = Json::encode(request), .statuses = {{406, "The client already exists"}}}));
}

QCoro::Task<> ClientsRepository::update(const UpdateClientRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /clients/update"), {.body = Json::encode(request)}));
}

QCoro::Task<> ClientsRepository::delete_(const DeleteClientRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /clients/delete"),
                {.body = Json::encode(request), .statuses = {{409, FailureText::serverText()}}}));
}

QCoro::Task<> ClientsRepository::migrateClients(const QList<MigrateClientRequest> &clients,
                                                ImportUpload::ImportWatch watch) {
    return ImportUpload::sendRows(api("POST /clients/migrateclients"), clients, std::move(watch));
}

QCoro::Task<> ClientsRepository::migrateClientsFromKELOERP() {
    return RequestPipeline::run<void>(apiCall(api("GET /clients/KELOClients")));
}
