/*
 * Drives a NewOrderBloc with events, lets the fixture's recorder settle, then compares the
 * resulting model, the words recorded for states and UI calls, and the requests that reached a
 * fake server. Products, clients, sellers and price ranges come from shared sample helpers, so
 * expected totals and line texts can be written by hand. Tests that involve the network register
 * an answer before adding the event or saving, since the event triggers the request. Price copies
 * pass through DatabaseService, which the price range tests fill beforehand and the product search
 * tests read back.
 */
#include "order_editor_fixture.h"
#include "order_editor_words.h"
#include "sample_clients.h"
#include "sample_orders.h"
#include "sample_products.h"
#include "sample_records.h"
#include "server_session.h"

#include "domain/order_editor/product_pick.h"
#include "domain/orders/new_order_bloc.h"
#include "server/vault/database_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

using namespace order_editor;
using namespace SampleOrders;

namespace {
// (product id, units) per line.
using Lines = QList<std::pair<int, double>>;

// Turns a state into the short word the expectations use, such as "LineChanged", "Plain" or
// "Clients(0)". The constructor hands this function to the fixture, so a change in the wording
// breaks the state lists throughout the tests.
QString describe(const NewOrderBloc::StatePtr &state) {
    return orderEditorWord<NewOrderBloc>(state);
}

// Wraps the clients in one page with the initial pagination data, the body a client search gets
// back. An empty list is valid and stands for a search without hits.
QByteArray clientsAnswer(const QList<ClientModel> &clients) {
    return SampleClients::page(clients, PaginationMetadataModel::initial());
}

// Built during static initialisation, before QTEST_MAIN creates the application object, so
// ServerSession::api has to work without one.
const QString createPath = ServerSession::api("/orders/create");
} // namespace

// The new-order state holder against the fake server: lines, prices, sellers,
// client and product searches, and the creation of the order with its document.
class TestNewOrderBloc : public QObject, private OrderEditorFixture<NewOrderBloc> {
    Q_OBJECT
public:
    TestNewOrderBloc()
        : OrderEditorFixture(describe) {}

private:
    // Adds `quantity` units of each product without price ranges.
    void addLines(const Lines &lines) {
        // The third argument is the discount, 0 here, and the price ranges are left out, so lines
        // added this way keep the sample price: 1.5 for Pan and 0.9 for Leche.
        for (const auto &[id, quantity] : lines)
            bloc()->add(AddOrderProductEvent(product(id), quantity, 0));
        // Settling before clearing matters: states still on their way would otherwise land in the
        // record after the clear and show up in the test's own expectations.
        _recorder.settle();
        _recorder.clear();
    }
    // A client and two lines, ready to save.
    void fillOrder() {
        // Not settled here; the settle in addLines covers this event too. The client also brings
        // its two sellers, which is why the created order carries seller ids 7 and 8 without any
        // seller event.
        bloc()->add(AddOrderClientEvent(lucia()));
        // Gives 2 × 1.5 = 3.0 for Pan and 1 × 0.9 = 0.9 for Leche, the totals that the body of the
        // create request is compared with.
        addLines({{1, 2}, {2, 1}});
    }

private Q_SLOTS:
    // Runs once before the tests. When the check fails, QTest skips the test functions instead of
    // running them without the fixture's set-up.
    void initTestCase() { QVERIFY(startCase()); }
    void cleanupTestCase() { endCase(); }
    // QTest calls init and cleanup around every data row, not just around every function, so
    // beginTest and endTest frame each row separately.
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void startsAsAnEmptyOrder() {
        QCOMPARE(model(), NewOrderStateModel{});
        QCOMPARE(model().client, ClientModel::blank());
        // An order without client or lines still answers true: canSave tells whether a save may be
        // started, not whether the order is complete. The missing client is refused later, by save
        // itself.
        QVERIFY(bloc()->canSave());
    }

    // Each row adds (product, change) pairs to the lines of the row's start.
    void linesMergeAndFallAway_data() {
        // The columns are matched to QFETCH by name and type, so a renamed or retyped column must
        // be changed in both functions.
        QTest::addColumn<Lines>("start");
        QTest::addColumn<int>("productId");
        QTest::addColumn<double>("change");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("new product goes last")
            << Lines{{1, 1}} << 2 << 3.0 << QStringList{"Pan×1", "Leche×3"};
        // The units merge into the existing line, 2 + 1 = 3, and the line keeps its place ahead of
        // Leche instead of moving to the end.
        QTest::newRow("same product adds up")
            << Lines{{1, 2}, {2, 1}} << 1 << 1.0 << QStringList{"Pan×3", "Leche×1"};
        QTest::newRow("minus one on one unit removes")
            << Lines{{1, 1}, {2, 1}} << 1 << -1.0 << QStringList{"Leche×1"};
        // 2 - 5 = -3 drops the line; the quantity is neither kept negative nor held at zero.
        QTest::newRow("below zero removes") << Lines{{1, 2}} << 1 << -5.0 << QStringList{};
        QTest::newRow("fraction") << Lines{{1, 1}} << 1 << 1.5 << QStringList{"Pan×2.5"};
        // Only Leche is in the order, so taking one Pan away must not create a line of -1 units,
        // nor touch the Leche line.
        QTest::newRow("nothing to take from makes no line")
            << Lines{{2, 1}} << 1 << -1.0 << QStringList{"Leche×1"};
        QTest::newRow("zero units make no line") << Lines{} << 3 << 0.0 << QStringList{};
    }
    void linesMergeAndFallAway() {
        QFETCH(Lines, start);
        QFETCH(int, productId);
        QFETCH(double, change);
        QFETCH(QStringList, lines);
        addLines(start);
        // The start lines were settled and cleared from the record by addLines, so the states
        // compared below belong to this one event.
        post(AddOrderProductEvent(product(productId), change, 0));
        QCOMPARE(linesOf(model()), lines);
        // The same two states are expected in every row, even where the event makes no line at
        // all. A product search that adds nothing differs: it goes from "ProductLoading" straight
        // to "Plain".
        QCOMPARE(_recorder.states(), (QStringList{"LineChanged", "Plain"}));
        // Editing lines is purely local; nothing goes to the server until a search or a save.
        QVERIFY(_server.requests().isEmpty());
    }

    // A change names its line by its identity and says what it becomes: that
    // line changes, wherever it stands and whatever other lines of the same
    // product there are, and every line keeps its identity; a line that went
    // is named by nothing, and a change of it changes nothing.
    void aLineIsChangedByItsIdentity_data() {
        // Besides real kinds of change, this column holds two scenario names, "second of a
        // breakdown" and "gone", which the test turns into a sequence of events.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("at"); // the line named, of Pan×2, Leche×1, Pan×4 (another price)
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("the quantity of the middle line")
            << "quantity" << 1 << 3.0 << QStringList{"Pan×2", "Leche×3", "Pan×4"};
        QTest::newRow("the quantity of a line of the product at another price")
            << "quantity" << 2 << 1.0 << QStringList{"Pan×2", "Leche×1", "Pan×1"};
        // Both lines of one product record, broken down: the second one changes.
        QTest::newRow("the second of two lines of one product")
            << "second of a breakdown" << 0 << 3.0
            << QStringList{"Pan×1", "Pan×3", "Leche×1", "Pan×4"};
        // Setting a quantity of 0 removes the line, so the lines after it move up.
        QTest::newRow("no units left") << "quantity" << 0 << 0.0 << QStringList{"Leche×1", "Pan×4"};
        QTest::newRow("a discount")
            << "discount" << 2 << 10.0 << QStringList{"Pan×2", "Leche×1", "Pan×4 -10%"};
        QTest::newRow("a breakdown")
            << "breakdown" << 0 << 2.0 << QStringList{"Pan×1", "Pan×1", "Leche×1", "Pan×4"};
        QTest::newRow("a line that went") << "gone" << 1 << 5.0 << QStringList{"Pan×2", "Pan×4"};
    }
    void aLineIsChangedByItsIdentity() {
        QFETCH(QString, change);
        QFETCH(int, at);
        QFETCH(double, value);
        QFETCH(QStringList, lines);
        // The same product id at a price one higher is a different record, so its 4 units form a
        // third line instead of joining the 2 Pan already there. That gives the test two lines
        // that a product id alone could not tell apart.
        ProductModel dearer = product(1);
        dearer.price += 1;
        addLines({{1, 2}, {2, 1}});
        bloc()->add(AddOrderProductEvent(dearer, 4, 0));
        _recorder.settle();
        if (change == "second of a breakdown") {
            // Splits Pan×2 at index 0 into two lines of one unit, giving Pan×1, Pan×1, Leche×1,
            // Pan×4. Index 1 is then the second half, and from here on the row runs as a plain
            // quantity change to 3.
            post(BreakDownLineEvent(model().products.idAt(at), 2));
            at = 1;
            change = "quantity";
        }
        // Taken after the optional breakdown, so the identities compared further down are those in
        // force just before the change under test.
        const LineList before = model().products;
        const LineId named = before.idAt(at);
        if (change == "quantity") {
            post(SetLineQuantityEvent(named, value));
        } else if (change == "discount") {
            post(SetLineDiscountEvent(named, value));
        } else if (change == "breakdown") {
            post(BreakDownLineEvent(named, value));
        } else {
            // The first event removes the line and the second addresses it by an identity that no
            // longer exists. The value of 5 must not bring the line back or land on the one that
            // took its place.
            post(SetLineQuantityEvent(named, 0));
            post(SetLineQuantityEvent(named, value));
        }
        // The discount is appended to the text only when it isn't zero, so the rows without a
        // discount can expect plain "name×quantity" texts.
        QStringList shown = linesOf(model());
        for (qsizetype i = 0; i < model().products.size(); ++i) {
            if (model().products.at(i).discountPercent != 0)
                shown[i] += QStringLiteral(" -%1%").arg(model().products.at(i).discountPercent);
        }
        QCOMPARE(shown, lines);
        // The lines left alone keep their identities; a line changed keeps its own.
        for (qsizetype i = 0; i < before.size(); ++i) {
            // A negative index means the line is gone, which is expected for a removed line, so it
            // is skipped here; the comparison of the shown texts is what catches a line that
            // vanished by mistake. The split line is left out as well, since it was replaced by
            // several.
            const qsizetype now = model().products.indexOf(before.idAt(i));
            if (now >= 0 && (change != "breakdown" || i != at))
                QCOMPARE(model().products.at(now).product.id, before.at(i).product.id);
        }
        // A quantity change must leave the line where it stood. With a value of 0 there is no line
        // left to find, hence the condition.
        if (change == "quantity" && value > 0)
            QCOMPARE(model().products.indexOf(named), qsizetype(at));
    }

    // A state a listener kept stays as it was, whatever the changes after it
    // (the lines they left alone are shared with it).
    void aKeptStateStaysAsItWas_data() {
        // Every row feeds the same event with other arguments: units, discount, whether to split,
        // and whether price ranges come along.
        QTest::addColumn<int>("productId");
        QTest::addColumn<double>("change");
        QTest::addColumn<double>("discount");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("ranges");
        QTest::newRow("one more unit") << 2 << 1.0 << 0.0 << false << false;
        QTest::newRow("a discount") << 3 << 0.0 << 15.0 << false << false;
        QTest::newRow("a line added") << 4 << 2.0 << 0.0 << false << false;
        QTest::newRow("a line removed") << 2 << -1.0 << 0.0 << false << false;
        QTest::newRow("a line broken down") << 3 << 1.0 << 0.0 << true << false;
        QTest::newRow("every line priced again") << 1 << 1.0 << 0.0 << false << true;
    }
    void aKeptStateStaysAsItWas() {
        QFETCH(int, productId);
        QFETCH(double, change);
        QFETCH(double, discount);
        QFETCH(bool, split);
        QFETCH(bool, ranges);
        // Needed by the row with ranges: without a stored copy of Pan the ranges would leave its
        // price alone and that row would not reprice anything.
        DatabaseService().setProductsInPricesList({product(1)});
        addLines({{1, 2}, {2, 1}, {3, 4}});
        const NewOrderBloc::StatePtr kept = bloc()->state();
        const QList<OrderProductModel> before = kept->model.products.toList();
        // Repeating the change catches a kept state that survives one edit but not a later one.
        // For the added product the line is absent at first, then grows from 2 to 4 to 6 units.
        for (int round = 0; round < 3; ++round) {
            // Looked up again in every round because the line's record may have changed, for
            // example its price. Passing an outdated record would start a new line instead of
            // changing this one. After a removal the sample product is used instead.
            const auto line =
                std::find_if(model().products.begin(), model().products.end(),
                             [&](const OrderProductModel &l) { return l.product.id == productId; });
            post(AddOrderProductEvent(
                line != model().products.end() ? line->product : product(productId), change,
                discount, ranges ? std::optional(breadRanges()) : std::nullopt, split));
            QCOMPARE(kept->model.products.toList(), before);
        }
        // Guards against an empty success: if the events had changed nothing, the kept state would
        // trivially be unchanged too.
        QVERIFY(model().products != before);
    }

    // A discount change (no units) rebuilds the line with the new discount and
    // a total that agrees with it.
    void discountChangeKeepsTheQuantity() {
        addLines({{1, 4}});
        // Zero units on an existing line mean "keep the quantity, take this discount". The line's
        // own record is passed so that the event finds that line.
        post(AddOrderProductEvent(model().products.first().product, 0, 25));
        QCOMPARE(model().products.size(), 1);
        const OrderProductModel &line = model().products.first();
        QCOMPARE(line.quantity, 4.0);
        QCOMPARE(line.discount, 25.0);
        QCOMPARE(line.discountPercent, 25.0);
        // 4 units × 1.5 = 6.0, less 25 percent, is 4.5.
        QCOMPARE(line.total, 4.5);
    }

    // Leche is added first and Pan second, yet the single units are expected ahead of Leche:
    // splitting moves the pieces to the front of the order.
    void breakdownLeavesSingleUnitsFirst_data() {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("whole") << 3.0 << QStringList{"Pan×1", "Pan×1", "Pan×1", "Leche×1"};
        // The fraction keeps a line of its own: no quantity vanishes.
        QTest::newRow("fractional") << 2.5 << QStringList{"Pan×1", "Pan×1", "Pan×0.5", "Leche×1"};
        // 2.3 has no exact binary form, so the remainder after two whole units is only close to
        // 0.3. The text must still read 0.3 and the sum must still match 2.3.
        QTest::newRow("odd fraction") << 2.3 << QStringList{"Pan×1", "Pan×1", "Pan×0.3", "Leche×1"};
    }
    void breakdownLeavesSingleUnitsFirst() {
        QFETCH(double, quantity);
        QFETCH(QStringList, lines);
        addLines({{2, 1}, {1, quantity}});
        const OrderProductModel bread = model().products.last();
        // With the last argument true, the quantity passed is the amount to split, not units to
        // add, so the whole quantity of the line is handed over together with its current
        // discount.
        post(AddOrderProductEvent(bread.product, bread.quantity, bread.discount, std::nullopt,
                                  true));
        QCOMPARE(linesOf(model()), lines);
        double units = 0;
        // Adds up only the Pan lines, so the check shows that the pieces together still make the
        // starting quantity. QCOMPARE compares doubles with a small tolerance, which absorbs the
        // rounding of the fraction.
        for (const OrderProductModel &line : model().products)
            units += line.product.id == 1 ? line.quantity : 0;
        QCOMPARE(units, quantity);
    }

    // Bread was found by the last product search, which stored its vault copy
    // and brought the ranges; milk has no copy.
    void rangesRepriceLinesWithACopy_data() {
        QTest::addColumn<double>("breadUnits");
        QTest::addColumn<bool>("withCopy");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discount");
        QTest::newRow("first range") << 5.0 << true << 1.2 << 5.0;
        // Starts from 5 units at 1.2 and adds one more, so the line crosses from the first range
        // into the second and must be repriced as a whole, not just for the added unit.
        QTest::newRow("second range") << 6.0 << true << 1.0 << 10.0;
        // No range covers 11 units, so the price falls back to that of the stored copy. Without
        // the copy the original 1.5 would be lost once a range had overwritten the line's price.
        QTest::newRow("outside every range: the copy") << 11.0 << true << 1.5 << 0.0;
        QTest::newRow("no copy: unchanged") << 6.0 << false << 1.5 << 0.0;
    }
    void rangesRepriceLinesWithACopy() {
        QFETCH(double, breadUnits);
        QFETCH(bool, withCopy);
        QFETCH(double, price);
        QFETCH(double, discount);
        if (withCopy)
            DatabaseService().setProductsInPricesList({product(1)});
        // Leche goes in first so that Pan is the last line, which is what the two uses of last()
        // below rely on.
        addLines({{2, 2}});
        post(AddOrderProductEvent(product(1), breadUnits - 1, 0, breadRanges()));
        // Passes the record held by the line, whose price may already be the range price. The
        // sample product at 1.5 would no longer match it and would open a second line.
        post(AddOrderProductEvent(model().products.last().product, 1, 0, breadRanges()));
        const OrderProductModel bread = model().products.last();
        QCOMPARE(bread.quantity, breadUnits);
        QCOMPARE(bread.price, price);
        QCOMPARE(bread.product.price, price);
        QCOMPARE(bread.discount, discount);
        QCOMPARE(bread.discountPercent, discount);
        // The total follows the new price and discount.
        QCOMPARE(bread.total, breadUnits * price * (1 - discount / 100));
        // Milk has no copy and keeps its price.
        QCOMPARE(model().products.first().price, 0.9);
        QCOMPARE(model().pricesList, std::optional(breadRanges()));
    }

    // After a seller change the model holds no ranges: the next change leaves
    // the prices alone.
    void sellerChangeForgetsTheRanges() {
        DatabaseService().setProductsInPricesList({product(1)});
        post(AddOrderProductEvent(product(1), 5, 0, breadRanges()));
        QCOMPARE(model().products.first().price, 1.2);
        // Zero units again: the quantity stays at 5 while the 5 percent discount is set by hand.
        post(AddOrderProductEvent(model().products.first().product, 0, 5));
        bloc()->add(AddOrderSellerEvent(seller(7, "Ana")));
        _recorder.settle();
        QVERIFY(!model().pricesList);
        // Hands over what the model holds, now nothing. The quantity reaches 6, which would cost
        // 1.0 under the ranges, so a price still at 1.2 shows that they no longer apply.
        post(AddOrderProductEvent(model().products.first().product, 1, 5, model().pricesList));
        QCOMPARE(model().products.first().quantity, 6.0);
        QCOMPARE(model().products.first().price, 1.2);
    }

    // The third seller is dropped without replacing anyone, and the order of arrival is kept.
    // Removing one makes room again, which acceptsSeller reports.
    void sellersAtMostTwo() {
        for (const SellerModel &s : {seller(7, "Ana"), seller(8, "Pedro"), seller(9, "Rosa")})
            bloc()->add(AddOrderSellerEvent(s));
        _recorder.settle();
        QCOMPARE(model().sellers, (QList<SellerModel>{seller(7, "Ana"), seller(8, "Pedro")}));
        QVERIFY(!bloc()->acceptsSeller());
        // Only the first two states are compared, those of the first seller; the test makes no
        // claim about what the refused third one emits.
        QCOMPARE(_recorder.states().mid(0, 2), (QStringList{"SellersChanged", "Plain"}));
        bloc()->add(RemoveOrderSellerEvent(seller(7, "Ana")));
        _recorder.settle();
        QCOMPARE(model().sellers, QList<SellerModel>{seller(8, "Pedro")});
        QVERIFY(bloc()->acceptsSeller());
    }

    // A seller counts only when the client holds its id: resetting the id is enough to leave that
    // seller out, even though the seller record itself is still in the client.
    void clientBringsItsSellers_data() {
        QTest::addColumn<ClientModel>("client");
        QTest::addColumn<QStringList>("sellers");
        QTest::newRow("both") << lucia() << QStringList{"Ana", "Pedro"};
        ClientModel second = lucia();
        second.sellerId.reset();
        QTest::newRow("only the second") << second << QStringList{"Pedro"};
        ClientModel none = lucia();
        none.sellerId.reset();
        none.secondSellerId.reset();
        QTest::newRow("none, replacing those picked") << none << QStringList{};
    }
    void clientBringsItsSellers() {
        QFETCH(ClientModel, client);
        QFETCH(QStringList, sellers);
        // Rosa is picked beforehand so that each row shows a replacement and not a merge: she must
        // be gone even when the client brings no sellers.
        bloc()->add(AddOrderSellerEvent(seller(9, "Rosa")));
        addLines({{1, 1}});
        bloc()->add(AddOrderClientEvent(client));
        _recorder.settle();
        QStringList names;
        for (const SellerModel &s : model().sellers)
            names << s.name;
        QCOMPARE(names, sellers);
        QCOMPARE(linesOf(model()), QStringList{"Pan×1"});
        QCOMPARE(_recorder.states(), (QStringList{"ClientChosen", "Plain"}));
    }

    // The clear is added without settling first, so it also has to undo the seller event queued
    // just before it. The result must equal a default model, leaving no trace of client, lines or
    // sellers.
    void clearEmptiesTheOrder() {
        fillOrder();
        bloc()->add(AddOrderSellerEvent(seller(9, "Rosa")));
        bloc()->add(ClearOrderEvent());
        _recorder.settle();
        QCOMPARE(model(), NewOrderStateModel{});
    }

    // A single hit is taken as the client at once and the typed text is forgotten. Without hits
    // the list opens with zero entries and the text stays in the model.
    void clientSearchOneHitOrPopUp_data() {
        QTest::addColumn<QList<ClientModel>>("found");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::newRow("one hit") << QList<ClientModel>{lucia()}
                                 << QStringList{"ClientLoading", "ClientChosen", "Plain"}
                                 << std::optional<QString>();
        QTest::newRow("none") << QList<ClientModel>{} << QStringList{"ClientLoading", "Clients(0)"}
                              << std::optional<QString>("1710034065");
    }
    void clientSearchOneHitOrPopUp() {
        QFETCH(QList<ClientModel>, found);
        QFETCH(QStringList, states);
        QFETCH(std::optional<QString>, typed);
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsAnswer(found)));
        bloc()->add(SearchOrderClientEvent("1710034065"));
        _recorder.settle();
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(model().searchClientRuc, typed);
        QCOMPARE(_server.requestsTo("GET", clientsPath).first().query,
                 QStringLiteral("page=1&query=1710034065&warehouseFilter=false"
                                "&completeProductsList=false&isInvoice=false"));
    }

    // A one-hit product search adds the product's scale quantity; a scale that
    // weighed nothing adds no line.
    void productSearchOneHit_data() {
        QTest::addColumn<std::optional<double>>("scale");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("no scale: one unit")
            << std::optional<double>() << QStringList{"Pan×1"}
            << QStringList{"ProductLoading", "LineChanged", "Plain"};
        QTest::newRow("scale") << std::optional<double>(0.75) << QStringList{"Pan×0.75"}
                               << QStringList{"ProductLoading", "LineChanged", "Plain"};
        // The search itself succeeds but no line event follows, so "LineChanged" is absent from
        // the expected states.
        QTest::newRow("scale of zero")
            << std::optional<double>(0) << QStringList{} << QStringList{"ProductLoading", "Plain"};
        QTest::newRow("negative scale")
            << std::optional<double>(-1) << QStringList{} << QStringList{"ProductLoading", "Plain"};
    }

    // A product out of stock (its stock counted and used up) is found, and
    // refused with the reason when it would be added; one sold without stock
    // control, or with stock left, is added.
    void outOfStockIsFoundAndRefused_data() {
        QTest::addColumn<double>("stock");
        QTest::addColumn<bool>("withoutControl");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("ui");
        QTest::newRow("none left") << 0.0 << false << QStringList{}
                                   << QStringList{"Error:Pan is out of stock: it cannot be added."};
        QTest::newRow("below none")
            << -2.0 << false << QStringList{}
            << QStringList{"Error:Pan is out of stock: it cannot be added."};
        QTest::newRow("without stock control")
            << 0.0 << true << QStringList{"Pan×1"} << QStringList{};
        // Any stock above zero lets the product in, even though the single unit added is more than
        // the half unit left.
        QTest::newRow("half a unit left") << 0.5 << false << QStringList{"Pan×1"} << QStringList{};
    }
    void outOfStockIsFoundAndRefused() {
        QFETCH(double, stock);
        QFETCH(bool, withoutControl);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, ui);
        ProductModel bread = product(1);
        bread.stock = stock;
        bread.disableStockControl = withoutControl;
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({bread})));
        bloc()->add(SearchOrderProductEvent("P1"));
        _recorder.settle();
        QCOMPARE(linesOf(model()), lines);
        QCOMPARE(_recorder.ui(), ui);
        QCOMPARE(_recorder.states().last(), QStringLiteral("Plain"));
        // The request must not ask the server to filter by stock. Otherwise the product would
        // simply not be found and the user would not learn why it can't be added.
        QVERIFY(!_server.requestsTo("GET", productsPath).first().query.contains("minStock"));
    }
    void productSearchOneHit() {
        QFETCH(std::optional<double>, scale);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, states);
        ProductModel bread = product(1);
        bread.scaleValue = scale;
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({bread})));
        bloc()->add(SearchOrderProductEvent("P1"));
        _recorder.settle();
        QCOMPARE(linesOf(model()), lines);
        QCOMPARE(_recorder.states(), states);
        // The copy is stored even when the scale gives no line, so it depends on the hit and not
        // on the adding. It is read through a new DatabaseService object, as the copies outlive
        // the one that wrote them.
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{bread});
        QCOMPARE(_server.requestsTo("GET", productsPath).first().query,
                 QStringLiteral("page=1&query=P1&warehouseFilter=true"
                                "&completeProductsList=false&isInvoice=false"));
    }

    // Several hits open the pop-up; the copies kept are those a range names.
    void productSearchManyHitsKeepsRangedCopies() {
        // A leftover from an earlier search. It must be gone afterwards, which shows that the new
        // search replaces the stored copies instead of adding to them.
        DatabaseService().setProductsInPricesList({product(3)});
        _server.on(
            "GET", productsPath,
            FakeAnswer::json(200, SampleProducts::page({product(1), product(2)}, breadRanges())));
        bloc()->add(SearchOrderProductEvent("P", true));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"ProductLoading", "Products(2)"}));
        // Both products were found, but the ranges name only Pan, so Leche gets no copy.
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{product(1)});
        QVERIFY(_server.requestsTo("GET", productsPath)
                    .first()
                    .query.contains("completeProductsList=true"));
    }

    void createShowsTheDocumentOrGoesToTheList_data() {
        QTest::addColumn<bool>("documentsShown");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<int>("prints");
        // The last column counts the print requests: the document is fetched only when it is going
        // to be shown.
        QTest::newRow("document view") << true << QStringList{"ShowOrder", "Plain"} << 1;
        QTest::newRow("straight to the list") << false << QStringList{"Redirect", "Plain"} << 0;
    }
    void createShowsTheDocumentOrGoesToTheList() {
        QFETCH(bool, documentsShown);
        QFETCH(QStringList, states);
        QFETCH(int, prints);
        setDocumentsShown(documentsShown);
        fillOrder();
        _server.on("POST", createPath, FakeAnswer::json(200, "57"));
        answerPrint();
        bloc()->save();
        _recorder.settle();
        QCOMPARE(_recorder.states(), states);
        // The overlay stays under the document view, which closes it.
        QCOMPARE(_recorder.ui(), QStringList{"Loading"});
        const QList<FakeRequest> created = _server.requestsTo("POST", createPath);
        QCOMPARE(created.size(), 1);
        // Compared byte for byte, so the order of the keys and the form of the numbers, such as
        // 2.0, matter as well as the values. A harmless-looking change in the serialisation fails
        // here.
        QCOMPARE(created.first().body,
                 QByteArray(
                     R"({"clientId":31,"comment":"","state":"Created","sellerId":7,)"
                     R"("secondSellerId":8,"products":[)"
                     R"({"productId":1,"quantity":2.0,"price":1.5,"discount":0.0,"total":3.0},)"
                     R"({"productId":2,"quantity":1.0,"price":0.9,"discount":0.0,"total":0.9}]})"));
        checkOrderPrinted(prints);
        // The order exists: this editor does not write it again.
        QVERIFY(!bloc()->canSave());
        // A second save after success must be ignored; the request count below stays at one.
        bloc()->save();
        _recorder.settle();
        QCOMPARE(_server.requestsTo("POST", createPath).size(), 1);
    }

    void createFailureKeepsTheOrder() {
        setDocumentsShown(true);
        fillOrder();
        // A copy of the whole model, so that the comparison after the failure covers client,
        // sellers and lines at once.
        const NewOrderStateModel before = model();
        _server.on("POST", createPath, FakeAnswer::json(500, "{}"));
        bloc()->save();
        _recorder.settle();
        // "Hide" has to come before the message: the overlay is taken down as there is no document
        // view to close it.
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:Error creating order"}));
        QCOMPARE(_recorder.states(), QStringList{"Plain"});
        QCOMPARE(model(), before);
        // The editor may try again.
        QVERIFY(bloc()->canSave());
    }

    // Once the server has created the order, a failed document or user refresh
    // is told on its own, and the editor leaves instead of offering to create
    // the same order again.
    void documentFailureAfterCreationLeavesForTheList_data() {
        QTest::addColumn<QString>("failing");
        QTest::newRow("document") << printPath;
        // "garbled" is a marker and not a path: the print request succeeds with status 200, but
        // its content can't be decoded. It has to end the same way as a request that failed.
        QTest::newRow("document not base64") << QString("garbled");
        QTest::newRow("current user") << userPath;
    }
    void documentFailureAfterCreationLeavesForTheList() {
        QFETCH(QString, failing);
        setDocumentsShown(true);
        fillOrder();
        _server.on("POST", createPath, FakeAnswer::json(200, "57"));
        _server.on("POST", printPath,
                   FakeAnswer::json(200, failing == "garbled" ? "\"%%not base64%%\""
                                                              : "\"JVBERi0xLjQK\""));
        // Registered after the good answer for the same path and meant to take its place, so the
        // order of these calls matters for this row.
        if (failing == printPath)
            _server.on("POST", printPath, FakeAnswer::json(500, "{}"));
        if (failing == userPath)
            _server.on("GET", userPath, FakeAnswer::json(500, "{}"));
        bloc()->save();
        _recorder.settle();
        // All three rows expect the same message, including the one where only the user refresh
        // fails.
        QCOMPARE(_recorder.ui(),
                 (QStringList{"Loading", "Hide",
                              "Error:The order was created, but its document could not be "
                              "loaded. You can print it from the order list."}));
        QCOMPARE(_recorder.states(), (QStringList{"Redirect", "Plain"}));
        // Unlike a failed creation, this leaves the editor unable to save again, because the order
        // already exists on the server.
        QVERIFY(!bloc()->canSave());
        bloc()->save();
        _recorder.settle();
        QCOMPARE(_server.requestsTo("POST", createPath).size(), 1);
    }

    // Two presses before the first answer make one order.
    void doublePressCreatesOneOrder() {
        setDocumentsShown(false);
        fillOrder();
        FakeAnswer slow = FakeAnswer::json(200, "57");
        // The delay keeps the first request unanswered while the second save arrives, so the
        // refusal can't rest on the order having been created already.
        slow.delayMs = 100;
        _server.on("POST", createPath, slow);
        bloc()->save();
        bloc()->save();
        _recorder.settle();
        QCOMPARE(_server.requestsTo("POST", createPath).size(), 1);
    }

    // Save pressed while a search of the bar is under way waits for it, then
    // saves the order with what the search brought; a search that ends in a
    // list to choose from drops the save and says so.
    void saveWaitsForTheBarSearch_data() {
        QTest::addColumn<bool>("clients");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("created");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("ui");
        const QStringList saved{"Loading"};
        const QStringList choose{"Error:Choose from the list first, then press the button again"};
        // The last two numbers are the orders created and the lines at the end. The client rows
        // start with one line, the product rows with two, so one product hit ends at three.
        QTest::newRow("client, one hit") << true << 200 << 1 << 1 << 1 << saved;
        QTest::newRow("client, several") << true << 200 << 2 << 0 << 1 << choose;
        QTest::newRow("product, one hit") << false << 200 << 1 << 1 << 3 << saved;
        QTest::newRow("product, none") << false << 200 << 0 << 0 << 2 << choose;
        // A failed search doesn't hold the order back: it is saved with the two lines it had.
        QTest::newRow("product, failed") << false << 500 << 0 << 1 << 2 << saved;
    }
    void saveWaitsForTheBarSearch() {
        QFETCH(bool, clients);
        QFETCH(int, status);
        QFETCH(int, hits);
        QFETCH(int, created);
        QFETCH(int, lines);
        QFETCH(QStringList, ui);
        setDocumentsShown(false);
        _server.on("POST", createPath, FakeAnswer::json(200, "57"));
        // The client rows start without a client, so the order could only be saved with the one
        // the search brings.
        if (clients)
            addLines({{2, 1}});
        else
            fillOrder();
        const QList<ClientModel> found{lucia(), ClientModel{.id = 32, .name = "Mario"}};
        // The hits are cut from the front of each list. Product 3 comes first because it isn't in
        // the order yet: it makes a third line instead of merging into one of the two present.
        FakeAnswer slow = FakeAnswer::json(
            status, clients ? clientsAnswer(found.mid(0, hits))
                            : SampleProducts::page(QList{product(3), product(1)}.mid(0, hits)));
        slow.delayMs = 100;
        _server.on("GET", clients ? clientsPath : productsPath, slow);
        if (clients)
            bloc()->add(SearchOrderClientEvent("1710034065"));
        else
            bloc()->add(SearchOrderProductEvent("P1"));
        // Waits until the server has seen the search, so that it is really under way when save is
        // called. Only then is the record cleared, which drops the loading state of the search.
        QTRY_COMPARE(_server.requestsTo("GET", clients ? clientsPath : productsPath).size(), 1);
        _recorder.clear();

        // The save is accepted although nothing is sent yet, and while it waits canSave answers
        // false, so a further press can't queue another one.
        QVERIFY(bloc()->save());
        QVERIFY(!bloc()->canSave());
        _recorder.settle();
        QCOMPARE(_recorder.ui(), ui);
        const QList<FakeRequest> sent = _server.requestsTo("POST", createPath);
        QCOMPARE(sent.size(), created);
        // A dropped save gives the button back; a successful one doesn't.
        QCOMPARE(bloc()->canSave(), created == 0);
        QCOMPARE(model().products.size(), lines);
        // Leaves before the body is read, because first() on an empty list is not allowed.
        if (created == 0)
            return;
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        // 31 is the id of the first sample client. In the client rows it can only have come from
        // the search answer, which shows that the save used the model as it was after the search.
        QCOMPARE(body.value("clientId").toInt(), 31);
        QCOMPARE(body.value("products").toArray().size(), lines);
    }

    // "Clear" while a search of the bar is out, and a save waits for it: the
    // order stays empty and nothing is saved.
    void clearDropsTheSearchStillOut() {
        setDocumentsShown(false);
        fillOrder();
        FakeAnswer slow = FakeAnswer::json(200, SampleProducts::page({product(3)}));
        slow.delayMs = 100;
        _server.on("GET", productsPath, slow);
        // The counter is read before the search so that the wait below is for exactly one more
        // answer, whatever was sent earlier.
        const int answered = _server.answersSent();
        bloc()->add(SearchOrderProductEvent("P3"));
        QTRY_COMPARE(_server.requestsTo("GET", productsPath).size(), 1);
        QVERIFY(bloc()->save());
        bloc()->add(ClearOrderEvent());
        // The late answer has to be out before the checks run. Checking right after the clear
        // would pass even if the answer later put its product into the order.
        QTRY_COMPARE(_server.answersSent(), answered + 1);
        _recorder.settle();
        QCOMPARE(model(), NewOrderStateModel{});
        // The waiting save is dropped along with the search, so the emptied editor can be saved
        // from again.
        QVERIFY(bloc()->canSave());
        QCOMPARE(_server.requestsTo("POST", createPath).size(), 0);
    }

    // The refusal comes before any request and without a "Loading" entry, so there is no overlay
    // to take down.
    void saveWithoutClientSendsNothing() {
        addLines({{1, 1}});
        bloc()->save();
        _recorder.settle();
        QCOMPARE(_recorder.ui(), QStringList{"Error:No Client selected"});
        QVERIFY(_server.requests().isEmpty());
    }

    // Sellers without a name are not saved.
    void unnamedSellersAreNotSent() {
        ClientModel client = lucia();
        client.seller = seller(7, "");
        NewOrderStateModel order;
        order.client = client;
        order.sellers = {seller(7, ""), seller(8, "Pedro")};
        // Called directly on a hand-made model, without events or server, since the request
        // depends only on the model passed in.
        const CreateOrderRequest request = NewOrderBloc::createRequest(order);
        // The unnamed seller is removed before the places are filled, so Pedro moves up into the
        // first one and the second stays empty.
        QCOMPARE(request.sellerId, std::optional<qint64>(8));
        QVERIFY(!request.secondSellerId);
    }

    // A pick hands over the product priced for its quantity, then starts again
    // from one unit at the product's own price: two picks of one unit carry the
    // same record and merge into one line.
    void pickResetsPriceWithQuantity() {
        ProductPick pick(product(1), breadRanges());
        QCOMPARE(pick.product().price, 1.2);
        pick.setQuantity(7);
        QCOMPARE(pick.product().price, 1.0);
        // take returns an optional event. At 7 units it carries the price of 1.0 and the discount
        // of 10 percent, and the pick is back at one unit right after the call.
        const auto first = pick.take();
        QVERIFY(first);
        QCOMPARE(first->quantity, std::optional<double>(7));
        QCOMPARE(first->product.price, 1.0);
        QCOMPARE(first->discount, 10.0);
        QCOMPARE(pick.quantity(), 1.0);
        // The reset covers the price as well as the quantity: one unit falls into the first range,
        // with a price of 1.2 and a discount of 5 percent.
        QCOMPARE(pick.product().price, 1.2);
        QCOMPARE(pick.product().discount, 5.0);

        ProductPick plain(product(2), std::nullopt);
        const auto one = plain.take();
        const auto again = plain.take();
        QVERIFY(one && again);
        // Had the first take left a changed price behind, the records would differ and the two
        // events below would make two lines instead of Leche×2.
        QCOMPARE(one->product, again->product);
        post(*one);
        post(*again);
        QCOMPARE(linesOf(model()), QStringList{"Leche×2"});
    }

    void pickOfNoUnitsAddsNothing() {
        ProductPick pick(product(2), std::nullopt);
        // A pick starts at one unit, so a single step down reaches zero. take then returns nothing
        // but still resets the pick to one unit, ready for the next product.
        pick.step(-1);
        QCOMPARE(pick.quantity(), 0.0);
        QVERIFY(!pick.take());
        QCOMPARE(pick.quantity(), 1.0);
    }

    // The page closed while the server was answering: nothing more happens.
    // Searches overlap while the user types: the answer of an earlier search
    // that arrives after the latest one's is dropped, whichever field searched.
    void overlappingSearchesShowTheLatest_data() {
        QTest::addColumn<bool>("clients");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<QStringList>("states");
        // Two searches run, yet a single loading state and a single result are expected.
        QTest::newRow("client field")
            << true << false << QStringList{"ClientLoading", "Clients(0)"};
        QTest::newRow("client pop-up")
            << true << true << QStringList{"ClientLoading", "ClientsPopup"};
        QTest::newRow("product field")
            << false << false << QStringList{"ProductLoading", "Products(3)"};
        QTest::newRow("product pop-up")
            << false << true << QStringList{"ProductLoading", "ProductsPopup"};
    }
    void overlappingSearchesShowTheLatest() {
        QFETCH(bool, clients);
        QFETCH(bool, popup);
        QFETCH(QStringList, states);
        // The first search ("slow") is answered last, with other records.
        const QList<ClientModel> early{lucia(), ClientModel{.id = 32, .name = "Mario"}};
        const QList<ProductModel> late{product(1), product(2), product(3)};
        // The handler captures locals by reference, so it must not run after this function
        // returns. Waiting for both answers further down covers that.
        _server.on("GET", clients ? clientsPath : productsPath, [&](const FakeRequest &request) {
            const bool slow = request.query.contains("query=slow");
            FakeAnswer answer = FakeAnswer::json(
                200, clients ? clientsAnswer(slow ? early : QList<ClientModel>{})
                             : SampleProducts::page(slow ? QList{product(1), product(2)} : late));
            answer.delayMs = slow ? 200 : 0;
            return answer;
        });
        const int answered = _server.answersSent();
        for (const QString text : {"slow", "fast"}) {
            if (clients && popup)
                bloc()->add(SearchOrderClientPopupEvent(text));
            else if (clients)
                bloc()->add(SearchOrderClientEvent(text));
            else if (popup)
                bloc()->add(SearchOrderProductPopupEvent(text, PaginationMetadataModel::initial()));
            else
                bloc()->add(SearchOrderProductEvent(text));
        }
        // Waits for the slow answer too. Stopping after the fast one would leave the case under
        // test, the outdated answer arriving last, unexercised.
        QTRY_COMPARE(_server.answersSent(), answered + 2);
        _recorder.settle();
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(bloc()->foundClients().clients.size(), 0);
        QCOMPARE(bloc()->foundProducts().products.size(), clients ? 0 : 3);
        // Nothing may be chosen or added by either search: the result is a list to pick from.
        QCOMPARE(model().client, ClientModel::blank());
        QVERIFY(model().products.isEmpty());
    }

    // The order is complete and the server answers the creation with success, so nothing but the
    // closing can keep the usual "Redirect" from being recorded.
    void answerAfterCloseDoesNothing() {
        setDocumentsShown(false);
        fillOrder();
        closeWhileAnswering("POST", createPath, FakeAnswer::json(200, "57"),
                            [this] { bloc()->save(); });
        QCOMPARE(_recorder.states(), QStringList{});
        QCOMPARE(_recorder.ui(), QStringList{});
    }
};

// The class is declared in a source file, so the generated moc code has to be included below it;
// without that include the Q_OBJECT parts would not link.
QTEST_MAIN(TestNewOrderBloc)
#include "tst_new_order_bloc.moc"
