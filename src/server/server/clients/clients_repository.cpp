/*
 * Sends the client operations to the server, most of them described by ClientsApi constants that
 * also settle the result type of run(). The import rows take the ImportUpload path, and the ERP
 * pull names its route and result type by hand.
 */
#include "server/clients/clients_repository.h"

#include "contract/api_operations.h"
#include "contract/clients/clients_api.h"
#include "records/clients/migrate_client_request.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<ClientsStateModel> ClientsRepository::clients(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run(apiCall(ClientsApi::search, metadata));
}

QCoro::Task<ClientModel> ClientsRepository::create(const CreateClientRequest &request) {
    // The status entry adds to what the operation already says: a 406 gets this text. On success
    // the task yields the stored client, not just completion.
    return RequestPipeline::run(
        apiCall(ClientsApi::create, request, {.statuses = {{406, "The client already exists"}}}));
}

QCoro::Task<> ClientsRepository::update(const UpdateClientRequest &request) {
    return RequestPipeline::run(apiCall(ClientsApi::update, request));
}

QCoro::Task<> ClientsRepository::delete_(const DeleteClientRequest &request) {
    // A 409 has no fixed text here; the message is taken from the server's answer, so the user
    // sees why the client cannot be deleted.
    return RequestPipeline::run(
        apiCall(ClientsApi::remove, request, {.statuses = {{409, FailureText::serverText()}}}));
}

QCoro::Task<> ClientsRepository::migrateClients(const QList<MigrateClientRequest> &clients,
                                                ImportUpload::ImportWatch watch) {
    return ImportUpload::sendRows(api("POST /clients/migrateclients"), clients, std::move(watch));
}

QCoro::Task<> ClientsRepository::migrateClientsFromKELOERP() {
    return RequestPipeline::run<void>(apiCall(api("GET /clients/KELOClients")));
}
