#include "repository_test.h"
#include "sample_answers.h"

#include "records/clients/client_model.h"
#include "records/clients/clients_state_model.h"
#include "records/clients/create_client_request.h"
#include "records/clients/migrate_client_request.h"
#include "records/clients/update_client_request.h"
#include "server/clients/clients_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
const CreateClientRequest newClient{
    .key = "1710034065", .ruc = "1710034065", .name = "Ana Cevallos", .email = "ana@correo.ec"};
}

class TestClientsRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        const ClientModel ana = decoded<ClientModel>(client());
        const QList<MigrateClientRequest> rows{{.key = "0912345678", .name = "Pedro Mora"}};
        return {
            {.name = "clients",
             .method = "GET",
             .path = "/clients/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("clients", client())),
             .run = yields([] { return ClientsRepository().clients(listArgument()); },
                           ClientsStateModel{{ana}, decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_client_error",
             .decodes = true},
            // The client as the server stored it.
            {.name = "create",
             .method = "POST",
             .path = "/clients/create",
             .body = Json::encode(newClient),
             .answer = FakeAnswer::json(200, client()),
             .run = yields([] { return ClientsRepository().create(newClient); }, ana),
             .ownKey = "create_client_error",
             .statuses = {StatusCase::fixed(406, "The client already exists")},
             .decodes = true},
            {.name = "update",
             .method = "POST",
             .path = "/clients/update",
             .body = Json::encode(UpdateClientRequest{31, newClient}),
             .run = completes([] {
                 return ClientsRepository().update(UpdateClientRequest{31, newClient});
             }),
             .ownKey = "update_client_error"},
            // A client in use: the server says why.
            {.name = "delete",
             .method = "POST",
             .path = "/clients/delete",
             .body = R"({"id":31})",
             .run = completes([] { return ClientsRepository().delete_(DeleteClientRequest{31}); }),
             .ownKey = "delete_client_error",
             .statuses = {StatusCase::serverText(409)}},
            {.name = "migrateClients",
             .method = "POST",
             .path = "/clients/migrateclients",
             .body = "[" + Json::encode(rows.first()) + "]",
             .run = completes([rows] { return ClientsRepository().migrateClients(rows); }),
             .ownKey = "migrate_clients_error"},
            {.name = "migrateClients, none",
             .method = "POST",
             .path = "/clients/migrateclients",
             .body = "[]",
             .run = completes([] { return ClientsRepository().migrateClients({}); }),
             .ownKey = "migrate_clients_error"},
            {.name = "migrateClientsFromKELOERP",
             .method = "GET",
             .path = "/clients/KELOClients",
             .run = completes([] { return ClientsRepository().migrateClientsFromKELOERP(); }),
             .ownKey = "migrate_clients_kelo_error"},
        };
    }

private Q_SLOTS:
    // The server's refusal may come as JSON text too; it is shown without quotes.
    void refusedDeletionGivesTheServersText() {
        server().on("POST", api("/clients/delete"),
                    FakeAnswer::json(409, R"("El cliente tiene facturas")"));
        QCOMPARE(failureOf(completes(
                     [] { return ClientsRepository().delete_(DeleteClientRequest{31}); })),
                 QStringLiteral("El cliente tiene facturas"));
    }
};

QTEST_GUILESS_MAIN(TestClientsRepository)
#include "tst_clients_repository.moc"
