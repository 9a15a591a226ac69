/*
 * Pins the JSON text that the catalog and parameter write requests encode to, so that a changed
 * key name, key order or number format fails a test. The slots build a request, pass it to
 * Json::encode and compare the bytes with a literal. Where a request carries the fields of a
 * record, its text is also held against the record's own encoding. The slots share no state and
 * need no server, so they can run in any order.
 */
#include "contract/catalog/family_model.h"
#include "contract/catalog/family_requests.h"
#include "contract/catalog/tax_requests.h"
#include "contract/catalog/warehouse_model.h"
#include "contract/catalog/warehouse_requests.h"
#include "contract/parameters/parameter_requests.h"
#include "records/catalog/migrate_family_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/catalog/prices_range_requests.h"
#include "records/catalog/product_model.h"
#include "records/catalog/update_product_request.h"
#include "records/parameters/migrate_parameter_request.h"

#include "sample_records.h"

#include <QTest>

using namespace SampleRecords;

// The write requests of the catalog and the company parameters.
class TestCatalogRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void taxes() {
        const CreateTaxRequest ordinary{2, 12, 2, std::nullopt, "", false};
        // The fields are filled by position. The value 12 comes out as 12.0 because it is written
        // as a floating-point number, while typeId and taxCode stay whole. An unset percentCode is
        // written as null rather than left out.
        QCOMPARE(Json::encode(ordinary),
                 QByteArray(R"({"typeId":2,"value":12.0,"taxCode":2,"percentCode":null,)"
                            R"("taxOnTax":"","useValue":false})"));
        const CreateTaxRequest onTax{0, 0.5, 3, 7, "TaxOnTax", true};
        // The update nests the create request in C++, yet the JSON is flat: the id first, then the
        // create fields in their usual order.
        QCOMPARE(Json::encode(UpdateTaxRequest{9, onTax}),
                 QByteArray(R"({"id":9,"typeId":0,"value":0.5,"taxCode":3,"percentCode":7,)"
                            R"("taxOnTax":"TaxOnTax","useValue":true})"));
    }

    void warehousesWrittenAsTheirRecord() {
        // The inner braces fill the part without the id, reached below as request.record.
        const UpdateWarehouseRequest request{4, {"B1", "Bodega", "main", true, "Norte"}};
        QCOMPARE(Json::encode(request),
                 QByteArray(R"({"id":4,"code":"B1","name":"Bodega","type":"main","state":true,)"
                            R"("description":"Norte"})"));
        WarehouseModel record;
        record.id = 4;
        record.code = "B1";
        record.name = "Bodega";
        record.type = "main";
        record.state = true;
        record.description = "Norte";
        // Compares whole texts, so a field added, renamed or moved in only one of the two types
        // shows up here.
        QCOMPARE(Json::encode(request), Json::encode(record));
        // Cutting "id":4, with its comma out of the update must leave exactly the text of the
        // inner record. This works because id is not the last key.
        QCOMPARE(Json::encode(request.record), Json::encode(request).replace(R"("id":4,)", ""));
    }

    void parameters() {
        const CreateParameterRequest brand{"M1", "Marca", "brand", std::nullopt, std::nullopt};
        QCOMPARE(Json::encode(brand), QByteArray(R"({"code":"M1","name":"Marca","type":"brand",)"
                                                 R"("value":null,"valueStr":null})"));
        // The number and its text form travel side by side: value 12 becomes 12.0, while valueStr
        // keeps "12%" untouched.
        QCOMPARE(Json::encode(UpdateParameterRequest{3, {"T", "Tarifa", "tax", 12, "12%"}}),
                 QByteArray(R"({"id":3,"code":"T","name":"Tarifa","type":"tax","value":12.0,)"
                            R"("valueStr":"12%"})"));
        // A list of import rows is written as a bare array with no object around it. These rows
        // have no valueStr key, and the empty braces leave value unset, which gives null.
        QCOMPARE(Json::encode(QList<MigrateParameterRequest>{{"M1", "Marca", "brand", {}}}),
                 QByteArray(R"([{"code":"M1","name":"Marca","type":"brand","value":null}])"));
    }

    void imports() {
        // The numbers are positional: 2.5, 10 and 0 are price, stock and discount, and the last 12
        // is the tax. Swapped numbers would still compile, so the expected text is what catches a
        // wrong order.
        const MigrateProductRequest product{"P1", "", "Café", "M", "F", 2.5, 10, 0, "G", "B1", 12};
        QCOMPARE(Json::encode(QList<MigrateProductRequest>{product}),
                 QByteArray(R"([{"code":"P1","alternateCode":"","name":"Café","brand":"M",)"
                            R"("family":"F","price":2.5,"stock":10.0,"discount":0.0,)"
                            R"("goodType":"G","warehouseCode":"B1","tax":12.0}])"));
        // The last two numbers are the bounds of the range, 1 to 10, written as 1.0 and 10.0 like
        // the price.
        QCOMPARE(Json::encode(MigratePricesRequest{"B1", "P1", 2.0, 5, 12, 1, 10}),
                 QByteArray(R"({"warehouseCode":"B1","productCode":"P1","price":2.0,)"
                            R"("discount":5.0,"tax":12.0,"initialRange":1.0,"finalRange":10.0})"));
        QCOMPARE(Json::encode(MigrateFamilyRequest{"F1", "Bebidas"}),
                 QByteArray(R"({"code":"F1","description":"Bebidas"})"));
    }

    void products() {
        // Only five fields are set, so the expected text also pins the defaults: unset ids and
        // texts such as size and photo become null, alternateCode an empty string, discount 0.0
        // and taxes an empty array, not null.
        CreateProductRequest request;
        request.code = "P1";
        request.name = "Pan";
        request.price = 0.25;
        request.stock = 100;
        request.warehouseCode = "B1";
        QCOMPARE(Json::encode(request),
                 QByteArray(R"({"code":"P1","alternateCode":"","name":"Pan","brandId":null,)"
                            R"("familyId":null,"unitMeasurementId":null,"size":null,"price":0.25,)"
                            R"("stock":100.0,"discount":0.0,"goodTypeId":null,"photo":null,)"
                            R"("warehouseId":null,"warehouseCode":"B1","taxes":[],)"
                            R"("disableStockControl":false})"));

        const auto record = Json::decode<ProductModel>(text(SampleRecords::product()));
        // The decoded record and its taxes are both optional. QVERIFY leaves the slot on failure,
        // so the dereferences below run only when both hold a value.
        QVERIFY(record && record->taxes);
        request.brandId = 2;
        request.taxes = *record->taxes;
        const QByteArray updated = Json::encode(UpdateProductRequest{5, request});
        QVERIFY(updated.startsWith(R"({"id":5,"code":"P1",)"));
        QVERIFY(updated.contains(R"("brandId":2,)"));
        // The closing bracket right after the first tax means the array must hold that one tax and
        // nothing else. A second tax in the sample product would break this check.
        QVERIFY(updated.contains(R"("taxes":[)" + Json::encode(record->taxes->first()) + "]"));
    }

    void familiesWrittenAsTheirRecord() {
        const auto record = Json::decode<FamilyModel>(text(family()));
        QVERIFY(record && record->taxes);
        // Rebuilds the update from the fields of the decoded record, so both sides carry the same
        // data and only the writing can differ.
        const UpdateFamilyRequest request{
            record->id, {record->code, record->name, *record->taxes, record->disableStockControl}};
        QCOMPARE(Json::encode(request), Json::encode(*record));
        QCOMPARE(
            Json::encode(CreateFamilyRequest{"F1", "Bebidas", {}, true}),
            QByteArray(R"({"code":"F1","name":"Bebidas","taxes":[],"disableStockControl":true})"));
    }

    void priceRanges() {
        QCOMPARE(Json::encode(PricesRangeRequest{"café"}), QByteArray(R"({"query":"café"})"));
        // Both keys are written in either form: one(8) sends the id with removeAll false, and
        // all() sends id 0 with removeAll true.
        QCOMPARE(Json::encode(DeletePricesListRequest::one(8)),
                 QByteArray(R"({"id":8,"removeAll":false})"));
        QCOMPARE(Json::encode(DeletePricesListRequest::all()),
                 QByteArray(R"({"id":0,"removeAll":true})"));
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include has to follow because the
// Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestCatalogRequests)
#include "tst_catalog_requests.moc"
