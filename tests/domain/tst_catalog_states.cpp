/*
 * Checks how the list states of the catalog, parameters and company start out, decode from JSON
 * answers and compare with each other. Sample objects are turned into bytes by text() and read by
 * Json::decode, whose optional result is empty when a body is refused. The last slot goes one step
 * further and follows a decoded user with warehouses into the check box row built from it.
 */
#include "contract/catalog/families_state_model.h"
#include "contract/catalog/settings_family_state_model.h"
#include "contract/catalog/settings_taxes_state_model.h"
#include "contract/catalog/settings_warehouses_state_model.h"
#include "contract/catalog/taxes_state_model.h"
#include "contract/catalog/warehouses_state_model.h"
#include "contract/parameters/parameters_state_model.h"
#include "contract/parameters/settings_parameters_state_model.h"
#include "records/catalog/prices_range_state_model.h"
#include "records/catalog/products_state_model.h"
#include "records/company/company_state_model.h"
#include "records/shared/check_box_state.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace SampleRecords;

// The list states of the catalog and the company page.
class TestCatalogStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startingValues() {
        const ProductsStateModel products = ProductsStateModel::initial();
        QVERIFY(products.products.isEmpty());
        QCOMPARE(products.metadata, PaginationMetadataModel::initial());
        QVERIFY(!products.pricesList);
        // Products and metadata match the initial state, and only the third field differs: it is
        // set, though empty. Comparison therefore tells a missing prices list from an empty one.
        // The extra parentheses keep the commas inside the braces from splitting the macro
        // argument.
        QVERIFY(products != (ProductsStateModel{{}, PaginationMetadataModel::initial(), {{}}}));

        QCOMPARE(SettingsWarehousesStateModel::empty().metadata,
                 PaginationMetadataModel::initial());
        QCOMPARE(SettingsTaxesStateModel::empty().metadata, PaginationMetadataModel::initial());
        QCOMPARE(SettingsFamilyStateModel::empty().metadata, PaginationMetadataModel::initial());
        QCOMPARE(SettingsParametersStateModel::empty().metadata,
                 PaginationMetadataModel::initial());
        QVERIFY(WarehousesStateModel::empty().rows.isEmpty());
        QVERIFY(TaxesStateModel::empty().rows.isEmpty());
        QVERIFY(FamiliesStateModel::empty().rows.isEmpty());
        QVERIFY(CompanyStateModel::empty().rows.isEmpty());
    }

    void answersOfTheCatalogReads() {
        // The metadata is encoded and parsed back into an object so that it can be nested in the
        // body. The pricesList key is left out on purpose: the body must still decode, with the
        // field unset.
        const auto products = Json::decode<ProductsStateModel>(text(
            {{"products", QJsonArray{product()}},
             {"metadata", QJsonDocument::fromJson(Json::encode(PaginationMetadataModel::initial()))
                              .object()}}));
        QVERIFY(products && !products->pricesList);
        QCOMPARE(products->products.size(), 1);
        QVERIFY(
            Json::decode<PricesRangeStateModel>(R"({"pricesRange":[]})")->pricesRange.isEmpty());
        // An empty list is a valid answer, but a body without the pricesRange key is not.
        QVERIFY(!SampleRecords::decodes<PricesRangeStateModel>("{}"));
        const auto parameters = Json::decode<ParametersStateModel>(
            R"({"families":[],"goods":[],"warehouses":[],"tax":[],"brand":[],"unitMeasurement":[]})");
        // QCOMPARE wants the same type on both sides, so the expected state is wrapped in an
        // optional like the decoded one.
        QCOMPARE(parameters, std::optional<ParametersStateModel>(ParametersStateModel::empty()));
        // The same body without unitMeasurement: one missing group refuses the whole answer
        // instead of leaving that group empty.
        QVERIFY(!SampleRecords::decodes<ParametersStateModel>(
            R"({"families":[],"goods":[],"warehouses":[],"tax":[],"brand":[]})"));
        QVERIFY(Json::decode<TaxesStateModel>(text({{"taxes", QJsonArray{tax()}}})));
        // A null list is refused too; it does not count as an empty one.
        QVERIFY(!SampleRecords::decodes<WarehousesStateModel>(R"({"warehouses":null})"));
    }

    void parameterGroupsCompareInOrder() {
        const auto brand = Json::decode<ParameterModel>(text(parameter("brand")));
        const auto unit = Json::decode<ParameterModel>(text(parameter("unit")));
        QVERIFY(brand && unit);
        ParametersStateModel first = ParametersStateModel::empty();
        first.brand = {*brand, *unit};
        ParametersStateModel second = first;
        QCOMPARE(second, first);
        // The same two parameters in the opposite order make a different state.
        second.brand = {*unit, *brand};
        QVERIFY(second != first);
        // Starts again from an equal copy, so that the swapped brands above cannot be what makes
        // the next comparison differ.
        second = first;
        second.tax = first.brand; // the same list in another group
        QVERIFY(second != first);
    }

    void pagesCompareByTheirMetadata() {
        SettingsTaxesStateModel page = SettingsTaxesStateModel::empty();
        SettingsTaxesStateModel next = page;
        // copyWith is given only currentPage, and the rows are the same on both sides, so the
        // inequality can come only from the metadata.
        next.metadata = page.metadata.copyWith({.currentPage = 2});
        QVERIFY(next != page);
    }

    void warehouseChoicesOfAUser_data() {
        // Holds raw JSON for the selectedValues key. Empty bytes stand for a body without that
        // key, which is a different case from an explicit null, though both must end in no choice.
        QTest::addColumn<QByteArray>("selectedValues");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("granted") << QByteArray(R"(["Bodega"])") << QStringList{"Bodega"};
        QTest::newRow("none sent") << QByteArray() << QStringList();
        QTest::newRow("null") << QByteArray("null") << QStringList();
    }
    void warehouseChoicesOfAUser() {
        QFETCH(QByteArray, selectedValues);
        QFETCH(QStringList, chosen);
        // A copy of the sample warehouse with its own id and name, so that the options below have
        // two distinct entries whose order can be checked.
        QJsonObject second = warehouse();
        second.insert("id", 2);
        second.insert("name", "Norte");
        // selectedWarehouses holds the first warehouse in every row, even where nothing is
        // expected to be chosen. The choice must therefore come from selectedValues alone.
        const QJsonObject entry{{"user", user()},
                                {"companyWarehouses", QJsonArray{warehouse(), second}},
                                {"selectedWarehouses", QJsonArray{warehouse()}}};
        const auto users =
            Json::decode<UsersSelectedWarehouses>(withKey(entry, "selectedValues", selectedValues));
        QVERIFY(users);
        const CheckBoxState row = CheckBoxState::forUser(*users);
        QCOMPARE(row.user, users->user);
        // The options are the names of the companyWarehouses in the order they were sent, whether
        // chosen or not.
        QCOMPARE(row.options, (QStringList{warehouse().value("name").toString(), "Norte"}));
        QCOMPARE(row.selectedValues, chosen);
    }
};

// Needs no GUI application: the states and the check box row are plain values.
QTEST_GUILESS_MAIN(TestCatalogStates)
#include "tst_catalog_states.moc"
