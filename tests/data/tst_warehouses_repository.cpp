/*
 * Lists the warehouse calls as a table of cases that the RepositoryTest base gets through
 * operations(). Each row ties a repository call to the request it has to send, the answer it is
 * given, if any, and the error key it fails with. Covering another warehouse call means adding a
 * row, not a test function.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/catalog/settings_warehouses_state_model.h"
#include "contract/catalog/warehouse_requests.h"
#include "contract/catalog/warehouses_state_model.h"
#include "server/catalog/warehouses_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// The order is code, name, type, state, description. The create and update rows spell the same
// values out in their expected bodies, so a change here has to be made there too.
const CreateWarehouseRequest newWarehouse{"B02", "Local", "Tienda", true, "Planta alta"};
}

class TestWarehousesRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // Decoded from the same sample that the answers below are built from, so the expected
        // model and the served JSON cannot drift apart.
        const WarehouseModel bodega = decoded<WarehouseModel>(warehouse());
        return {
            {.name = "all",
             .method = "GET",
             .path = "/warehouses",
             .answer = FakeAnswer::json(200, object({{"warehouses", list({warehouse()})}})),
             .run = yields([] { return WarehousesRepository().all(); },
                           WarehousesStateModel{{bodega}}),
             .ownKey = "get_warehouse_error",
             .decodes = true},
            {.name = "list",
             .method = "GET",
             .path = "/warehouses/search/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page("warehouses", warehouse())),
             .run = yields([] { return WarehousesRepository().list(listArgument()); },
                           SettingsWarehousesStateModel{
                               {bodega}, decoded<PaginationMetadataModel>(metadata())}),
             .ownKey = "get_warehouse_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/warehouses/create",
             .body = R"({"code":"B02","name":"Local","type":"Tienda","state":true,)"
                     R"("description":"Planta alta"})",
             .run = completes([] { return WarehousesRepository().create(newWarehouse); }),
             .ownKey = "create_warehouse_error",
             .statuses = {StatusCase::fixed(406, "This_warehouse_already_exists")}},
            {.name = "update",
             .method = "POST",
             .path = "/warehouses/update",
             .body = R"({"id":2,"code":"B02","name":"Local","type":"Tienda","state":true,)"
                     R"("description":"Planta alta"})",
             .run = completes([] {
                 // The request nests the creation values beside the id, yet the expected body is
                 // flat: id 2 first, then the same five keys as in create.
                 return WarehousesRepository().update(UpdateWarehouseRequest{2, newWarehouse});
             }),
             .ownKey = "update_warehouse_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/warehouses/delete",
             .body = R"({"id":2})",
             .run = completes(
                 [] { return WarehousesRepository().delete_(DeleteWarehouseRequest{2}); }),
             .ownKey = "delete_warehouse_error"},
        };
    }
};

QTEST_GUILESS_MAIN(TestWarehousesRepository)
#include "tst_warehouses_repository.moc"
