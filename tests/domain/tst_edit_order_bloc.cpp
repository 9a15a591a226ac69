/*
 * Drives the order editor through its events and checks what comes out: the model, the names of
 * the states it passed, the messages to the user and the requests that reached the fake server.
 * Tests set an answer for a path first, then post events, and compare last. Most begin with load,
 * which fetches order 57 and clears the records, so that they see only what their own events
 * cause. Saving runs on after save returns, so those tests let the recorder settle before they
 * count requests.
 */
#include "order_editor_fixture.h"
#include "order_editor_words.h"
#include "sample_clients.h"
#include "sample_orders.h"
#include "sample_products.h"
#include "sample_records.h"
#include "server_session.h"

#include "domain/orders/edit_order_bloc.h"
#include "server/vault/database_service.h"

#include <QTest>

using namespace order_editor;
using namespace SampleOrders;

namespace {
// The three states tested here are tried first, and the rest go to orderEditorWord, which supplies
// words such as Plain, LineChanged and Redirect. A null state matches none of the casts and goes
// there too.
QString describe(const EditOrderBloc::StatePtr &state) {
    if (dynamic_cast<const edit_order::LoadingOrder *>(state.get()))
        return "LoadingOrder";
    if (dynamic_cast<const edit_order::OrderNotFound *>(state.get()))
        return "OrderNotFound";
    if (dynamic_cast<const edit_order::OrderErrorPage *>(state.get()))
        return "OrderErrorPage";
    return orderEditorWord<EditOrderBloc>(state);
}

// Appears as Pan in the texts of linesOf, and milk as Leche.
ProductModel bread() {
    return product(1);
}
ProductModel milk() {
    return product(2);
}

// Order 57 of Lucía: 6 loaves sold at 1.00 with 10 % off, 2 bottles of milk at
// 0.90, Ana as its seller.
SampleOrders::EditAnswer order57() {
    // Fields not named here, such as the number, date and comment of the order, keep the defaults
    // of EditAnswer. Designated initializers must follow the order in which the fields are
    // declared.
    return {.client = lucia(),
            .lines = {storedLine(bread(), 6, 1.0, 10), storedLine(milk(), 2, 0.9, 0)},
            .seller = seller(7, "Ana")};
}

// A dash marks an empty slot, so a seller in the second slot alone reads differently from one in
// the first. sellerSlots uses the same dash to describe its starting point.
QStringList namesOf(const std::optional<SellerModel> &first,
                    const std::optional<SellerModel> &second) {
    return {first ? first->name : QStringLiteral("-"), second ? second->name : QStringLiteral("-")};
}

const QString orderPath = ServerSession::api("/orders/order/57");
const QString updatePath = ServerSession::api("/orders/update");
} // namespace

// The order-editing state holder against the fake server: loading and
// repricing the order, its seller slots, the edit differences of the shared
// editor, and saving the order back with its document.
class TestEditOrderBloc : public QObject, private OrderEditorFixture<EditOrderBloc> {
    Q_OBJECT
public:
    // The recorder's state names come from describe, so a new state needs a word there before a
    // test can expect it.
    TestEditOrderBloc()
        : OrderEditorFixture(describe) {}

private:
    // Loads `order` as order 57 and forgets the states of the loading.
    void load(const SampleOrders::EditAnswer &order) {
        // The answer has to be in place before the event is posted, because the event sends the
        // request.
        _server.on("GET", orderPath, FakeAnswer::json(200, SampleOrders::editAnswer(order)));
        post(FetchOrder(SearchOrderRequest{57}));
        // Proves that the order really arrived before the records are cleared; otherwise later
        // checks could pass or fail on an empty order. It also relies on post having handled the
        // answer by now.
        QCOMPARE(model().id, 57);
        _recorder.clear();
        // Request counts in the tests start from zero after loading, as the recorded states do.
        _server.clearRequests();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void cleanupTestCase() { endCase(); }
    // Qt Test calls init and cleanup around each data row. The rows of loadFailureShowsNotFound
    // depend on that: they expect an empty model although earlier tests loaded orders.
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void startsAsTheEmptyOrder() {
        QCOMPARE(model(), EditOrderStateModel::empty());
        QCOMPARE(model().client, ClientModel::blank());
    }

    void loadShowsTheOrder() {
        const SampleOrders::EditAnswer order = order57();
        // Set up by hand instead of through load, which would clear the very states and requests
        // that are checked here.
        _server.on("GET", orderPath, FakeAnswer::json(200, SampleOrders::editAnswer(order)));
        post(FetchOrder(SearchOrderRequest{57}));
        QCOMPARE(_recorder.states(), (QStringList{"LoadingOrder", "Plain"}));
        QCOMPARE(_server.requestsTo("GET", orderPath).size(), 1);
        QCOMPARE(model().client, lucia());
        QCOMPARE(model().products, order.lines);
        QCOMPARE(model().numberOrder, order.numberOrder);
        QCOMPARE(model().state, QStringLiteral("Active"));
        QCOMPARE(model().comment, order.comment);
        QCOMPARE(namesOf(model().seller, model().secondSeller), (QStringList{"Ana", "-"}));
        // Loading reports nothing to the user.
        QCOMPARE(_recorder.ui(), QStringList{});
    }

    void loadFailureShowsNotFound_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("state");
        // Only a 404 means that the order does not exist. The other failures lead to the error
        // page, including a 200 whose JSON lacks the fields of an order.
        QTest::newRow("unknown order") << FakeAnswer::json(404, "") << "OrderNotFound";
        QTest::newRow("server error") << FakeAnswer::json(500, "{}") << "OrderErrorPage";
        QTest::newRow("lost connection") << FakeAnswer::closeConnection() << "OrderErrorPage";
        QTest::newRow("not an order") << FakeAnswer::json(200, R"({"id":57})") << "OrderErrorPage";
    }
    void loadFailureShowsNotFound() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, state);
        _server.on("GET", orderPath, answer);
        post(FetchOrder(SearchOrderRequest{57}));
        QCOMPARE(_recorder.states(), (QStringList{"LoadingOrder", state}));
        // A failed load leaves the model as it was at the start, with no half-filled order behind
        // the error page.
        QCOMPARE(model(), EditOrderStateModel::empty());
        QCOMPARE(_recorder.ui(), QStringList{});
    }

    // The order's ranges price its lines for their present quantities (a line
    // outside every range takes the price of its product as sent); the percent
    // the server stored stays, and only a line whose price or discount changed
    // gets a new total.
    void loadRepricesRangedLines_data() {
        // The first three columns describe the line as the server stored it, the last three the
        // line after loading.
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("soldAt");
        QTest::addColumn<double>("storedTotal");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("total");
        // Sold at the second range's price: the total the server stored stays.
        QTest::newRow("as sold") << 6.0 << 1.0 << 5.41 << 1.0 << 10.0 << 5.41;
        // Four loaves fall in the range that sells at 1.2 with 5 % off. The stored percent is 0
        // and stays, so the new total is 4 × 1.2 = 4.8 and not 4.56.
        QTest::newRow("another range") << 4.0 << 1.5 << 6.0 << 1.2 << 5.0 << 4.8;
        QTest::newRow("outside every range") << 12.0 << 1.1 << 13.2 << 1.1 << 0.0 << 13.2;
    }
    void loadRepricesRangedLines() {
        QFETCH(double, units);
        QFETCH(double, soldAt);
        QFETCH(double, storedTotal);
        QFETCH(double, price);
        QFETCH(double, discount);
        QFETCH(double, total);
        // Only the row sold at 1.00 was stored with a percent, the 10 of its range; the other two
        // were sold without one.
        const double storedPercent = soldAt == 1.0 ? 10 : 0;
        OrderProductModel sold = storedLine(bread(), units, soldAt, storedPercent);
        // In the row "as sold" 5.41 is a cent more than 6 × 1.00 less 10 %, so a total that was
        // worked out again would show as 5.40.
        sold.total = storedTotal;
        SampleOrders::EditAnswer order = order57();
        // Milk is stored at 0.8, although adding it as a new line sells it at 0.9. Repricing it by
        // mistake would therefore show.
        order.lines = {sold, storedLine(milk(), 2, 0.8, 0)};
        order.pricesList = breadRanges();
        // Puts a product in the vault that has no ranges in this order, so the last check proves
        // that loading replaces the old list and does not add to it.
        DatabaseService().setProductsInPricesList({milk()});
        load(order);

        const OrderProductModel &loaded = model().products.first();
        QCOMPARE(loaded.quantity, units);
        QCOMPARE(loaded.price, price);
        QCOMPARE(loaded.product.price, price);
        // discount takes the percent of the range, while discountPercent below keeps the stored
        // one, and the total follows the latter: 5 beside 0 in the row "another range".
        QCOMPARE(loaded.discount, discount);
        QCOMPARE(loaded.product.discount, discount);
        QCOMPARE(loaded.discountPercent, storedPercent);
        QCOMPARE(loaded.total, total);
        // Milk has no ranges: as stored.
        QCOMPARE(model().products.last(), order.lines.last());
        QCOMPARE(model().pricesList, std::optional(breadRanges()));
        // The vault keeps the ranged products of the order, and only those.
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{sold.product});
    }

    // Without ranges the lines stay as stored, and the vault holds no copies.
    void loadWithoutRangesKeepsTheLines() {
        // The leftover milk shows that loading an order without ranges empties the list instead of
        // leaving it alone.
        DatabaseService().setProductsInPricesList({milk()});
        const SampleOrders::EditAnswer order = order57();
        load(order);
        QCOMPARE(model().products, order.lines);
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{});
    }

    // 0 is sent like any other identifier; it does not stand for a missing one and is not held
    // back.
    void identifierIsReadAsSent() {
        _server.on("GET", ServerSession::api("/orders/order/0"), FakeAnswer::json(404, ""));
        post(FetchOrder(SearchOrderRequest{0}));
        QCOMPARE(_server.requestsTo("GET", ServerSession::api("/orders/order/0")).size(), 1);
        QCOMPARE(_recorder.states().last(), QStringLiteral("OrderNotFound"));
    }

    // Choosing a client takes its sellers into their own slots and ends in
    // ClientChosen; the order's number and date stay.
    void clientFillsTheSlots_data() {
        QTest::addColumn<ClientModel>("client");
        QTest::addColumn<QStringList>("filled");
        QTest::newRow("both") << lucia() << QStringList{"Ana", "Pedro"};
        ClientModel second = lucia();
        // With only a second seller the first slot stays empty; the seller does not move up as it
        // does after a removal. Ana, who came with the order, has to go.
        second.sellerId.reset();
        QTest::newRow("only the second") << second << QStringList{"-", "Pedro"};
        ClientModel none = lucia();
        none.sellerId.reset();
        none.secondSellerId.reset();
        QTest::newRow("none empties both") << none << QStringList{"-", "-"};
    }
    void clientFillsTheSlots() {
        QFETCH(ClientModel, client);
        QFETCH(QStringList, filled);
        // The order arrives with Ana in the first slot, so a dash there proves that the client's
        // sellers replace the old ones and are not merged with them.
        load(order57());
        post(AddOrderClientEvent(client));
        QCOMPARE(namesOf(model().seller, model().secondSeller), filled);
        QCOMPARE(_recorder.states(), QStringList{"ClientChosen"});
        QCOMPARE(model().numberOrder, order57().numberOrder);
        QCOMPARE(model().orderDate, order57().orderDate);
        QCOMPARE(linesOf(model()), (QStringList{"Pan×6", "Leche×2"}));
        // The request is built from the model without sending it. An empty slot must become an
        // absent id, and each slot must keep its own field.
        const UpdateOrderRequest request = EditOrderBloc::updateRequest(model());
        QCOMPARE(request.sellerId.has_value(), filled.first() != "-");
        QCOMPARE(request.secondSellerId.has_value(), filled.last() != "-");
    }

    // start and filled each name the two slots in order. change is a sign followed by a name, plus
    // for adding and minus for removing.
    void sellerSlots_data() {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("filled");
        QTest::newRow("add fills the first")
            << QStringList{"-", "-"} << "+Rosa" << QStringList{"Rosa", "-"};
        QTest::newRow("add fills the second")
            << QStringList{"Ana", "-"} << "+Rosa" << QStringList{"Ana", "Rosa"};
        // The first free slot is taken, even when the second is already filled.
        QTest::newRow("add to an empty first slot")
            << QStringList{"-", "Pedro"} << "+Rosa" << QStringList{"Rosa", "Pedro"};
        QTest::newRow("both taken: nothing changes")
            << QStringList{"Ana", "Pedro"} << "+Rosa" << QStringList{"Ana", "Pedro"};
        // Nothing checks for duplicates when a seller is added: Ana takes the free slot a second
        // time.
        QTest::newRow("the same seller twice")
            << QStringList{"Ana", "-"} << "+Ana" << QStringList{"Ana", "Ana"};
        // A removal closes the gap, so Pedro moves to the first slot.
        QTest::newRow("removing the first moves the second")
            << QStringList{"Ana", "Pedro"} << "-Ana" << QStringList{"Pedro", "-"};
        QTest::newRow("removing the second")
            << QStringList{"Ana", "Pedro"} << "-Pedro" << QStringList{"Ana", "-"};
        QTest::newRow("removing a seller not there")
            << QStringList{"Ana", "-"} << "-Rosa" << QStringList{"Ana", "-"};
    }
    void sellerSlots() {
        QFETCH(QStringList, start);
        QFETCH(QString, change);
        QFETCH(QStringList, filled);
        const QMap<QString, SellerModel> known{
            {"Ana", seller(7, "Ana")}, {"Pedro", seller(8, "Pedro")}, {"Rosa", seller(9, "Rosa")}};
        SampleOrders::EditAnswer order = order57();
        // The dash is not a key of the map, so it yields an empty slot.
        order.seller =
            known.contains(start.first()) ? std::optional(known[start.first()]) : std::nullopt;
        order.secondSeller =
            known.contains(start.last()) ? std::optional(known[start.last()]) : std::nullopt;
        load(order);
        // Dropping the sign leaves the name, which has to be one of the three known sellers.
        const SellerModel named = known[change.mid(1)];
        if (change.startsWith('+'))
            post(AddOrderSellerEvent(named));
        else
            post(RemoveOrderSellerEvent(named));
        QCOMPARE(namesOf(model().seller, model().secondSeller), filled);
        QCOMPARE(model().id, 57);
    }

    // A line change keeps the seller filled as they stand, gaps included.
    void lineChangeKeepsTheSlots() {
        SampleOrders::EditAnswer order = order57();
        // An empty first slot beside a filled second one is the case where moving sellers up, or
        // filling the slots again from the client, would be noticed.
        order.seller.reset();
        order.secondSeller = seller(8, "Pedro");
        load(order);
        post(AddOrderProductEvent(milk(), 1, 0));
        QCOMPARE(namesOf(model().seller, model().secondSeller), (QStringList{"-", "Pedro"}));
        QCOMPARE(_recorder.states(), (QStringList{"LineChanged", "Plain"}));
    }

    // A line changed by the editor is repriced by the ranges of the change.
    void lineChangeRepricesFromTheRanges() {
        SampleOrders::EditAnswer order = order57();
        order.pricesList = breadRanges();
        load(order);
        const OrderProductModel loaded = model().products.first();
        // The quantity is a difference: 6 - 2 leaves 4, the range at 1.2 with 5 % off. Unlike on
        // loading, the percent of the range now becomes the line's own, so the total is 4 × 1.2 ×
        // 0.95 = 4.56.
        post(AddOrderProductEvent(loaded.product, -2, loaded.discount, model().pricesList));
        const OrderProductModel changed = model().products.first();
        QCOMPARE(changed.quantity, 4.0);
        QCOMPARE(changed.price, 1.2);
        QCOMPARE(changed.discountPercent, 5.0);
        QCOMPARE(changed.total, 4 * 1.2 * 0.95);
    }

    // The client search asks for the clients' complete lists; a search with no
    // single hit keeps the typed identification.
    void clientSearch() {
        load(order57());
        // The page holds no clients, so there is no single hit to choose and the search ends in an
        // empty list.
        _server.on("GET", clientsPath,
                   FakeAnswer::json(200, SampleClients::page({}, SampleClients::metadata(1, 0))));
        post(SearchOrderClientEvent("1710034065"));
        QCOMPARE(_recorder.states(), (QStringList{"ClientLoading", "Clients(0)"}));
        QCOMPARE(model().searchClientRuc, std::optional<QString>("1710034065"));
        QCOMPARE(_server.requestsTo("GET", clientsPath).first().query,
                 QStringLiteral("page=1&query=1710034065&warehouseFilter=false"
                                "&completeProductsList=true&isInvoice=false"));
    }

    // The product search sends the text alone; one hit adds one unit whatever
    // its scale.
    void productSearchOneHitAddsOneUnit() {
        load(order57());
        // The scale of 0.75 differs from 1 on purpose: a quantity taken from it would read 0.75 in
        // the line.
        ProductModel cheese{.id = 3, .code = "P3", .name = "Queso", .price = 4, .scaleValue = 0.75};
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({cheese})));
        post(SearchOrderProductEvent("P3", true));
        QCOMPARE(linesOf(model()), (QStringList{"Pan×6", "Leche×2", "Queso×1"}));
        QCOMPARE(_recorder.states(), (QStringList{"ProductLoading", "LineChanged", "Plain"}));
        QCOMPARE(_server.requestsTo("GET", productsPath).first().query,
                 QStringLiteral("page=1&query=P3&warehouseFilter=false"
                                "&completeProductsList=false&isInvoice=false"));
        // The product found joins the vault's list, which loading an order without ranges had left
        // empty.
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{cheese});
    }

    // "Clear" empties the client, lines and sellers of this same order: its
    // identifier, number, date, state and comment stay, so a save after it
    // updates the order.
    void clearThenSaveUpdatesTheSameOrder() {
        // Without the document view a save sends no print request, so no answer for one has to be
        // prepared.
        setDocumentsShown(false);
        load(order57());
        post(ClearOrderEvent());
        QCOMPARE(model().client, ClientModel::blank());
        QVERIFY(model().products.isEmpty());
        QCOMPARE(namesOf(model().seller, model().secondSeller), (QStringList{"-", "-"}));
        // orderFacts lists the number first and the date last; both must survive the clearing, as
        // must the identifier that the request below carries.
        QCOMPARE(bloc()->orderFacts().first().second, order57().numberOrder);
        QCOMPARE(bloc()->orderFacts().last().second, QStringLiteral("05/03/2026"));
        // Nothing to save without a client.
        QVERIFY(!bloc()->save());
        // save returned false at once, but its message comes later through the event loop, so it
        // is waited for.
        QTRY_COMPARE(_recorder.ui(), QStringList{"Error:No Client selected"});

        ClientModel client = lucia();
        // Leaves the second slot empty, so that the body below shows how an empty slot is written:
        // as null, with its key kept.
        client.secondSellerId.reset();
        post(AddOrderClientEvent(client));
        post(AddOrderProductEvent(milk(), 3, 0));
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        QVERIFY(bloc()->save());
        // save returns before the server has answered; the request is counted only when the work
        // has come to rest.
        _recorder.settle();
        const QList<FakeRequest> updates = _server.requestsTo("POST", updatePath);
        QCOMPARE(updates.size(), 1);
        // The body is compared byte by byte, so the order of the keys and the form of the numbers
        // count too, such as 3.0 and not 3. The total is 3 × 0.9 = 2.7, and the id is still that
        // of the loaded order.
        QCOMPARE(updates.first().body,
                 QByteArray(R"({"id":57,"clientId":31,"comment":"Sin cebolla","state":"Active",)"
                            R"("sellerId":7,"secondSellerId":null,"products":[)"
                            R"({"productId":2,"quantity":3.0,"price":0.9,"discount":0.0,)"
                            R"("total":2.7}]})"));
    }

    void orderFactsWithoutADateShowToday() {
        // The expected day is a constant, so the test depends on the fixture holding today fixed.
        // It is the same day as in the name of the printed document.
        QCOMPARE(bloc()->orderFacts(), (QList<std::pair<QString, QString>>{
                                           {"Order Number", ""}, {"Order Date", "07/03/2026"}}));
    }

    void saveShowsTheDocumentOrGoesToTheList_data() {
        // prints is the number of documents expected: one when the document view is on, none when
        // the save goes straight to the list.
        QTest::addColumn<bool>("documentsShown");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<int>("prints");
        QTest::newRow("document view") << true << QStringList{"ShowOrder", "Plain"} << 1;
        // The redirect stays the current state.
        QTest::newRow("straight to the list") << false << QStringList{"Plain", "Redirect"} << 0;
    }
    void saveShowsTheDocumentOrGoesToTheList() {
        QFETCH(bool, documentsShown);
        QFETCH(QStringList, states);
        QFETCH(int, prints);
        setDocumentsShown(documentsShown);
        load(order57());
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        // Prepared for both rows, so a print request sent in the second row would be answered and
        // then counted as one too many.
        answerPrint();
        QVERIFY(bloc()->save());
        _recorder.settle();
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(_recorder.ui(), QStringList{"Loading"});
        QCOMPARE(_server.requestsTo("POST", updatePath).size(), 1);
        checkOrderPrinted(prints, QStringLiteral("Order_001-001-000000057_7-3-2026"));
        // A saved order cannot be saved again, whichever way the save ended.
        QVERIFY(!bloc()->canSave());
    }

    void updateFailureKeepsTheOrder() {
        setDocumentsShown(true);
        load(order57());
        // An unsaved change, so that the comparison below would notice if the editor fell back to
        // the order as loaded.
        post(AddOrderProductEvent(milk(), 1, 0));
        const EditOrderStateModel before = model();
        // Adding the line recorded states of its own; they are dropped so that only those of the
        // save are compared.
        _recorder.clear();
        _server.on("POST", updatePath, FakeAnswer::json(422, "{}"));
        QVERIFY(bloc()->save());
        _recorder.settle();
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:Error editing order"}));
        QCOMPARE(_recorder.states(), QStringList{"Plain"});
        QCOMPARE(model(), before);
        // A refused update leaves Save on, so the user can try again with the same lines.
        QVERIFY(bloc()->canSave());
    }

    // The server accepted the update: the order is saved, and a failed
    // document or user refresh is told on its own before the order list.
    void documentFailureAfterTheUpdate_data() {
        // failing holds the path that is to fail. The method follows from it further down: POST
        // for the document, GET for the user.
        QTest::addColumn<QString>("failing");
        QTest::newRow("document") << printPath;
        QTest::newRow("current user") << userPath;
    }
    void documentFailureAfterTheUpdate() {
        QFETCH(QString, failing);
        setDocumentsShown(true);
        load(order57());
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        answerPrint();
        // Set after answerPrint so that the failure replaces any good answer prepared for the same
        // path.
        _server.on(failing == printPath ? "POST" : "GET", failing, FakeAnswer::json(500, "{}"));
        QVERIFY(bloc()->save());
        _recorder.settle();
        QCOMPARE(_recorder.ui(),
                 (QStringList{"Loading", "Hide",
                              "Error:The order was saved, but its document could not be loaded. "
                              "You can print it from the order list."}));
        QCOMPARE(_recorder.states(), (QStringList{"Redirect", "Plain"}));
        // The failure comes after the update was accepted, so the update must not be sent a second
        // time.
        QCOMPARE(_server.requestsTo("POST", updatePath).size(), 1);
    }

    // While the update is under way, Save is off: two presses send one update.
    void saveIsOffWhileTheUpdateRuns() {
        setDocumentsShown(false);
        load(order57());
        FakeAnswer slow = FakeAnswer::json(200, "");
        // Holds the answer back long enough for the second press to fall while the update is still
        // under way.
        slow.delayMs = 100;
        _server.on("POST", updatePath, slow);
        QVERIFY(bloc()->save());
        // Save does not have to be off the moment save returns, so the test runs the event loop
        // until it is. Only then does the second press prove anything.
        QTRY_VERIFY(!bloc()->canSave());
        QVERIFY(!bloc()->save());
        _recorder.settle();
        QCOMPARE(_server.requestsTo("POST", updatePath).size(), 1);
    }

    // The page closed while the order was loading: nothing more happens.
    void answerAfterCloseDoesNothing() {
        // The event is handed over with add and not with post, so that the page can close between
        // the request and its answer.
        closeWhileAnswering("GET", orderPath,
                            FakeAnswer::json(200, SampleOrders::editAnswer(order57())),
                            [this] { bloc()->add(FetchOrder(SearchOrderRequest{57})); });
        QCOMPARE(_recorder.states(), QStringList{});
    }
};

// Unlike the test of the calculations, this one runs with a full application object and not just a
// core one.
QTEST_MAIN(TestEditOrderBloc)
#include "tst_edit_order_bloc.moc"
