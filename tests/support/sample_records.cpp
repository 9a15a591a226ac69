/*
 * Holds complete template records as JSON objects and the tools that alter them for a test. The
 * records nest: a user holds the company, and a product holds its family, warehouse, parameters
 * and taxes, so a change to an inner record shows in each record built from it. withInner() swaps
 * a nested object, while withKey() and text() leave the object form and give bytes. The last two
 * functions serve data-driven tests, one declaring the columns and the other checking a row
 * against them. Each call builds its record afresh, so tests can alter the result freely.
 */
#include "sample_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace SampleRecords {

QJsonObject company() {
    return {{"id", 4},
            {"companyCode", "KELO-01"},
            {"ruc", "1790012345001"},
            {"name", "Panadería Quito"},
            {"email", "caja@panaderia.ec"},
            {"phone", "022345678"},
            {"wsip", "erp.local:8080"},
            {"wsUser", "erp"},
            {"wsPassword", "ws-secret"},
            {"orderAutoSync", true},
            {"invoiceAutoSync", true},
            {"creditNoteAutoSync", false},
            {"city", "Quito"},
            {"country", "Ecuador"},
            {"mainSt", "Av. Amazonas"},
            {"sideSt", "Colón"},
            {"state", "Pichincha"},
            {"webPage", "www.panaderia.ec"},
            {"photo", "logo.png"},
            {"facturacionElectronicaEcuador", true},
            {"electronicSignatureName", "firma.p12"},
            {"electronicSignaturePassword", "sign-secret"},
            {"electronicSignatureExpDate", "2025-03-31T00:00:00.000"},
            {"facturacionElectronicaEcuadorAutoSync", true},
            {"integration", true},
            {"cashboxValidation", false},
            {"pricesListName", "Lista A"},
            {"pricesListGroup", "G1"},
            {"apiUrl", "api.panaderia.ec"}};
}

QJsonObject user() {
    return {{"id", "9b1c-77"},
            {"userName", "maria"},
            {"email", "maria@panaderia.ec"},
            {"name", "María Chávez"},
            {"orderNumber", "001-001"},
            {"invoiceNumber", "001-002"},
            {"creditNoteNumber", "001-003"},
            {"company", company()},
            {"workstation", "Caja 1"},
            {"photo", "maria.png"},
            {"emissionPointAddress", "Av. Amazonas y Colón"},
            {"autoPrint", true},
            {"restaurantMode", true},
            {"disableAutoDocsView", true},
            {"printerName", "EPSON TM-T20"},
            {"emailConfirmed", true}};
}

QJsonObject currentUser() {
    return {{"user", user()},
            {"role", "Cajero"},
            {"roleRoutes", QJsonArray{"/home/orders", "Action/orders/delete"}},
            {"isCashboxClosed", false}};
}

// Starts from the full answer and changes two members of the nested user. That user is read out as
// a copy, so it has to be stored back before the text is made.
QByteArray currentUser(bool viewsDocuments, const QString &orderNumber) {
    QJsonObject answer = currentUser();
    QJsonObject user = answer.value("user").toObject();
    // The stored flag has the opposite sense: a user who views documents gets false here.
    user["disableAutoDocsView"] = !viewsDocuments;
    user["orderNumber"] = orderNumber;
    answer["user"] = user;
    return text(answer);
}

QJsonObject warehouse() {
    return {{"id", 2},          {"code", "B01"},
            {"name", "Bodega"}, {"type", "Principal"},
            {"state", true},    {"description", "Planta baja"}};
}

// Only the type varies. A brand comes back with id 11, the name "IVA" and value 15 just as a tax
// type does, so a test that tells parameters apart by name must overwrite it.
QJsonObject parameter(const QString &type) {
    return {{"id", 11},     {"companyId", 4}, {"code", "P-11"},   {"name", "IVA"},
            {"type", type}, {"value", 15},    {"valueStr", "15%"}};
}

QJsonObject tax() {
    return {{"id", 3},          {"type", parameter("tax_type")}, {"value", 15.0},    {"taxCode", 2},
            {"percentCode", 4}, {"taxOnTax", "Normal"},          {"useValue", false}};
}

QJsonObject family() {
    // The link back to the family is null, which ends the nesting; calling family() here would
    // recurse without end. The ids match the records they point to: family 6 and tax 3.
    const QJsonObject familyTax{
        {"id", 8}, {"familyId", 6}, {"family", QJsonValue()}, {"taxId", 3}, {"tax", tax()}};
    return {{"id", 6},
            {"code", "F-PAN"},
            {"name", "Panes"},
            {"taxes", QJsonArray{familyTax}},
            {"disableStockControl", false}};
}

QJsonObject product() {
    // As in family(), the link back to the owner stays null, while productId repeats the id 1
    // given below.
    const QJsonObject productTax{
        {"id", 21}, {"productId", 1}, {"product", QJsonValue()}, {"taxId", 3}, {"tax", tax()}};
    return {{"id", 1},
            {"companyId", 4},
            {"code", "PAN-01"},
            {"alternateCode", "7790001"},
            {"name", "Pan de yuca"},
            {"brandId", 11},
            {"brand", parameter("brand")},
            {"familyId", 6},
            {"family", family()},
            {"unitMeasurementId", 12},
            {"unitMeasurement", parameter("unit")},
            {"size", 1.5},
            {"price", 0.35},
            {"stock", 120.0},
            {"discount", 0.0},
            {"goodTypeId", 13},
            {"goodType", parameter("good")},
            {"photo", "pan.png"},
            {"warehouseId", 2},
            {"warehouse", warehouse()},
            {"warehouseCode", "B01"},
            {"taxes", QJsonArray{productTax}},
            {"disableStockControl", true},
            {"scaleValue", 0.5}};
}

QByteArray text(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Splices the value in as text because a QJsonObject would not keep its spelling: 2.0 would be
// written as 2. With {"a":1,"b":2}, key "b" and value 2.0 the result is {"a":1,"b":2.0}. The value
// is not checked, so malformed JSON can be passed on purpose, and the key always ends up last.
QByteArray withKey(const QJsonObject &object, const QString &key, const QByteArray &value) {
    QJsonObject rest = object;
    // Removing the old member first keeps the key from appearing twice.
    rest.remove(key);
    QByteArray json = text(rest);
    if (value.isEmpty())
        return json;
    json.chop(1); // the closing brace
    // When no other member is left the text is just the opening brace, and a comma after it would
    // be invalid JSON.
    if (!rest.isEmpty())
        json += ',';
    return json + '"' + key.toUtf8() + "\":" + value + '}';
}

// Takes the object by value, so the caller's stays unchanged; an inner object already under the
// key is replaced.
QJsonObject withInner(QJsonObject object, const QString &key, const QJsonObject &inner) {
    object.insert(key, inner);
    return object;
}

// checkReadingRule() fetches the columns by these names and types, so change both together. The
// cells of each row must follow this order.
void readingRuleColumns() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("decodes");
}

void checkReadingRule(const Decoders &decoders) {
    QFETCH(QString, record);
    QFETCH(QByteArray, body);
    QFETCH(bool, decodes);
    // An unknown name gives a null function pointer, and the check below returns before it could
    // be called. That return leaves only this function, not the test function that called it.
    const auto decoder = decoders.value(record);
    QVERIFY2(decoder, qPrintable("no reader for " + record));
    QCOMPARE(decoder(body), decodes);
}

} // namespace SampleRecords
