/*
 * Checks the requests ProductsRepository sends and how it reads a page of products. The rows of
 * operations() cover the search, the single-product writes and the bulk migrations, each with its
 * path, body and error key. The remaining tests vary the search answer alone: pricesList may be
 * missing or null, while products and metadata must be there and decode. productPage() builds the
 * answers that carry all three members.
 */
#include "await_task.h"
#include "repository_test.h"
#include "sample_answers.h"

#include "records/catalog/create_product_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/catalog/products_state_model.h"
#include "records/catalog/update_product_request.h"
#include "server/catalog/products_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Members not named keep their defaults. The create and update rows encode this same object for
// the expected body, so they check that the request goes out as Json::encode writes it, not which
// members that JSON has.
const CreateProductRequest newProduct{.code = "PAN-02", .name = "Pan de agua", .price = 0.25};

// The argument is raw JSON text, so a caller can pass a list or the word null.
QByteArray productPage(const QByteArray &pricesList) {
    return object(
        {{"products", list({product()})}, {"metadata", metadata()}, {"pricesList", pricesList}});
}
} // namespace

class TestProductsRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // This local hides the page() helper of SampleAnswers for the rest of the function.
        const QByteArray page = productPage(list({pricesList()}));
        // The last member is optional; giving it a QList sets it, so this row covers an answer
        // with price lists and pricesListMayBeAbsent() the one without.
        const ProductsStateModel found{{decoded<ProductModel>(product())},
                                       decoded<PaginationMetadataModel>(metadata()),
                                       QList{decoded<ProductPricesListModel>(pricesList())}};
        // Keep this to one element: the expected body is built from rows.first() between brackets,
        // so a second product would be sent but not expected.
        const QList<MigrateProductRequest> rows{{.code = "PAN-03", .name = "Cachito"}};
        // The members left out, discount, tax and initialRange, are still sent, each as 0.0, and
        // the whole number 24 goes out as 24.0.
        const QList<MigratePricesRequest> prices{
            {.warehouseCode = "B01", .productCode = "PAN-01", .price = 0.3, .finalRange = 24}};
        // The row "migrateProducts, none" holds that an empty list is not skipped: the request is
        // still made, with [] as its body.
        return {
            {.name = "products",
             .method = "GET",
             .path = "/products/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, page),
             .run = yields([] { return ProductsRepository().products(listArgument()); }, found),
             .ownKey = "get_products_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/products/create",
             .body = Json::encode(newProduct),
             .run = completes([] { return ProductsRepository().create(newProduct); }),
             .ownKey = "create_product_error",
             .statuses = {StatusCase::fixed(406, "The product already exists")}},
            {.name = "update",
             .method = "POST",
             .path = "/products/update",
             .body = Json::encode(UpdateProductRequest{1, newProduct}),
             .run = completes([] {
                 // The id 1 is wrapped around newProduct in the same way for the call and for the
                 // expected body.
                 return ProductsRepository().update(UpdateProductRequest{1, newProduct});
             }),
             .ownKey = "update_product_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/products/delete",
             .body = R"({"id":1})",
             .run = completes([] { return ProductsRepository().delete_(DeleteProductRequest{1}); }),
             .ownKey = "delete_product_error"},
            {.name = "migrateProducts",
             .method = "POST",
             .path = "/products/migrateproducts",
             .body = "[" + Json::encode(rows.first()) + "]",
             .run = completes([rows] { return ProductsRepository().migrateProducts(rows); }),
             .ownKey = "migrate_products_error"},
            {.name = "migrateProducts, none",
             .method = "POST",
             .path = "/products/migrateproducts",
             .body = "[]",
             .run = completes([] { return ProductsRepository().migrateProducts({}); }),
             .ownKey = "migrate_products_error"},
            {.name = "migratePrices",
             .method = "POST",
             .path = "/products/MigratePrices",
             .body = R"([{"warehouseCode":"B01","productCode":"PAN-01","price":0.3,"discount":0.0,)"
                     R"("tax":0.0,"initialRange":0.0,"finalRange":24.0}])",
             .run = completes([prices] { return ProductsRepository().migratePrices(prices); }),
             .ownKey = "migrate_prices_error"},
            {.name = "migrateProductsFromKELOERP",
             .method = "GET",
             .path = "/products/KELOProducts",
             .run = completes([] { return ProductsRepository().migrateProductsFromKELOERP(); }),
             .ownKey = "migrate_products_kelo_error"},
        };
    }

private Q_SLOTS:
    // The price ranges are the one member that may be left out.
    void pricesListMayBeAbsent_data() {
        // Two forms of absence, the member left out and the member set to null, must read alike.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("missing") << object({{"products", "[]"}, {"metadata", metadata()}});
        QTest::newRow("null") << productPage("null");
    }
    void pricesListMayBeAbsent() {
        QFETCH(QByteArray, body);
        server().on("GET", api("/products/"), FakeAnswer::json(200, body));
        const ProductsStateModel found = awaitTask(ProductsRepository().products(listArgument()));
        // Absent must stay distinct from an empty list, so the optional itself is checked.
        QVERIFY(!found.pricesList.has_value());
        // 41 is the total in the sample metadata; finding it shows that the rest of the answer was
        // still read.
        QCOMPARE(found.metadata.totalCount, 41);
    }

    // The last row has both members, but its product holds only an id: one bad element fails the
    // whole page.
    void productsAndMetadataAreRequired_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no metadata") << object({{"products", "[]"}});
        QTest::newRow("no products") << object({{"metadata", metadata()}});
        QTest::newRow("a product that does not decode")
            << object({{"products", R"([{"id":1}])"}, {"metadata", metadata()}});
    }
    // Unlike the credit cards read, which passes on the decoder's reason, this search has a key of
    // its own and must report that.
    void productsAndMetadataAreRequired() {
        QFETCH(QByteArray, body);
        server().on("GET", api("/products/"), FakeAnswer::json(200, body));
        // The empty ProductsStateModel only fills the argument yields() asks for; the call is
        // expected to fail before there is a result to compare.
        QCOMPARE(failureOf(yields([] { return ProductsRepository().products(listArgument()); },
                                  ProductsStateModel())),
                 QStringLiteral("get_products_error"));
    }
};

QTEST_GUILESS_MAIN(TestProductsRepository)
#include "tst_products_repository.moc"
