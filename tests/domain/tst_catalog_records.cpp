/*
 * Checks how the catalog records are read from JSON and written back. The reading rules start from
 * a valid sample, change one key with withKey and state whether the result may still decode; the
 * record's name picks its decoder from a table. The other tests look at decoded values, equality,
 * the exact bytes written, the sort keys, and bodies that are very deep or very long. A product
 * and a family treat an empty list of taxes differently, and several tests hold that difference in
 * place.
 */
#include "contract/catalog/family_model.h"
#include "contract/catalog/family_tax_model.h"
#include "contract/catalog/tax_model.h"
#include "contract/catalog/warehouse_model.h"
#include "contract/parameters/parameter_model.h"
#include "platform/json/json_record.h"
#include "records/catalog/product_dashboard_model.h"
#include "records/catalog/product_model.h"
#include "records/catalog/product_tax_model.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QTest>

using namespace SampleRecords;

namespace {
// The keys are the names in the first column of readingRules_data(); a row for a new record needs
// its decoder entered here under the same name.
const Decoders decoders{
    {"parameter", &decodes<ParameterModel>}, {"tax", &decodes<TaxModel>},
    {"family", &decodes<FamilyModel>},       {"familyTax", &decodes<FamilyTaxModel>},
    {"product", &decodes<ProductModel>},     {"productTax", &decodes<ProductTaxModel>},
    {"warehouse", &decodes<WarehouseModel>}, {"dashboard", &decodes<ProductDashboardModel>},
};

// Taken out of the sample family, so the two cannot drift apart; the sample must keep at least one
// tax for this to work.
QJsonObject familyTax() {
    return family().value("taxes").toArray().first().toObject();
}
QJsonObject productTax() {
    return product().value("taxes").toArray().first().toObject();
}
QJsonObject dashboardRow() {
    return {
        {"photo", "pan.png"}, {"code", "PAN-01"}, {"name", "Pan"}, {"units", 3}, {"sells", 1.05}};
}
// For bodies that are expected to decode: the optional is dereferenced without a check, so a
// refused body must go through Json::decode instead.
ProductModel decodedProduct(const QByteArray &body) {
    return *Json::decode<ProductModel>(body);
}
} // namespace

class TestCatalogRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readingRules_data() {
        // Each row gives the record's name, the body and whether it must decode. The last argument
        // of withKey is JSON text: 12 is a number, "12" in quotes is a string, and empty text
        // leaves the key out, which is not the same case as null.
        readingRuleColumns();
        const QByteArray taxText = text(productTax());

        QTest::newRow("product") << "product" << text(product()) << true;
        // A whole number is accepted for a decimal field, while the same number in quotes is not.
        QTest::newRow("product, price 12")
            << "product" << withKey(product(), "price", "12") << true;
        QTest::newRow("product, price as text")
            << "product" << withKey(product(), "price", R"("12")") << false;
        QTest::newRow("product, no stock") << "product" << withKey(product(), "stock", "") << false;
        // Integer fields are stricter than decimal ones: 1.0 is refused although its value is
        // whole, so the way the number is written counts.
        QTest::newRow("product, id 1.0") << "product" << withKey(product(), "id", "1.0") << false;
        QTest::newRow("product, brandId 1.5")
            << "product" << withKey(product(), "brandId", "1.5") << false;
        QTest::newRow("product, no code") << "product" << withKey(product(), "code", "") << false;
        // For a required text, null is as bad as a missing key.
        QTest::newRow("product, no warehouseCode")
            << "product" << withKey(product(), "warehouseCode", "null") << false;
        // A product may leave this flag out and then reads it as false; a family may not, as its
        // own row below shows.
        QTest::newRow("product, no disableStockControl")
            << "product" << withKey(product(), "disableStockControl", "") << true;
        QTest::newRow("product, brand null")
            << "product" << withKey(product(), "brand", "null") << true;
        // Optional means absent or null. A value of the wrong kind still fails and is not taken as
        // "no brand".
        QTest::newRow("product, brand as list")
            << "product" << withKey(product(), "brand", "[]") << false;
        // A bad inner record fails the whole product: an optional family is not dropped quietly
        // when it is present but cannot be read.
        QTest::newRow("product, family fails inside")
            << "product"
            << withKey(product(), "family", withKey(family(), "disableStockControl", "")) << false;
        QTest::newRow("product, warehouse fails inside")
            << "product" << withKey(product(), "warehouse", withKey(warehouse(), "state", ""))
            << false;
        QTest::newRow("product, taxes []")
            << "product" << withKey(product(), "taxes", "[]") << true;
        QTest::newRow("product, taxes null")
            << "product" << withKey(product(), "taxes", "null") << true;
        // A null in first place makes the whole list count as no taxes, even with a good tax after
        // it.
        QTest::newRow("product, taxes start with null")
            << "product" << withKey(product(), "taxes", "[null," + taxText + "]") << true;
        // The same null after a real tax is an error, so the order of the entries decides between
        // the two outcomes.
        QTest::newRow("product, later tax null")
            << "product" << withKey(product(), "taxes", "[" + taxText + ",null]") << false;
        QTest::newRow("product, tax not an object")
            << "product" << withKey(product(), "taxes", "[5]") << false;
        QTest::newRow("product, taxes as object")
            << "product" << withKey(product(), "taxes", "{}") << false;
        QTest::newRow("product, tax fails inside")
            << "product"
            << withKey(product(), "taxes", "[" + withKey(productTax(), "taxId", "") + "]") << false;

        // A product's tax entry must bring the tax itself; the family's entry may do without it.
        QTest::newRow("product tax, no tax")
            << "productTax" << withKey(productTax(), "tax", "") << false;
        // The inner product has null taxes, which ends the circle of product, tax and product
        // after one turn.
        QTest::newRow("product tax, with its product")
            << "productTax" << withKey(productTax(), "product", withKey(product(), "taxes", "null"))
            << true;
        QTest::newRow("product tax, product fails inside")
            << "productTax" << withKey(productTax(), "product", withKey(product(), "name", ""))
            << false;

        QTest::newRow("tax") << "tax" << text(tax()) << true;
        // taxCode is an integer and refuses 2.0, while value is a decimal and accepts 12.
        QTest::newRow("tax, taxCode 2.0") << "tax" << withKey(tax(), "taxCode", "2.0") << false;
        QTest::newRow("tax, value 12") << "tax" << withKey(tax(), "value", "12") << true;
        QTest::newRow("tax, no type") << "tax" << withKey(tax(), "type", "") << false;
        // The type is an inner record that must be there, so null fails just as a missing key
        // does.
        QTest::newRow("tax, type null") << "tax" << withKey(tax(), "type", "null") << false;
        QTest::newRow("tax, percentCode null")
            << "tax" << withKey(tax(), "percentCode", "null") << true;
        // An optional integer may be null, but when present it follows the integer rule.
        QTest::newRow("tax, percentCode 1.5")
            << "tax" << withKey(tax(), "percentCode", "1.5") << false;
        QTest::newRow("tax, no taxOnTax") << "tax" << withKey(tax(), "taxOnTax", "") << false;
        QTest::newRow("tax, no useValue") << "tax" << withKey(tax(), "useValue", "") << false;

        QTest::newRow("family") << "family" << text(family()) << true;
        QTest::newRow("family, no disableStockControl")
            << "family" << withKey(family(), "disableStockControl", "") << false;
        QTest::newRow("family, taxes []") << "family" << withKey(family(), "taxes", "[]") << true;
        QTest::newRow("family, taxes null")
            << "family" << withKey(family(), "taxes", "null") << true;
        // Unlike a product's list, a family's list gives a leading null no special meaning: it is
        // simply a bad entry.
        QTest::newRow("family, tax null in list")
            << "family" << withKey(family(), "taxes", "[null]") << false;
        // A missing or null tax is replaced by TaxModel::empty(); a tax that is present but
        // broken, two rows down, still fails.
        QTest::newRow("family tax, no tax")
            << "familyTax" << withKey(familyTax(), "tax", "") << true;
        QTest::newRow("family tax, tax null")
            << "familyTax" << withKey(familyTax(), "tax", "null") << true;
        QTest::newRow("family tax, tax fails inside")
            << "familyTax" << withKey(familyTax(), "tax", withKey(tax(), "id", "")) << false;
        QTest::newRow("family tax, with its family")
            << "familyTax" << withKey(familyTax(), "family", withKey(family(), "taxes", "[]"))
            << true;

        QTest::newRow("parameter, value 15") << "parameter" << text(parameter("brand")) << true;
        QTest::newRow("parameter, value as text")
            << "parameter" << withKey(parameter("brand"), "value", R"("15")") << false;
        // The two value keys are removed together, because withKey changes one key at a time.
        QJsonObject bareParameter = parameter("brand");
        bareParameter.remove("value");
        bareParameter.remove("valueStr");
        QTest::newRow("parameter, no values") << "parameter" << text(bareParameter) << true;
        QTest::newRow("parameter, no type")
            << "parameter" << withKey(parameter("brand"), "type", "") << false;

        QTest::newRow("warehouse, no description")
            << "warehouse" << withKey(warehouse(), "description", "") << true;
        // A flag must be true or false; 1 is not read as true.
        QTest::newRow("warehouse, state as number")
            << "warehouse" << withKey(warehouse(), "state", "1") << false;

        QTest::newRow("dashboard row") << "dashboard" << text(dashboardRow()) << true;
        QTest::newRow("dashboard row, no photo")
            << "dashboard" << withKey(dashboardRow(), "photo", "null") << true;
        QTest::newRow("dashboard row, no sells")
            << "dashboard" << withKey(dashboardRow(), "sells", "") << false;
    }
    void readingRules() { checkReadingRule(decoders); }

    // A missing key, null, an empty list and a list that starts with null all become an empty
    // optional, written back as null. Code that holds a product can thus take present taxes as a
    // list with at least one entry.
    void productTaxesNeverAnEmptyList() {
        // Shows first that the sample does have a tax; otherwise the empty results below would
        // prove nothing.
        QCOMPARE(decodedProduct(text(product())).taxes->size(), 1);
        for (const QByteArray &taxes : {QByteArray(), QByteArray("null"), QByteArray("[]"),
                                        "[null," + text(productTax()) + "]"}) {
            // The namespace has to be written out: the variable being declared hides the function
            // of the same name.
            const ProductModel product =
                decodedProduct(withKey(SampleRecords::product(), "taxes", taxes));
            QVERIFY2(!product.taxes, taxes.constData());
            QVERIFY(Json::encode(product).contains(R"("taxes":null)"));
        }
        // A family keeps the empty list as a value of its own, distinct from null, and writes it
        // back as [].
        const auto family =
            Json::decode<FamilyModel>(withKey(SampleRecords::family(), "taxes", "[]"));
        QCOMPARE(family->taxes, std::optional<QList<FamilyTaxModel>>(QList<FamilyTaxModel>()));
        QVERIFY(Json::encode(*family).contains(R"("taxes":[])"));
    }

    void productValues() {
        const ProductModel full = decodedProduct(withKey(product(), "price", "12"));
        QCOMPARE(full.price, 12.0);
        QCOMPARE(full.brand->type, QStringLiteral("brand"));
        QCOMPARE(full.family->taxes->first().tax.id, 3);
        QCOMPARE(full.warehouse->name, QStringLiteral("Bodega"));
        QCOMPARE(full.scaleValue, std::optional<double>(0.5));

        // Takes out all the optional keys at once, so the keys that remain must be enough to
        // decode a product. A field that becomes required would make decodedProduct() dereference
        // an empty optional here.
        QJsonObject bare = product();
        for (const char *key :
             {"alternateCode", "brandId", "brand", "familyId", "family", "unitMeasurementId",
              "unitMeasurement", "size", "goodTypeId", "goodType", "photo", "warehouseId",
              "warehouse", "taxes", "disableStockControl", "scaleValue"})
            bare.remove(QLatin1String(key));
        const ProductModel plain = decodedProduct(text(bare));
        QVERIFY(!plain.alternateCode && !plain.brandId && !plain.brand && !plain.family);
        QVERIFY(!plain.unitMeasurement && !plain.size && !plain.goodType && !plain.photo);
        QVERIFY(!plain.warehouse && !plain.taxes && !plain.scaleValue);
        // The flag's default is false, which leaves stock control on for a product that does not
        // mention it.
        QVERIFY(!plain.disableStockControl);
    }

    void familyTaxWithoutTaxIsOrdinaryRateZero() {
        // The leading :: reaches the helper function, which the variable of the same name hides.
        const auto familyTax = Json::decode<FamilyTaxModel>(withKey(::familyTax(), "tax", ""));
        QVERIFY(familyTax->tax == TaxModel::empty());
        QCOMPARE(familyTax->tax.taxOnTax, QString());
        QCOMPARE(familyTax->tax.value, 0.0);
        QVERIFY(!familyTax->tax.useValue);
        // The percent code is a present 0, whereas the value and valueStr of the type are absent;
        // a replacement that left the code empty would not be equal to TaxModel::empty().
        QCOMPARE(familyTax->tax.percentCode, std::optional<int>(0));
        QCOMPARE(familyTax->tax.type.id, 0);
        QVERIFY(!familyTax->tax.type.value && !familyTax->tax.type.valueStr);
    }

    void equalityReachesInnerRecords() {
        const TaxModel a = *Json::decode<TaxModel>(text(tax()));
        TaxModel b = a;
        // Equal before the change, so the inequality after it can come just from the type's name.
        QVERIFY(a == b);
        b.type.name = "IVA 0";
        QVERIFY(!(a == b));

        // Changes something two records deep and expects the outer products to differ. It also
        // shows that a copy has inner records of its own: if they were shared, both products would
        // change together and stay equal.
        const ProductModel product = decodedProduct(text(SampleRecords::product()));
        ProductModel other = product;
        (*other.taxes)[0].tax.value = 12;
        QVERIFY(!(product == other));
        // Starts again from an equal copy, so that the second difference is the family's tax id
        // alone, 4 in place of 3.
        other = product;
        (*other.family->taxes)[0].taxId = 4;
        QVERIFY(!(product == other));
    }

    void roundTrips() {
        // Every inner record filled, the boxed back references too.
        const ProductModel inner = decodedProduct(withKey(SampleRecords::product(), "taxes", ""));
        // The inner product has no taxes and the inner family an empty list, so the back
        // references end after one step; a record that held itself could not be written out.
        ProductModel product = decodedProduct(text(SampleRecords::product()));
        (*product.taxes)[0].product = inner;
        (*product.family->taxes)[0].family =
            *Json::decode<FamilyModel>(withKey(family(), "taxes", "[]"));
        // Comparing optionals turns a failed decode into an ordinary test failure, where
        // dereferencing the result would not be valid.
        QCOMPARE(Json::decode<ProductModel>(Json::encode(product)), std::optional(product));

        const auto row = Json::decode<ProductDashboardModel>(text(dashboardRow()));
        QCOMPARE(Json::decode<ProductDashboardModel>(Json::encode(*row)), row);
    }

    // Compares whole bytes, so these rows fix more than the values: the order of the keys, absent
    // values written as null instead of left out, and decimals written with a point, 15 as 15.0.
    void writers_data() {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray type =
            R"({"id":11,"companyId":4,"code":"P-11","name":"IVA","type":"tax_type","value":15.0,"valueStr":"15%"})";
        // Built around the type above and used again in the family and product tax rows; a change
        // in how a tax is written shows in three rows at once.
        const QByteArray tax =
            R"({"id":3,"type":)" + type +
            R"(,"value":15.0,"taxCode":2,"percentCode":4,"taxOnTax":"Normal","useValue":false})";
        // Filled by position, as are several records below: reordering the members would put these
        // values into other fields.
        QTest::newRow("parameter, nulls written")
            << Json::encode(ParameterModel{1, 4, "M", "Marca", "brand", {}, {}})
            << QByteArray(
                   R"({"id":1,"companyId":4,"code":"M","name":"Marca","type":"brand","value":null,"valueStr":null})");
        QTest::newRow("tax") << Json::encode(*Json::decode<TaxModel>(text(SampleRecords::tax())))
                             << tax;
        // The written form of the tax that a family entry receives when its own is missing.
        QTest::newRow("empty tax")
            << Json::encode(TaxModel::empty())
            << QByteArray(
                   R"({"id":0,"type":{"id":0,"companyId":0,"code":"","name":"","type":"",)"
                   R"("value":null,"valueStr":null},"value":0.0,"taxCode":0,"percentCode":0,)"
                   R"("taxOnTax":"","useValue":false})");
        QTest::newRow("warehouse")
            << Json::encode(WarehouseModel{2, "B01", "Bodega", "Principal", true, {}})
            << QByteArray(
                   R"({"id":2,"code":"B01","name":"Bodega","type":"Principal","state":true,"description":null})");
        // The back reference to the family is written as null, not omitted, and the inner tax is
        // written in full.
        QTest::newRow("family")
            << Json::encode(*Json::decode<FamilyModel>(text(family())))
            << QByteArray(
                   R"({"id":6,"code":"F-PAN","name":"Panes","taxes":[{"id":8,"familyId":6,"family":null,"taxId":3,"tax":)" +
                   tax + R"(}],"disableStockControl":false})");
        // Sets the needed fields by name and leaves the others at their defaults, which shows what
        // a bare product writes: discount 0.0, the flag false, and null for the rest.
        QTest::newRow("product without inner records")
            << Json::encode(ProductModel{.id = 1,
                                         .companyId = 4,
                                         .code = "PAN",
                                         .name = "Pan",
                                         .price = 0.35,
                                         .stock = 10,
                                         .warehouseCode = "B01"})
            << QByteArray(
                   R"({"id":1,"companyId":4,"code":"PAN","alternateCode":null,"name":"Pan",)"
                   R"("brandId":null,"brand":null,"familyId":null,"family":null,)"
                   R"("unitMeasurementId":null,"unitMeasurement":null,"size":null,"price":0.35,)"
                   R"("stock":10.0,"discount":0.0,"goodTypeId":null,"goodType":null,"photo":null,)"
                   R"("warehouseId":null,"warehouse":null,"warehouseCode":"B01","taxes":null,)"
                   R"("disableStockControl":false,"scaleValue":null})");
        QTest::newRow("product tax")
            << Json::encode(ProductTaxModel{
                   21, 1, {}, 3, *Json::decode<TaxModel>(text(SampleRecords::tax()))})
            << QByteArray(R"({"id":21,"productId":1,"product":null,"taxId":3,"tax":)" + tax + "}");
        // units is given as 3 and written as 3.0, so it is a decimal field although a count looks
        // whole.
        QTest::newRow("dashboard row")
            << Json::encode(ProductDashboardModel{{}, "PAN", "Pan", 3, 1.05})
            << QByteArray(R"({"photo":null,"code":"PAN","name":"Pan","units":3.0,"sells":1.05})");
    }
    void writers() {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        // Both texts were made in writers_data(); what is left here is a comparison in which a
        // single different character fails.
        QCOMPARE(encoded, expected);
    }

    void sortKeys() {
        const QMap<QString, QString> &sortable = ProductModel::sortableAttributes();
        // QMap keeps its keys sorted, so the expected names stand in alphabetical order whatever
        // the order of insertion.
        QCOMPARE(sortable.keys(), QStringList({"Brand", "Family", "Name", "Photo", "Price"}));
        for (auto it = sortable.begin(); it != sortable.end(); ++it)
            QCOMPARE(it.value(), it.key());
        // Code is not among the sortable names; the lookup has to return the fallback given as its
        // second argument.
        QCOMPARE(sortable.value("Code", "Code"), QStringLiteral("Code"));
        // These lists are compared in order, so moving a name counts as a change.
        QCOMPARE(TaxModel::attributes(),
                 QStringList({"Type", "Value", "TaxCode", "PercentCode", "TaxOnTax", "UseValue"}));
        QCOMPARE(WarehouseModel::attributes(),
                 QStringList({"Code", "Name", "Type", "State", "Description"}));
    }

    // A product whose tax names a product whose tax names a product...: deeper than
    // any real answer, it is refused like any other bad answer instead of running
    // the reader out of stack; a shallow one and a large flat page still read.
    void nestingIsBounded_data() {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("decodes");
        // The limit lies somewhere between 60 and 3,000 levels; the rows do not fix its exact
        // place.
        QTest::newRow("3 levels") << 3 << true;
        QTest::newRow("60 levels") << 60 << true;
        QTest::newRow("3,000 levels") << 3000 << false;
    }
    void nestingIsBounded() {
        QFETCH(int, levels);
        QFETCH(bool, decodes);
        // The three pieces are unfinished on purpose. The head stops where the value of taxes
        // belongs, the tax head opens a list and an entry and stops where its product belongs, and
        // the tail completes that entry and closes the list and the product around it.
        const QByteArray head = R"({"id":1,"companyId":1,"code":"P","name":"Pan","price":1.5,)"
                                R"("stock":2,"discount":0,"warehouseCode":"W","taxes":)";
        const QByteArray taxHead = R"([{"id":1,"productId":1,"product":)";
        const QByteArray taxTail = R"(,"taxId":2,"tax":{"id":2,"type":{"id":1,"companyId":1,)"
                                   R"("code":"IVA","name":"IVA","type":"tax"},"value":12,)"
                                   R"("taxCode":2,"taxOnTax":"","useValue":false}}]})";
        QByteArray text;
        // Each turn leaves three brackets open, product, list and entry, so 60 levels nest about
        // 180 deep and 3,000 about 9,000.
        for (int i = 0; i < levels; ++i)
            text += head + taxHead;
        // The innermost product has no taxes and closes the chain, which makes one product more
        // than there are levels.
        text += head + "null}";
        // As many tails as heads, so the text is well-formed JSON at any depth and a refusal can
        // come just from the nesting.
        for (int i = 0; i < levels; ++i)
            text += taxTail;
        // A refused body must also say why: an empty optional without a message would leave the
        // caller nothing to report.
        QString error;
        const std::optional<ProductModel> product = Json::decode<ProductModel>(text, &error);
        QCOMPARE(product.has_value(), decodes);
        if (!decodes)
            QVERIFY(!error.isEmpty());
    }
    // The counterpart of the nesting test: 20,000 products side by side are only two brackets
    // deep. A bound that counted records read, and not those open at the same time, would fail
    // here.
    void largeFlatPageReads() {
        QByteArray text = "[";
        for (int i = 0; i < 20000; ++i) {
            if (i > 0)
                text += ',';
            text += R"({"id":)" + QByteArray::number(i) +
                    R"(,"companyId":1,"code":"P","name":"Pan","price":1.5,"stock":2,)"
                    R"("discount":0,"warehouseCode":"W","taxes":null})";
        }
        text += ']';
        const auto products = Json::decode<QList<ProductModel>>(text);
        QVERIFY(products);
        QCOMPARE(products->size(), 20000);
        // Ids run from 0, so the last of 20,000 is 19,999; with the size this shows that the end
        // of the page was read and the order kept.
        QCOMPARE(products->last().id, 19999);
    }
};

QTEST_GUILESS_MAIN(TestCatalogRecords)
#include "tst_catalog_records.moc"
