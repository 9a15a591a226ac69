/*
 * Sends events to the product and price-range state holders and compares what comes out on three
 * sides: the sequence of states, the events for the UI, and the requests that reached a fake
 * server. A typical test loads three products, clears everything recorded so far, sets the
 * server's next answer, adds an event, waits for the handlers to end and then compares. States are
 * reduced to short words with a row count, so a whole sequence can be checked as a list of
 * strings. The price-range holder is reached through the locator and not through the recorder, so
 * it has to be waited for separately.
 */
#include "bloc_recorder.h"
#include "list_state_words.h"
#include "sample_clients.h"
#include "sample_products.h"
#include "server_session.h"

#include "domain/catalog/prices_range_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/shared/list/write_answer.h"
#include "platform/json/json_record.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"

#include <QTest>

namespace {
// The tail expected on every product search query here; a plain reload is therefore "page=1"
// followed by this text.
const QString flags = "&warehouseFilter=false&completeProductsList=false&isInvoice=false";
// Used both to register answers and to look up requests, so the two sides cannot drift apart. It
// is computed at namespace scope, before the fake server is started.
const QString productsPath = ServerSession::api("/products/");
const QString rangesPath = ServerSession::api("/PricesRange/GetProducts");

// "Loading", "List(<rows>)", "Stale(<rows>)", "Message:<text>", "Info:<name>",
// "Create", "Update:<name>", "Delete:<name>", "Filter".
QString describe(const ProductsBloc::StatePtr &state) {
    // Read from the model the state carries, so dialog and stale states have a count as well.
    const qsizetype rows = state->model.products.size();
    // Tested before the status, so a filter request over stale rows still reads "Filter". It also
    // needs its own branch because the helper below is not given this type.
    if (dynamic_cast<const ShowFilterProduct *>(state.get()))
        return "Filter";
    if (state->status == ListStatus::stale)
        return QStringLiteral("Stale(%1)").arg(rows);
    return listStateWord<ProductsBloc, ShowProductInfo, ShowCreateProduct, ShowUpdateProduct,
                         ShowDeleteProduct>(state, rows);
}

// Tells loading from everything else. A failed search therefore ends as "Ranges(n)" with the old
// count, and the failure itself shows only among the UI events.
QString describeRanges(const PricesRangeBloc::StatePtr &state) {
    const QString rows = QString::number(state->model.pricesRange.size());
    if (dynamic_cast<const LoadingProductsPrices *>(state.get()))
        return "Loading";
    return "Ranges(" + rows + ")";
}

// The accent, & and # have to survive the trip through the server's JSON, since one test compares
// the loaded rows with this list. The second entry, with id 2, is the one that the dialog, update
// and delete tests use.
QList<ProductModel> products() {
    return {{.id = 1, .code = "BC-001", .name = "Café americano", .price = 1.5},
            {.id = 2, .code = "PAN&1", .name = "Pan de yuca", .price = 0.35},
            {.id = 3, .code = "POST#3", .name = "Helado de mora", .price = 2.75}};
}

// The count serves as a mark of which answer is on show: rangesAnswer(2) holds ids 1 and 2, priced
// 1.0 and 2.0. Multiplying by 1.0 makes the price a double, as brace initialisation rejects a
// narrowing conversion from a non-constant int.
QByteArray rangesAnswer(int count) {
    QList<PricesRangeModel> ranges;
    for (int i = 1; i <= count; ++i)
        ranges << PricesRangeModel{.id = i, .productId = i, .price = 1.0 * i};
    return "{\"pricesRange\":" + Json::encode(ranges) + "}";
}
} // namespace

// The products state holder and the price-range state holder against the fake
// server: the search with every filter, its failure told and the rows kept,
// the dialog requests, the writes, the imports and the pull from the ERP; the
// price ranges' search and deletes.
class TestProductsBlocs : public QObject {
    Q_OBJECT
private:
    // Declared before the recorder, so it is destroyed after it; the recorder is begun with this
    // server.
    FakeServer _server;
    BlocRecorder<ProductsBloc> _recorder{describe};

    // Asks the recorder each time, because the recorder is begun and ended around every test;
    // don't keep the pointer from one test to the next.
    ProductsBloc *bloc() { return _recorder.bloc(); }
    // Replaces the answer set earlier for the same path, which lets a test go from a failing
    // search back to a working one.
    void answerSearch(const QList<ProductModel> &rows) {
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page(rows)));
    }
    // Leaves three rows in the model, and the search answer still registered, so a later reload
    // succeeds too. Settling must come before clearing; otherwise late states or requests of this
    // first search would be counted in the test's own results.
    void loadProducts() {
        answerSearch(products());
        bloc()->add(SearchProductEvent(PaginationMetadataModel::initial()));
        _recorder.settle();
        _recorder.clear();
        _server.clearRequests();
    }
    // The query strings in the order of the requests, so both the number of searches and their
    // content can be compared in one step.
    QStringList productSearches() const {
        QStringList queries;
        for (const FakeRequest &request : _server.requestsTo("GET", productsPath))
            queries << request.query;
        return queries;
    }
    // Waits up to five seconds for the price-range holder to have no handler running. The recorder
    // is bound to the products holder, so tests that touch the ranges call this as well.
    void settleRanges() {
        QTRY_COMPARE_WITH_TIMEOUT(locator.get<PricesRangeBloc>()->runningHandlers(), 0, 5000);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // Fixes the language to English, because the expected messages are written out as English
        // text.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Qt Test calls this before every test and every data row, so each row starts with nothing
    // recorded.
    void init() { _recorder.begin(_server); }
    void cleanup() {
        // Comes before the recorder is ended, so that no price-range handler is still at work when
        // the session is taken down.
        settleRanges();
        _recorder.end();
    }

    void startsEmptyOnPageOne() {
        QCOMPARE(bloc()->model(), ProductsStateModel::initial());
        // The cast checks the kind of state as well, since a dialog state could carry the same
        // model.
        QVERIFY(dynamic_cast<const ProductsStates *>(bloc()->state().get()));
    }

    // The search sends the page, the sort, the text and each filter that is set.
    void theSearchSendsEveryFilter() {
        answerSearch(products());
        const PaginationMetadataModel page = PaginationMetadataModel::initial().copyWith({
            .currentPage = 2,
            .orderBy = "Price",
            .orderType = "desc",
            .query = "pan",
            .category = "Panadería",
            .brand = "Casa",
            .family = "PAN",
            .unit = "UND",
            .minPrice = 0.5,
            .maxPrice = 10,
            .minStock = 1,
            .maxStock = 99.5,
        });
        bloc()->add(SearchProductEvent(page));
        _recorder.settle();
        // Fixes the order of the parameters and their spelling. The í of Panadería goes out as its
        // UTF-8 bytes %C3%AD, an escape that the line break of the literal happens to split. The
        // whole numbers 10 and 1 are sent as 10.0 and 1.0, while 2 for the page stays an integer.
        QCOMPARE(productSearches(),
                 QStringList{"page=2&orderBy=Price&orderType=desc&query=pan&category=Panader%C3%"
                             "ADa&brand=Casa&family=PAN&unit=UND&minPrice=0.5&maxPrice=10.0&"
                             "minStock=1.0&maxStock=99.5" +
                             flags});
        QCOMPARE(_recorder.states(), (QStringList{"Loading", "List(3)"}));
        QCOMPARE(_recorder.ui(), QStringList());
    }

    // A failed search tells the user and keeps the rows on show, marked as not
    // current; the next search that succeeds shows current rows again.
    void aFailedSearchIsToldAndKeepsTheRows() {
        loadProducts();
        // Takes the place of the good answer that loadProducts() left behind.
        _server.on("GET", productsPath, FakeAnswer::json(500, "{}"));
        bloc()->add(SearchProductEvent(PaginationMetadataModel::initial()));
        _recorder.settle();
        // The 3 in "Stale(3)" comes from the earlier load, as the failed answer brought no rows.
        QCOMPARE(_recorder.states(), (QStringList{"Loading", "Stale(3)"}));
        QCOMPARE(_recorder.ui(), QStringList{"Error:Error fetching products"});
        // Compares the rows themselves, since an equal count would not show that they are
        // unchanged.
        QCOMPARE(bloc()->model().products, products());
        _recorder.clear();
        answerSearch(products());
        bloc()->add(SearchProductEvent(PaginationMetadataModel::initial()));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading", "List(3)"}));
    }

    // Each request opens its dialog once, followed at once by the list, so the
    // same request twice opens it twice.
    void dialogRequestsAreOneShot() {
        loadProducts();
        const ProductModel pan = products().at(1);
        bloc()->add(ShowProductInfoEvent(pan));
        bloc()->add(ShowProductInfoEvent(pan));
        bloc()->add(ShowCreateProductEvent());
        bloc()->add(ShowUpdateProductEvent(pan));
        bloc()->add(ShowDeleteProductEvent(pan));
        bloc()->add(ShowFilterProductEvent());
        _recorder.settle();
        // Six requests give twelve states. The list state after each dialog is what makes the
        // second, identical info request visible as a new one.
        QCOMPARE(_recorder.states(),
                 (QStringList{"Info:Pan de yuca", "List(3)", "Info:Pan de yuca", "List(3)",
                              "Create", "List(3)", "Update:Pan de yuca", "List(3)",
                              "Delete:Pan de yuca", "List(3)", "Filter", "List(3)"}));
        // Opening a dialog needs no server. The requests of the first load were cleared, so the
        // list has to be entirely empty.
        QVERIFY(_server.requests().isEmpty());
    }

    // Each row names the kind of write, the server's status and path, and what is expected in
    // turn: the UI events, the states, and the product searches that follow.
    void writes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("searches");
        // Only the page and the fixed flags: a reload after a write carries no sort, text or
        // filter.
        const QStringList reloaded{"page=1" + flags};
        QTest::newRow("create") << "create" << 200 << "/products/create"
                                << QStringList{"Loading", "Hide"}
                                << QStringList{"Message:Product created successfully.", "Loading",
                                               "List(3)"}
                                << reloaded;
        QTest::newRow("update") << "update" << 200 << "/products/update"
                                << QStringList{"Loading", "Hide"}
                                << QStringList{"Message:Product updated successfully.", "Loading",
                                               "List(3)"}
                                << reloaded;
        QTest::newRow("delete") << "delete" << 200 << "/products/delete"
                                << QStringList{"Loading", "Hide"}
                                << QStringList{"Message:Product deleted successfully.", "Loading",
                                               "List(3)"}
                                << reloaded;
        // Status 406 has a text of its own, while the 500 in the next row gives the general one.
        // Refused writes expect no states and no searches, because the rows on show remain valid.
        QTest::newRow("create, the product exists")
            << "create" << 406 << "/products/create"
            << QStringList{"Loading", "Hide",
                           "Error:Error creating product. The product already exists"}
            << QStringList{} << QStringList{};
        QTest::newRow("create refused") << "create" << 500 << "/products/create"
                                        << QStringList{"Loading", "Hide",
                                                       "Error:Error creating product. Error "
                                                       "creating the product"}
                                        << QStringList{} << QStringList{};
        QTest::newRow("update refused")
            << "update" << 422 << "/products/update"
            << QStringList{"Loading", "Hide", "Error:Error updating product."} << QStringList{}
            << QStringList{};
        QTest::newRow("delete refused")
            << "delete" << 404 << "/products/delete"
            << QStringList{"Loading", "Hide", "Error:Error deleting product."} << QStringList{}
            << QStringList{};
    }
    // A write runs under the overlay; a success shows its message and reloads
    // page 1 of everything, a failure its text and the list as it was (no new
    // state: the list on show is that one).
    void writes() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QString, path);
        QFETCH(QStringList, ui);
        QFETCH(QStringList, states);
        QFETCH(QStringList, searches);
        loadProducts();
        // The body is empty for every status, so the expected outcome depends on the status alone.
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(status, ""));
        const CreateProductRequest product{.code = "PAN&1", .name = "Pan de yuca", .price = 0.4};
        if (kind == "create")
            bloc()->add(CreateProductEvent(product));
        else if (kind == "update")
            bloc()->add(UpdateProductEvent(UpdateProductRequest{2, product}));
        else
            bloc()->add(DeleteProductEvent(DeleteProductRequest{2}));
        _recorder.settle();
        // Exactly one request: neither a success nor a refusal may lead to the write being sent
        // again.
        QCOMPARE(_server.requestsTo("POST", ServerSession::api(path)).size(), 1);
        // The delete sends just the id, so DeleteProductRequest{2} becomes {"id":2}.
        if (kind == "delete")
            QCOMPARE(_server.requestsTo("POST", ServerSession::api(path)).first().body,
                     QByteArray(R"({"id":2})"));
        QCOMPARE(_recorder.ui(), ui);
        QCOMPARE(_recorder.states(), states);
        // Empty after a refusal, and a single search for page 1 after a success.
        QCOMPARE(productSearches(), searches);
    }

    // A write sent with addWrite() answers its sender once it has ended: a
    // success, a refusal of the input (406, 422) with the translated reason,
    // or another failure, after the states and UI events it causes.
    void writesAnswerTheirSender_data() {
        // inputRefused separates what the user can correct from other failures: it is true for 406
        // and 422, and false for 500 and for a lost connection.
        QTest::addColumn<bool>("update");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<bool>("inputRefused");
        QTest::addColumn<QString>("reason");
        QTest::newRow("created") << false << 200 << true << false << "";
        QTest::newRow("the code is taken")
            << false << 406 << false << true << "The product already exists";
        // The translation is looked up while the table is built, which works because
        // initTestCase() has already set the language.
        QTest::newRow("a value refused")
            << true << 422 << false << true << i18n("validation_error");
        QTest::newRow("a server fault")
            << false << 500 << false << false << i18n("create_product_error");
        // Status 0 is this table's own mark for a connection closed without an answer; the sender
        // gets the same reason as for a server fault.
        QTest::newRow("no server") << false << 0 << false << false << i18n("create_product_error");
    }
    void writesAnswerTheirSender() {
        QFETCH(bool, update);
        QFETCH(int, status);
        QFETCH(bool, succeeded);
        QFETCH(bool, inputRefused);
        QFETCH(QString, reason);
        loadProducts();
        const QString path = ServerSession::api(update ? "/products/update" : "/products/create");
        // Turns the status column into an answer: 0 closes the connection, 200 sends an empty
        // object, and the others send the text "No", which must not appear as the reason.
        _server.on("POST", path,
                   status == 0     ? FakeAnswer::closeConnection()
                   : status == 200 ? FakeAnswer::json(200, "{}")
                                   : FakeAnswer::json(status, "\"No\""));
        const CreateProductRequest product{.code = "PAN&1", .name = "Pan de yuca", .price = 0.4};
        QList<WriteAnswer> answers;
        QStringList statesThen;
        // Captures the locals by reference, so the test has to settle before it returns. The copy
        // of the states taken here shows what had already been recorded when the answer came,
        // which the final list could not show.
        const auto answered = [&](const WriteAnswer &answer) {
            answers << answer;
            statesThen = _recorder.states();
        };
        if (update)
            bloc()->addWrite(UpdateProductEvent(UpdateProductRequest{2, product}), answered);
        else
            bloc()->addWrite(CreateProductEvent(product), answered);
        _recorder.settle();
        // One write gives one answer, whether it succeeded or failed.
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().succeeded, succeeded);
        QCOMPARE(answers.first().inputRefused, inputRefused);
        QCOMPARE(answers.first().reason, reason);
        // The message is out before the answer.
        QCOMPARE(statesThen.contains(QStringLiteral("Message:Product created successfully.")),
                 succeeded);
        // A plain write answers nobody, and an answered one is forgotten.
        bloc()->add(CreateProductEvent(product));
        _recorder.settle();
        // Still one after a second, plain write. A callback kept from the first write would have
        // raised this to two.
        QCOMPARE(answers.size(), 1);
    }

    // The last column counts searches of the price ranges; it is 1 only for a price import that
    // succeeds.
    void imports_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<int>("rangeSearches");
        // An import says how many rows it brought in; the pull from the ERP
        // cannot know.
        const QString products = "Products imported: 1.";
        const QString prices = "Prices imported: 1.";
        const QString pulled = "Products migration sent successfully";
        // A successful import reports twice, as a UI event and as a state with the same message.
        QTest::newRow("products") << "products" << 200
                                  << QStringList{"Loading", "Hide", "Message:" + products}
                                  << QStringList{"Message:" + products} << 0;
        QTest::newRow("products refused")
            << "products" << 500 << QStringList{"Loading", "Hide", "Error:Error migrating products"}
            << QStringList{} << 0;
        QTest::newRow("prices") << "prices" << 200
                                << QStringList{"Loading", "Hide", "Message:" + prices}
                                << QStringList{"Message:" + prices} << 1;
        QTest::newRow("prices refused")
            << "prices" << 500 << QStringList{"Loading", "Hide", "Error:Error migrating prices"}
            << QStringList{} << 0;
        // The pull reports to the UI only, so its list of states is empty even on success.
        QTest::newRow("ERP pull") << "erp" << 200
                                  << QStringList{"Loading", "Hide", "Message:" + pulled}
                                  << QStringList{} << 0;
        QTest::newRow("ERP pull refused")
            << "erp" << 500 << QStringList{"Loading", "Hide", "Error:Error migrating products"}
            << QStringList{} << 0;
    }
    // The imports and the pull report without searching the products again; a
    // price import has every price range searched again.
    void imports() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QStringList, ui);
        QFETCH(QStringList, states);
        QFETCH(int, rangeSearches);
        loadProducts();
        // All three paths get the row's status, though a row uses just one of them. The two
        // imports are POST requests and the pull is a GET.
        _server.on("POST", ServerSession::api("/products/migrateproducts"),
                   FakeAnswer::json(status, ""));
        _server.on("POST", ServerSession::api("/products/MigratePrices"),
                   FakeAnswer::json(status, ""));
        _server.on("GET", ServerSession::api("/products/KELOProducts"),
                   FakeAnswer::json(status, ""));
        // Two ranges, so that the size checked at the end can only come from this search.
        _server.on("POST", rangesPath, FakeAnswer::json(200, rangesAnswer(2)));
        if (kind == "products")
            bloc()->add(MigrateProductsEvent({MigrateProductRequest{.code = "A", .name = "B"}}));
        else if (kind == "prices")
            bloc()->add(MigratePricesEvent({MigratePricesRequest{.productCode = "A", .price = 2}}));
        else
            bloc()->add(MigrateProductsFromKELOERPEvent());
        // The products holder must finish first, because it is the price import that asks for the
        // range search. Waiting on the ranges alone could find no handler running before that
        // search had begun.
        _recorder.settle();
        settleRanges();
        QCOMPARE(_recorder.ui(), ui);
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(productSearches(), QStringList());
        const QList<FakeRequest> searched = _server.requestsTo("POST", rangesPath);
        QCOMPARE(searched.size(), rangeSearches);
        // Guards first(), which must not be called on an empty list.
        if (rangeSearches) {
            // An empty query asks for every range, not just those of the imported product.
            QCOMPARE(searched.first().body, QByteArray(R"({"query":""})"));
            QCOMPARE(locator.get<PricesRangeBloc>()->model().pricesRange.size(), 2);
        }
    }

    // The last column lists the bodies of all requests in the order they are sent, so an expected
    // delete followed by a search has two entries.
    void priceRanges_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QList<QByteArray>>("bodies");
        // The count tells old rows from new: 1 is the range loaded beforehand and 3 is the new
        // answer. A successful delete thus first returns to "Ranges(1)" and reaches "Ranges(3)"
        // only through the search that follows it.
        QTest::newRow("search") << "search" << 200 << QStringList{"Loading", "Ranges(3)"}
                                << QStringList{} << QList<QByteArray>{R"({"query":"mora"})"};
        QTest::newRow("search refused") << "search" << 500 << QStringList{"Loading", "Ranges(1)"}
                                        << QStringList{"Error:Error fetching products"}
                                        << QList<QByteArray>{R"({"query":"mora"})"};
        // All of them, also from an empty list: sent as it is, then every range again.
        QTest::newRow("delete all")
            << "delete" << 200 << QStringList{"Loading", "Ranges(1)", "Loading", "Ranges(3)"}
            << QStringList{}
            << QList<QByteArray>{R"({"id":0,"removeAll":true})", R"({"query":""})"};
        // A failed delete says so, not that the search failed.
        QTest::newRow("delete refused") << "delete" << 500 << QStringList{"Loading", "Ranges(1)"}
                                        << QStringList{"Error:Error deleting the price ranges"}
                                        << QList<QByteArray>{R"({"id":0,"removeAll":true})"};
    }
    void priceRanges() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QStringList, states);
        QFETCH(QStringList, ui);
        QFETCH(QList<QByteArray>, bodies);
        PricesRangeBloc *ranges = locator.get<PricesRangeBloc>();
        // Gives the holder one known range to start from, so that a failure can be seen to keep
        // it.
        _server.on("POST", rangesPath, FakeAnswer::json(200, rangesAnswer(1)));
        ranges->add(SearchPricesRangeEvent(PricesRangeRequest{}));
        settleRanges();
        // Removes the traces of that first search, since every later request is compared below.
        _server.clearRequests();
        _recorder.clear();
        QStringList seen;
        // Declared after the list that the callback writes to, and therefore destroyed before it.
        QObject context;
        ranges->listen(&context, [&seen](const auto &state) { seen << describeRanges(state); });
        const QString deletePath = ServerSession::api("/PricesRange/DeleteProductPrice");
        _server.on("POST", deletePath, FakeAnswer::json(status, ""));
        if (kind == "search") {
            // Even the refused search carries three ranges in its body. Ending at "Ranges(1)"
            // shows that rows sent with an error status are not taken over.
            _server.on("POST", rangesPath, FakeAnswer::json(status, rangesAnswer(3)));
            ranges->add(SearchPricesRangeEvent(PricesRangeRequest{"mora"}));
        } else {
            // Offered for a refused delete as well, where it must stay unused: no search may
            // follow.
            _server.on("POST", rangesPath, FakeAnswer::json(200, rangesAnswer(3)));
            ranges->add(DeletePricesRangeEvent(DeletePricesListRequest::all()));
        }
        // Polls until the whole sequence has arrived, because a successful delete goes through two
        // rounds of loading.
        QTRY_COMPARE(seen, states);
        settleRanges();
        // The error reaches the UI channel on its own turn of the event loop.
        QTRY_COMPARE(_recorder.ui(), ui);
        QList<QByteArray> sent;
        // Goes through all requests, whatever their path, so an extra one of any kind fails the
        // comparison.
        for (const FakeRequest &request : _server.requests())
            sent << request.body;
        QCOMPARE(sent, bodies);
    }

    // When two searches overlap, the later one's answer is shown, whichever
    // comes first.
    void onlyTheLatestRangeSearchIsShown() {
        PricesRangeBloc *ranges = locator.get<PricesRangeBloc>();
        // The answer is chosen by the request's body: one range for "first" and two for "second",
        // so the size of the model tells whose answer it holds.
        _server.on("POST", rangesPath, [](const FakeRequest &request) {
            const bool first = request.body.contains("first");
            return FakeAnswer{200, rangesAnswer(first ? 1 : 2), "application/json",
                              first ? 300 : 0};
        });
        ranges->add(SearchPricesRangeEvent(PricesRangeRequest{"first"}));
        ranges->add(SearchPricesRangeEvent(PricesRangeRequest{"second"}));
        // Lets the event loop start both handlers; without it the next wait might find none
        // running and return at once.
        QTest::qWait(20);
        settleRanges();
        // A size of 1 would mean that the older search had overwritten the newer one.
        QCOMPARE(ranges->model().pricesRange.size(), 2);
    }
};

// Creates an application object with the GUI parts that the linked Qt modules provide. The include
// below supplies the meta-object code for the class defined in this source file.
QTEST_MAIN(TestProductsBlocs)
#include "tst_products_blocs.moc"
