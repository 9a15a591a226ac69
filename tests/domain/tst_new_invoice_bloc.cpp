/*
 * Runs the invoice bloc through its events and compares the recorded states, the messages, the
 * requests sent to the fake server and the resulting model. Lines reach the document in two ways:
 * the user adds them, or the server prepares them from orders, and much of the testing is about
 * how differently the two are treated afterwards. Added lines are merged, limited by stock and
 * priced by ranges, while lines from orders stay as stored. addLines() and convertTwoOrders() set
 * up these two starting points. The payment tests then follow the document from "Pay" to the
 * created invoice's identifier, which the next payment has to carry.
 */
#include "order_editor_fixture.h"
#include "order_editor_words.h"
#include "sample_clients.h"
#include "sample_orders.h"
#include "sample_products.h"
#include "sample_records.h"
#include "server_session.h"

#include "domain/invoices/new_invoice_bloc.h"
#include "records/account/current_user_model.h"
#include "records/templates/print_requests.h"
#include "server/vault/database_service.h"

#include <QTest>

using namespace new_invoice;
using namespace SampleOrders;

namespace {
// (product id, units) per line.
using Lines = QList<std::pair<int, double>>;

// Tests the invoice's own states first, then the payment states, and falls back to the shared
// order-editor words. A state that gets no word of its own here is named by that last step.
QString describe(const NewInvoiceBloc::StatePtr &state) {
    const BlocState *s = state.get();
    if (dynamic_cast<const InvoiceOrderLoading *>(s))
        return "OrderLoading";
    if (dynamic_cast<const InvoiceConvertingOrder *>(s))
        return "Converting";
    // The word includes the number of orders found, so that "Orders(0)" and "Orders(3)" can be
    // told apart. The pop-up's word below leaves the number out.
    if (const auto *found = dynamic_cast<const ShowSearchInvoiceOrder *>(s))
        return QStringLiteral("Orders(%1)").arg(found->result().rows.size());
    if (dynamic_cast<const ShowSearchInvoiceOrderPopup *>(s))
        return "OrdersPopup";
    // The word is empty when the state is none of the five payment types, and the search for a
    // name continues.
    if (const QString word =
            paymentWord<ShowCreatePayment, CheckingPayments, CheckPayments, Paid, DisableExit>(s);
        !word.isEmpty())
        return word;
    if (dynamic_cast<const InvoicePayments *>(s))
        return "InvoicePayments";
    if (dynamic_cast<const ShowInvoice *>(s))
        return "ShowInvoice";
    return orderEditorWord<NewInvoiceBloc>(state);
}

// One page of a client search answer with the initial pagination data. With an empty list it
// answers a search that finds nobody.
QByteArray clientsAnswer(const QList<ClientModel> &clients) {
    return SampleClients::page(clients, PaginationMetadataModel::initial());
}

// A product in ample stock with its tax.
ProductModel taxed(ProductModel product) {
    // 100 units are more than any test here asks for through this helper, so the stock limit does
    // not interfere. The stock rules have their own product in stocked().
    product.stock = 100;
    product.taxes = QList<ProductTaxModel>{
        {.taxId = 3, .tax = TaxModel{.id = 3, .value = 15, .taxOnTax = "Normal"}}};
    return product;
}

// Bread with stock control and 5 units in stock, or without stock control.
ProductModel stocked(bool controlled) {
    // Starts from the plain sample, without the tax that taxed() adds. The record's flag is
    // negative, it disables the control, so the parameter is turned round when it is stored.
    ProductModel bread = product(1);
    bread.stock = 5;
    bread.disableStockControl = !controlled;
    return bread;
}

// The invoice the server prepares from orders 21 and 22: Lucía, 4 units of
// bread (whose range for 1 to 5 units says 1.20 at 5 %) and 2 of milk, both at
// their list price as the orders stored them.
QByteArray preparedInvoice(const QList<qint64> &orderIds) {
    // Both lines keep their list price: 4 × 1.50 = 6.00 for bread and 2 × 0.90 = 1.80 for milk.
    // Bread's range would give 1.20 less 5 % instead, so a line that was priced again is easy to
    // recognise.
    const QList<OrderProductModel> lines{storedLine(taxed(product(1)), 4, 1.5, 0),
                                         storedLine(taxed(product(2)), 2, 0.9, 0)};
    QStringList numbers;
    // Makes one number per order; identifier 21 becomes "001-000021". The list of numbers is
    // therefore as long as the list of identifiers.
    for (qint64 id : orderIds)
        numbers << QStringLiteral("001-0000%1").arg(id);
    // Written with the records' own writers, which keep 5.0 a real number.
    return "{\"id\":70,\"client\":" + Json::encode(lucia()) +
           ",\"products\":" + Json::encode(lines) +
           ",\"state\":\"Active\",\"comment\":\"Mesa 4\",\"sellers\":" +
           Json::encode(QList<SellerModel>{seller(7, "Ana")}) +
           ",\"orderNumbers\":" + Json::encode(numbers) +
           ",\"pricesList\":" + Json::encode(breadRanges()) +
           ",\"orderIds\":" + Json::encode(orderIds) + "}";
}

const QString orderSearchPath = ServerSession::api("/orders/invoiceSearch");
// A single order is converted by a GET with its identifier in the path, which fixes order 21 for
// these tests. Several orders go by POST, with their identifiers in the body.
const QString fromOrderPath = ServerSession::api("/invoices/generateFromOrder/21");
const QString fromOrdersPath = ServerSession::api("/invoices/generateFromOrders");
const QString createPath = ServerSession::api("/invoices/create");
} // namespace

// The new-invoice state holder against the fake server: lines with their stock
// limit, breakdown and ranges, orders made into the invoice, sellers, "Pay" and
// the payments with the state order the payment dialog follows, and printing.
class TestNewInvoiceBloc : public QObject, private OrderEditorFixture<NewInvoiceBloc> {
    Q_OBJECT
public:
    TestNewInvoiceBloc()
        : OrderEditorFixture(describe) {}

private:
    // Adds the lines without a discount and without ranges, so they keep the sample price. The
    // recorder is cleared at the end, and a test sees only the states of what it does next. An
    // empty list adds nothing.
    void addLines(const Lines &lines, bool withTaxes = true) {
        for (const auto &[id, quantity] : lines) {
            // Without taxes the sample product is used as it is, which is what the refusal of
            // untaxed lines needs.
            const ProductModel p = withTaxes ? taxed(product(id)) : product(id);
            bloc()->add(AddInvoiceProductEvent(p, quantity, 0));
        }
        _recorder.settle();
        _recorder.clear();
    }
    // The invoice prepared from orders 21 and 22, as the state holder shows it.
    void convertTwoOrders() {
        // Leaves the recorder uncleared, because conversionReplacesTheDocument compares the very
        // states of this step. A test that looks at later states or messages has to clear it
        // first.
        _server.on("POST", fromOrdersPath, FakeAnswer::json(200, preparedInvoice({21, 22})));
        bloc()->add(AddInvoiceOrdersEvent(GenerateFromOrdersRequest{{21, 22}}));
        _recorder.settle();
    }

private Q_SLOTS:
    // When this fails, Qt Test skips the test functions, so a fixture that does not start gives
    // one failure.
    void initTestCase() { QVERIFY(startCase()); }
    void cleanupTestCase() { endCase(); }
    // Runs before every test function and before every data row, so each row starts with a fresh
    // fixture state.
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void preparedInvoiceDecodes() {
        // Decodes the sample without the holder. When the sample no longer fits the model, the
        // decoder's own message appears here, whereas a conversion test would show only a general
        // error.
        QString error;
        QVERIFY2(Json::decode<NewInvoiceStateModel>(preparedInvoice({21}), &error),
                 qPrintable(error));
    }

    void startsAsAnEmptyInvoice() {
        QCOMPARE(model(), NewInvoiceStateModel{});
        QCOMPARE(model().client, ClientModel::blank());
        QCOMPARE(model().state, QString());
        QVERIFY(model().orderIds.isEmpty());
        // An empty invoice can be saved as far as canSave() is concerned. The missing lines are
        // noticed by save(), which then reports them.
        QVERIFY(bloc()->canSave());
    }

    // Bread has 5 units in stock. Each row starts with one line of `start`
    // units and adds `change`.
    void linesMergeWithinTheStock_data() {
        QTest::addColumn<bool>("controlled");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("change");
        QTest::addColumn<QStringList>("lines");
        // The stock is compared with the quantity before the change. At 3 of 5 units there is
        // room, so one more is taken.
        QTest::newRow("below the stock grows") << true << 3.0 << 1.0 << QStringList{"Pan×4"};
        QTest::newRow("at the stock takes no more") << true << 5.0 << 1.0 << QStringList{"Pan×5"};
        // The starting line of 7 units is already above the stock of 5, so the first add of a
        // product is not cut to what is in stock. Only the further rise is refused.
        QTest::newRow("over the stock takes no more") << true << 7.0 << 2.0 << QStringList{"Pan×7"};
        // 4 is still below 5, so the change of 3 is taken whole and the line ends at 7. It is
        // neither cut to 5 nor refused.
        QTest::newRow("from below past the stock in full")
            << true << 4.0 << 3.0 << QStringList{"Pan×7"};
        // The limit concerns rises only: from 5 units a change of -1 gives 4, and one of -5
        // removes the line.
        QTest::newRow("at the stock may fall") << true << 5.0 << -1.0 << QStringList{"Pan×4"};
        QTest::newRow("at the stock falls away") << true << 5.0 << -5.0 << QStringList{};
        // With the control disabled the stock of 5 is not looked at, and the line rises to 6.
        QTest::newRow("without stock control") << false << 5.0 << 1.0 << QStringList{"Pan×6"};
    }
    void linesMergeWithinTheStock() {
        QFETCH(bool, controlled);
        QFETCH(double, start);
        QFETCH(double, change);
        QFETCH(QStringList, lines);
        post(AddInvoiceProductEvent(stocked(controlled), start, 0));
        // Removes the states of the first line, so that the comparison below covers the change
        // alone.
        _recorder.clear();
        post(AddInvoiceProductEvent(stocked(controlled), change, 0));
        QCOMPARE(linesOf(model()), lines);
        // The two states come in every row, also when the change was refused and the line is as
        // before.
        QCOMPARE(_recorder.states(), (QStringList{"LineChanged", "Plain"}));
        // Stock is judged by the product record in the event; nothing is asked of the server.
        QVERIFY(_server.requests().isEmpty());
    }

    void sameProductAddsUpAnotherPriceMakesALine() {
        addLines({{1, 2}, {2, 1}});
        // Same product at the same price: the unit joins the existing line, 2 + 1 = 3.
        post(AddInvoiceProductEvent(taxed(product(1)), 1, 0));
        QCOMPARE(linesOf(model()), (QStringList{"Pan×3", "Leche×1"}));
        ProductModel dearer = taxed(product(1));
        // The identifier is still 1, but the price is 2 instead of 1.50, so the product gets a
        // line of its own at the end.
        dearer.price = 2;
        // An event without a quantity adds one unit.
        post(AddInvoiceProductEvent(dearer, std::nullopt, 0));
        QCOMPARE(linesOf(model()), (QStringList{"Pan×3", "Leche×1", "Pan×1"}));
    }

    void breakdownLeavesSingleUnitsFirst_data() {
        // A breakdown splits a line into single units. 3 units give three lines of 1, and 2.5
        // units give two lines of 1 and one of 0.5.
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("whole") << 3.0 << QStringList{"Pan×1", "Pan×1", "Pan×1", "Leche×1"};
        // The remainder keeps a line of its own: no quantity is lost.
        QTest::newRow("fractional") << 2.5 << QStringList{"Pan×1", "Pan×1", "Pan×0.5", "Leche×1"};
    }
    void breakdownLeavesSingleUnitsFirst() {
        QFETCH(double, quantity);
        QFETCH(QStringList, lines);
        // Bread is added after milk, so it is the last line. The expected lists have the single
        // units in front of the milk, which shows that they are moved to the top and not left in
        // place.
        addLines({{2, 1}, {1, quantity}});
        const OrderProductModel bread = model().products.last();
        // The last argument asks for the breakdown. The one before it would be the price ranges
        // and is left empty, so the prices are not touched.
        post(AddInvoiceProductEvent(bread.product, bread.quantity, bread.discount, std::nullopt,
                                    true));
        QCOMPARE(linesOf(model()), lines);
    }

    // Bread's copy is in the vault; its ranges price 1 to 5 units at 1.20
    // less 5 % and 6 to 10 at 1.00 less 10 %.
    void rangesRepriceConsistently_data() {
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discount");
        // 5 is the last quantity of the first range and 6 the first of the second, so these rows
        // check the border between them. 11 lies beyond both ranges.
        QTest::newRow("first range") << 5.0 << 1.2 << 5.0;
        QTest::newRow("second range") << 6.0 << 1.0 << 10.0;
        QTest::newRow("outside every range: the copy") << 11.0 << 1.5 << 0.0;
    }
    void rangesRepriceConsistently() {
        QFETCH(double, units);
        QFETCH(double, price);
        QFETCH(double, discount);
        // The vault needs its copy of bread before the event, because a quantity outside the
        // ranges takes its price of 1.50 from there, without a discount.
        DatabaseService().setProductsInPricesList({product(1)});
        post(AddInvoiceProductEvent(product(1), units, 0, breadRanges()));
        const OrderProductModel bread = model().products.first();
        QCOMPARE(bread.price, price);
        // The price is written to the product inside the line as well as to the line, so the two
        // cannot disagree.
        QCOMPARE(bread.product.price, price);
        // What is shown and what is sent agree, and so does the total.
        QCOMPARE(bread.discount, discount);
        QCOMPARE(bread.discountPercent, discount);
        // The totals follow from the price just chosen: 5 × 1.20 × 0.95 = 5.70, 6 × 1.00 × 0.9 =
        // 5.40 and 11 × 1.50 = 16.50.
        QCOMPARE(bread.total, units * price * (1 - discount / 100));
    }

    void conversionReplacesTheDocument_data() {
        // Both ways of converting, by GET for one order and by POST for several, have to give the
        // same kind of document.
        QTest::addColumn<bool>("several");
        QTest::newRow("one order") << false;
        QTest::newRow("several orders") << true;
    }
    void conversionReplacesTheDocument() {
        QFETCH(bool, several);
        // A line, a seller and a product in the vault that do not belong to the orders. Each of
        // them has to be gone after the conversion.
        addLines({{3, 1}});
        bloc()->add(AddInvoiceSellerEvent(seller(9, "Rosa")));
        _recorder.settle();
        _recorder.clear();
        DatabaseService().setProductsInPricesList({product(3)});
        const QList<qint64> ids = several ? QList<qint64>{21, 22} : QList<qint64>{21};
        if (several) {
            convertTwoOrders();
            // Compares the whole body: the request names the orders and nothing else, and the
            // server works out the document.
            QCOMPARE(_server.requestsTo("POST", fromOrdersPath).first().body,
                     QByteArray(R"({"ordersList":[21,22]})"));
        } else {
            _server.on("GET", fromOrderPath, FakeAnswer::json(200, preparedInvoice(ids)));
            bloc()->add(AddInvoiceOrderEvent(21));
            _recorder.settle();
            QCOMPARE(_server.requestsTo("GET", fromOrderPath).size(), 1);
        }
        // The helper does not clear the recorder, so the states of either way can be compared
        // here.
        QCOMPARE(_recorder.states(), (QStringList{"Converting", "Plain"}));
        QCOMPARE(model().client, lucia());
        QCOMPARE(model().sellers, QList<SellerModel>{seller(7, "Ana")});
        QCOMPARE(model().orderIds, ids);
        // Each order contributes one number, so the two lists have the same length.
        QCOMPARE(model().orderNumbers.size(), ids.size());
        QCOMPARE(model().id, std::optional<qint64>(70));
        QCOMPARE(linesOf(model()), (QStringList{"Pan×4", "Leche×2"}));
        // The vault keeps the copies the ranges name, for the lines changed
        // later; the orders' lines keep the price they were ordered at, which
        // is what the server bills, though bread's range now holds 1.20 less 5 %.
        QCOMPARE(DatabaseService().getProductsInPricesList(),
                 QList<ProductModel>{taxed(product(1))});
        const OrderProductModel bread = model().products.first();
        QCOMPARE(bread.price, 1.5);
        QCOMPARE(bread.discount, 0.0);
        QCOMPARE(bread.discountPercent, 0.0);
        // 4 units at the stored 1.50 make 6.00. At the range's 1.20 less 5 % it would have been
        // 4.56.
        QCOMPARE(bread.total, 6.0);
        QCOMPARE(model().products.last().total, 1.8);
    }

    // A conversion that brings no invoice (refused, failed, or an answer that
    // does not read as one) leaves the document as it was and says why.
    void conversionFailureKeepsTheDocument_data() {
        // Selects the request that gets the bad answer, so failures are covered for one order and
        // for several.
        QTest::addColumn<bool>("several");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("error");
        const QString failed = "Error preparing the invoice from the orders";
        // An error status without a reason in words gives the general message. So do the next
        // rows, where the status is 200 but the body cannot be used.
        QTest::newRow("server error") << true << FakeAnswer::json(500, "{}") << failed;
        QTest::newRow("cut JSON") << false << FakeAnswer::json(200, R"({"client":{"id":)")
                                  << failed;
        // This is valid JSON of the wrong shape, a list where an object is expected. The row after
        // it has the right outer shape but a text in place of the lines.
        QTest::newRow("not an invoice") << true << FakeAnswer::json(200, "[1,2]") << failed;
        QTest::newRow("lines not a list")
            << false << FakeAnswer::json(200, R"({"products":"Pan","orderIds":[21]})") << failed;
        // A refusal with a plain text brings its own reason, which the user sees instead of the
        // general message.
        QTest::newRow("refused, with the reason")
            << false << FakeAnswer::text(422, "Order 001-000021 can no longer be invoiced.")
            << "Order 001-000021 can no longer be invoiced.";
        QTest::newRow("refused, several")
            << true << FakeAnswer::text(422, "The orders belong to different clients.")
            << "The orders belong to different clients.";
    }
    void conversionFailureKeepsTheDocument() {
        QFETCH(bool, several);
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, error);
        // A line the user added gives the failed conversion something it could destroy.
        addLines({{3, 1}});
        const NewInvoiceStateModel before = model();
        if (several) {
            _server.on("POST", fromOrdersPath, answer);
            bloc()->add(AddInvoiceOrdersEvent(GenerateFromOrdersRequest{{21, 22}}));
        } else {
            _server.on("GET", fromOrderPath, answer);
            bloc()->add(AddInvoiceOrderEvent(21));
        }
        _recorder.settle();
        // The states do not show the failure, they are those of a conversion that worked. The
        // message and the model have to be checked for it.
        QCOMPARE(_recorder.states(), (QStringList{"Converting", "Plain"}));
        QCOMPARE(_recorder.ui(), QStringList{"Error:" + error});
        QCOMPARE(model(), before);
    }

    // The orders' lines are billed as the orders stored them, which is all the
    // server takes: no change of quantity, discount or breakdown takes them
    // (each says why), the same product added is a line of its own, and a
    // change elsewhere prices only the lines added. A draft keeps which lines
    // they are; after Clear the lines are the user's again.
    void ordersLinesStayAsStored() {
        convertTwoOrders();
        // Drops the states and messages of the conversion, so the refusals below are the only
        // messages in the list.
        _recorder.clear();
        const NewInvoiceStateModel converted = model();
        // Lines are addressed by an identifier and not by their position, so this one keeps naming
        // the order's bread as long as the line exists.
        const LineId bread = model().products.idAt(0);
        QVERIFY(bloc()->isStoredLine(bread));
        QVERIFY(bloc()->isStoredLine(model().products.idAt(1)));
        // Four attempts: raise the quantity, remove the line by setting zero, give a discount and
        // break the line down. Each is refused, which is why the same message is expected four
        // times.
        bloc()->add(order_editor::SetLineQuantityEvent(bread, 5));
        bloc()->add(order_editor::SetLineQuantityEvent(bread, 0));
        bloc()->add(order_editor::SetLineDiscountEvent(bread, 10));
        bloc()->add(order_editor::BreakDownLineEvent(bread, 4));
        _recorder.settle();
        QCOMPARE(model(), converted);
        const QString refusal = "Error:" + converted.products.first().product.name +
                                " is billed as the order stored it: its line cannot be changed.";
        QCOMPARE(_recorder.ui(), (QStringList{refusal, refusal, refusal, refusal}));

        // The very product record of the order's line; bread's range (1 to 5
        // units: 1.20 less 5 %) prices the new line alone.
        bloc()->add(
            AddInvoiceProductEvent(converted.products.first().product, 1, 0, converted.pricesList));
        _recorder.settle();
        QCOMPARE(linesOf(model()), (QStringList{"Pan×4", "Leche×2", "Pan×1"}));
        // The order's bread did not take the new unit, although product and price are the same: it
        // still has 4 units at 1.50.
        QCOMPARE(model().products.first(), converted.products.first());
        QCOMPARE(model().products.last().price, 1.2);
        QCOMPARE(model().products.last().discountPercent, 5.0);
        const LineId added = model().products.idAt(2);
        QVERIFY(!bloc()->isStoredLine(added));
        // A line added by the user can be changed beside the stored ones. Its quantity is set to
        // 3, and the breakdown then turns it into three single units at the top.
        bloc()->add(order_editor::SetLineQuantityEvent(added, 3));
        bloc()->add(order_editor::BreakDownLineEvent(added, 3));
        _recorder.settle();
        QCOMPARE(linesOf(model()), (QStringList{"Pan×1", "Pan×1", "Pan×1", "Pan×4", "Leche×2"}));
        QCOMPARE(model().products.at(3), converted.products.first());
        // The draft notes the stored lines by position. With three single units in front, the
        // order's lines are now at 3 and 4, counted from zero.
        QCOMPARE(bloc()->draftSources().storedLines, (QList<qint64>{3, 4}));

        // A draft of it, restored, keeps the same lines as stored.
        const DraftSources sources = bloc()->draftSources();
        const LineList lines = model().products;
        bloc()->add(ClearInvoiceEvent());
        _recorder.settle();
        order_editor::RestoreDraftEvent draft;
        draft.client = lucia();
        draft.lines = lines;
        draft.sources = sources;
        bloc()->add(draft);
        _recorder.settle();
        QCOMPARE(linesOf(model()), (QStringList{"Pan×1", "Pan×1", "Pan×1", "Pan×4", "Leche×2"}));
        // The restored lines keep their split: the single units are the user's, the last two are
        // the orders'.
        QVERIFY(!bloc()->isStoredLine(model().products.idAt(0)));
        QVERIFY(bloc()->isStoredLine(model().products.idAt(3)));
        QVERIFY(bloc()->isStoredLine(model().products.idAt(4)));

        bloc()->add(ClearInvoiceEvent());
        _recorder.settle();
        // The same product and quantity as the order's line, but added after Clear. It is not
        // marked as stored, and the change to 2 units goes through.
        addLines({{1, 4}});
        QVERIFY(!bloc()->isStoredLine(model().products.idAt(0)));
        bloc()->add(order_editor::SetLineQuantityEvent(model().products.idAt(0), 2));
        _recorder.settle();
        QCOMPARE(linesOf(model()), QStringList{"Pan×2"});
    }

    // After a conversion, a local change keeps the links to the orders and the
    // ranges, so the orders are closed by this invoice; only Clear drops them.
    void localChangeKeepsTheOrders_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("client") << "client";
        QTest::newRow("line") << "line";
        QTest::newRow("seller added") << "seller added";
        QTest::newRow("seller removed") << "seller removed";
    }
    void localChangeKeepsTheOrders() {
        QFETCH(QString, change);
        convertTwoOrders();
        const NewInvoiceStateModel prepared = model();
        // Guards the rows below, one of which reads the first product: on an empty list that would
        // be invalid.
        QCOMPARE(prepared.products.size(), 2);
        // The client, line and seller changes all start from the same converted invoice. In the
        // "line" case the product of the first line is added again.
        if (change == "client")
            bloc()->add(AddInvoiceClientEvent(ClientModel{.id = 32, .name = "Mario"}));
        else if (change == "line")
            bloc()->add(AddInvoiceProductEvent(model().products.first().product, 1, 0));
        else if (change == "seller added")
            bloc()->add(AddInvoiceSellerEvent(seller(8, "Pedro")));
        else
            bloc()->add(RemoveInvoiceSellerEvent(seller(7, "Ana")));
        _recorder.settle();
        // Makes sure that the change took effect. If the event had done nothing, the comparisons
        // below would hold without proving anything.
        QVERIFY(model() != prepared);
        QCOMPARE(model().id, prepared.id);
        QCOMPARE(model().orderIds, prepared.orderIds);
        QCOMPARE(model().orderNumbers, prepared.orderNumbers);
        QCOMPARE(model().state, prepared.state);
        QCOMPARE(model().comment, prepared.comment);
        QCOMPARE(model().pricesList, prepared.pricesList);

        bloc()->add(ClearInvoiceEvent());
        _recorder.settle();
        // Clear drops the links as well, so the next invoice is not tied to these orders.
        QCOMPARE(model(), NewInvoiceStateModel{});
    }

    // The kept rows still price a line added after a local change: bread
    // added beside the orders' bread is a line of its own, priced by its units
    // (the orders' line stays as it was stored).
    void keptRangesStillPrice() {
        convertTwoOrders();
        bloc()->add(AddInvoiceSellerEvent(seller(8, "Pedro")));
        _recorder.settle();
        const OrderProductModel ordered = model().products.first();
        // The ranges are taken from the model after the seller was added. If that change had lost
        // them, the new line could not get the range's price.
        post(AddInvoiceProductEvent(ordered.product, 2, 5, model().pricesList));
        QCOMPARE(model().products.first(), ordered);
        OrderProductModel bread = model().products.last();
        QCOMPARE(bread.quantity, 2.0);
        QCOMPARE(bread.price, 1.2);
        QCOMPARE(bread.discountPercent, 5.0);
        // This event names only a line and a quantity. The range for 6 units is found all the
        // same, because the holder uses the ranges in its model: the price goes from 1.20 less 5 %
        // to 1.00 less 10 %.
        post(order_editor::SetLineQuantityEvent(model().products.idAt(2), 6));
        QCOMPARE(model().products.first(), ordered);
        bread = model().products.last();
        QCOMPARE(bread.quantity, 6.0);
        QCOMPARE(bread.price, 1.0);
        QCOMPARE(bread.discountPercent, 10.0);
    }

    void orderSearchConvertsOneOrOpensThePopUp_data() {
        // The number of orders the search finds. One is converted at once, while none or several
        // are shown for a choice.
        QTest::addColumn<int>("found");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("one hit converts")
            << 1 << QStringList{"OrderLoading", "Converting", "Plain"};
        QTest::newRow("none") << 0 << QStringList{"OrderLoading", "Orders(0)"};
        QTest::newRow("several") << 3 << QStringList{"OrderLoading", "Orders(3)"};
    }
    void orderSearchConvertsOneOrOpensThePopUp() {
        QFETCH(int, found);
        QFETCH(QStringList, states);
        _server.on("GET", orderSearchPath,
                   FakeAnswer::json(200, SampleOrders::page(rows().mid(0, found),
                                                            PaginationMetadataModel::initial())));
        // Only the row with one hit asks for this answer. It depends on the first sample order
        // having the identifier 21.
        _server.on("GET", fromOrderPath, FakeAnswer::json(200, preparedInvoice({21})));
        bloc()->add(SearchInvoiceOrderEvent("1710034065"));
        _recorder.settle();
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(_server.requestsTo("GET", orderSearchPath).first().query,
                 QStringLiteral("page=1&query=1710034065&warehouseFilter=false"
                                "&completeProductsList=false&isInvoice=false"));
        // A converted order is not kept as a search result, so after one hit the list is empty.
        QCOMPARE(bloc()->foundSources().rows.size(), found == 1 ? 0 : found);
    }

    void searchesAskForTheInvoice() {
        // The answers hold no hits, so no search adds a client or a line. This test is about the
        // requests alone.
        _server.on("GET", clientsPath, FakeAnswer::json(200, clientsAnswer({})));
        _server.on("GET", productsPath, FakeAnswer::json(200, SampleProducts::page({})));
        bloc()->add(SearchInvoiceClientEvent("17", true));
        bloc()->add(SearchInvoiceProductEvent("P1"));
        bloc()->add(SearchInvoiceProductPopupEvent("P", PaginationMetadataModel::initial()));
        _recorder.settle();
        // The flag given with the client search appears as completeProductsList=true. isInvoice
        // stays false for clients, unlike in the product searches below.
        QCOMPARE(_server.requestsTo("GET", clientsPath).first().query,
                 QStringLiteral("page=1&query=17&warehouseFilter=false"
                                "&completeProductsList=true&isInvoice=false"));
        const QList<FakeRequest> products = _server.requestsTo("GET", productsPath);
        // The search by code and the search in the pop-up use the same path and have to send the
        // same filters: the warehouse's products, for an invoice, without a minimum stock.
        // "query=P" fits both texts, "P1" and "P".
        QCOMPARE(products.size(), 2);
        for (const FakeRequest &request : products)
            QVERIFY2(request.query.contains("query=P") && !request.query.contains("minStock") &&
                         request.query.contains("warehouseFilter=true") &&
                         request.query.endsWith("isInvoice=true"),
                     qPrintable(request.query));
        // The text searched for is kept in the model, even though no client was found.
        QCOMPARE(model().searchClientRuc, std::optional<QString>("17"));
    }

    void sellersAtMostTwoTheSameMayStandTwice() {
        // Rosa comes third and is not taken. Ana twice fills both places, as equal sellers are not
        // merged.
        for (const SellerModel &s : {seller(7, "Ana"), seller(7, "Ana"), seller(9, "Rosa")})
            bloc()->add(AddInvoiceSellerEvent(s));
        _recorder.settle();
        QCOMPARE(model().sellers, (QList<SellerModel>{seller(7, "Ana"), seller(7, "Ana")}));
        QVERIFY(!bloc()->acceptsSeller());
        // One entry goes for each removal, so the second Ana remains.
        bloc()->add(RemoveInvoiceSellerEvent(seller(7, "Ana")));
        _recorder.settle();
        QCOMPARE(model().sellers, QList<SellerModel>{seller(7, "Ana")});
        // Only the first pair of states is compared; it belongs to the first seller added.
        QCOMPARE(_recorder.states().mid(0, 2), (QStringList{"SellersChanged", "Plain"}));
    }

    // "Pay" opens the payment dialog once, and only for taxed lines.
    void payChecksTheLines_data() {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<bool>("withTaxes");
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QStringList>("states");
        // The lines are checked first for being there and then for their taxes. No row chooses a
        // client, so "Pay" opens the dialog for an invoice whose client is still blank.
        QTest::newRow("no lines") << Lines{} << true << QStringList{"Error:Please select a product"}
                                  << QStringList{};
        QTest::newRow("untaxed") << Lines{{1, 1}} << false
                                 << QStringList{"Error:Some products have no taxes"}
                                 << QStringList{};
        QTest::newRow("taxed") << Lines{{1, 1}} << true << QStringList{}
                               << QStringList{"ShowCreatePayment", "Plain"};
    }
    void payChecksTheLines() {
        QFETCH(Lines, lines);
        QFETCH(bool, withTaxes);
        QFETCH(QStringList, ui);
        QFETCH(QStringList, states);
        addLines(lines, withTaxes);
        bloc()->save();
        bloc()->save(); // a double click
        _recorder.settle();
        // A refused save() may report its message for each of the two calls, so only the first is
        // compared. For the taxed row the list of states shows that the dialog opened once.
        QCOMPARE(_recorder.ui().mid(0, 1), ui);
        QCOMPARE(_recorder.states(), states);
        // The checks are made on the document at hand, and opening the dialog sends nothing yet.
        QVERIFY(_server.requests().isEmpty());
    }

    // "Pay" pressed while a product code is being searched waits for the
    // search: the dialog opens once, on the invoice with the product's line.
    void payWaitsForTheProductSearch() {
        FakeAnswer slow = FakeAnswer::json(200, SampleProducts::page({taxed(product(1))}));
        // The delay holds the search open while "Pay" is pressed.
        slow.delayMs = 100;
        _server.on("GET", productsPath, slow);
        bloc()->add(order_editor::SearchOrderProductEvent("P1"));
        // "Pay" must come after the search has begun. Waiting for the request at the server makes
        // that certain, whatever the speed of the machine.
        QTRY_COMPARE(_server.requestsTo("GET", productsPath).size(), 1);
        _recorder.clear();
        // The press is accepted although there is no line yet. Judged at once, the invoice would
        // be refused for having no products.
        QVERIFY(bloc()->save());
        bloc()->save(); // a double click
        _recorder.settle();
        QCOMPARE(_recorder.ui(), QStringList{});
        // The line comes first and the dialog after it. The second press adds no further
        // "ShowCreatePayment".
        QCOMPARE(_recorder.states(),
                 (QStringList{"LineChanged", "Plain", "ShowCreatePayment", "Plain"}));
        QCOMPARE(model().products.size(), 1);
        QVERIFY(bloc()->canSave());
    }

    // The payment dialog reacts to CheckPayments and Paid by reading the
    // created invoice's identifier: it is there by then, in the state and in
    // the holder's model. A second payment names the invoice.
    void paymentStateOrder() {
        addLines({{1, 2}});
        // The first number, 88, is the identifier of the created invoice, which the model and the
        // watcher are expected to show.
        _server.on("POST", createPath, FakeAnswer::json(200, paymentAnswer(88, 501)));
        QList<std::optional<qint64>> seen;
        QObject dialog;
        watchCreatedIds<CheckPayments, Paid>(&dialog, seen);
        bloc()->add(CreateInvoiceEvent(CreateInvoiceRequest{.clientId = 0, .total = 3.45}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"CheckingPayments", "CheckPayments", "Paid",
                                                  "DisableExit", "Plain"}));
        // A count and a value: four times 88. Each of the two states is read twice, once from the
        // state and once from the model.
        QCOMPARE(seen, (QList<std::optional<qint64>>(4, 88)));
        QCOMPARE(model().invoiceHeaderId, std::optional<qint64>(88));
        QCOMPARE(_recorder.ui(), QStringList{});

        // The next payment, as the payment views build it, names the invoice.
        _recorder.clear();
        // Uses the identifier the first payment left in the model. Without it the server would be
        // asked for another invoice instead of a payment on this one.
        bloc()->add(CreateInvoiceEvent(
            CreateInvoiceRequest{.total = 3.45, .invoiceHeaderId = model().invoiceHeaderId}));
        _recorder.settle();
        const QList<FakeRequest> sent = _server.requestsTo("POST", createPath);
        QCOMPARE(sent.size(), 2);
        // The first payment sends null, as there is no invoice yet; the second sends 88.
        QVERIFY(sent.first().body.contains(R"("invoiceHeaderId":null)"));
        QVERIFY(sent.last().body.contains(R"("invoiceHeaderId":88)"));
        QCOMPARE(_recorder.states(), (QStringList{"CheckingPayments", "CheckPayments", "Paid",
                                                  "DisableExit", "Plain"}));
    }

    // A refused payment says the server's reason as it was written; a failure
    // without one says the invoice was not created.
    void paymentFailureKeepsTheInvoice_data() {
        // The answers go from failures without a usable reason to refusals whose text must reach
        // the user unchanged.
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("error");
        const QString failed = "Error creating the invoice";
        QTest::newRow("server error") << FakeAnswer::json(500, "{}") << failed;
        // The connection is closed without a response, so there is no status and no text to read a
        // reason from.
        QTest::newRow("no answer") << FakeAnswer::closeConnection() << failed;
        // A body of blanks and a line break counts as no reason, so the user gets the general
        // message and not an empty one.
        QTest::newRow("refused without a reason") << FakeAnswer::text(422, "  \n") << failed;
        // The reason contains numbers and a percent sign, and both have to arrive as they were
        // written.
        QTest::newRow("refused, the order's line changed")
            << FakeAnswer::text(422, "Order 001-000021 keeps 2 of product 1 at 1.5 less 0 %; an "
                                     "invoice made from it bills that line as it is.")
            << "Order 001-000021 keeps 2 of product 1 at 1.5 less 0 %; an invoice made from it "
               "bills that line as it is.";
        QTest::newRow("cash box closed")
            << FakeAnswer::text(409, "The cash box of ana is closed: it takes no more cash.")
            << "The cash box of ana is closed: it takes no more cash.";
        // The message must contain the tags and the entity as characters: they are neither
        // interpreted nor escaped.
        QTest::newRow("markup is text")
            << FakeAnswer::text(422, "<b>No</b> &amp; never") << "<b>No</b> &amp; never";
        // The text looks like a translation key, yet it is the server's reason and is shown as it
        // stands.
        QTest::newRow("a key is not translated")
            << FakeAnswer::text(403, "create_invoice_error") << "create_invoice_error";
    }
    void paymentFailureKeepsTheInvoice() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, error);
        addLines({{1, 2}});
        const NewInvoiceStateModel before = model();
        _server.on("POST", createPath, answer);
        bloc()->add(CreateInvoiceEvent(CreateInvoiceRequest{.total = 3.45}));
        _recorder.settle();
        // "CheckPayments" and "Paid" do not appear, so a dialog that waits for them does not take
        // the payment as made.
        QCOMPARE(_recorder.states(), (QStringList{"CheckingPayments", "Plain"}));
        // No overlay was opened for a payment, so none is closed.
        QCOMPARE(_recorder.ui(), QStringList{"Error:" + error});
        QCOMPARE(model(), before);
        // The holder accepts a new attempt after the failure.
        QVERIFY(bloc()->canSave());
    }

    // A second payment sent before the first is answered would create a second
    // invoice: it is not sent.
    void overlappingPaymentsSendOne() {
        addLines({{1, 2}});
        // The shared check sends through the first function and reads through the second whether a
        // payment is still on its way.
        checkOnePaymentAtATime(
            createPath, paymentAnswer(88, 501),
            [this] { bloc()->add(CreateInvoiceEvent(CreateInvoiceRequest{.total = 3.45})); },
            [this] { return bloc()->isCreating(); });
    }

    // The payment views mark their own reading of the payment state.
    void paymentViewsMarkTheirChecks() { checkPaymentMarks(); }

    void paymentsShowTheHistory() {
        bloc()->add(InvoicePaymentsEvent());
        _recorder.settle();
        // The history is announced by a state of its own, followed at once by "Plain".
        QCOMPARE(_recorder.states(), (QStringList{"InvoicePayments", "Plain"}));
    }

    void printShowsTheInvoice_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("ui");
        // After a successful print the overlay is not hidden by the holder, so "Loading" is the
        // only message. A failure hides it before the error is shown.
        QTest::newRow("printed") << 200 << QStringList{"ShowInvoice", "Plain"}
                                 << QStringList{"Loading"};
        QTest::newRow("failed") << 500 << QStringList{"Plain"}
                                << QStringList{"Loading", "Hide",
                                               "Error:Error generating the invoice"};
    }
    void printShowsTheInvoice() {
        QFETCH(int, status);
        QFETCH(QStringList, states);
        QFETCH(QStringList, ui);
        printDocument(status,
                      [this] { bloc()->add(GenerateInvoiceEvent(PrintRequests::forInvoice(88))); });
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(_recorder.ui(), ui);
        // The print path is shared with other documents; "IN" in the body marks this one as an
        // invoice.
        QVERIFY(_server.requestsTo("POST", printPath).first().body.contains(R"("type":"IN")"));
        if (status == 200) {
            QCOMPARE(model().pdfFile, std::optional(QByteArray("%PDF-1.4\n")));
            QCOMPARE(model().fileName, std::optional<QString>("Invoice_001-002_7-3-2026"));
            // The number in the file name, 001-002, is also the invoice number of the signed-in
            // user. This comparison ties the two together, so changed sample data would show here.
            QCOMPARE(locator.get<AuthBloc>()->userData().get().user.invoiceNumber,
                     QStringLiteral("001-002"));
        } else {
            // Without a printed document there must be no file in the model.
            QVERIFY(!model().pdfFile);
        }
    }

    void answerAfterCloseDoesNothing() {
        addLines({{1, 2}});
        // The answer reports a created invoice, which would normally lead to "CheckPayments" and
        // "Paid". Once the holder is closed it must cause neither a state nor a message.
        closeWhileAnswering(
            "POST", createPath, FakeAnswer::json(200, paymentAnswer(88, 501)),
            [this] { bloc()->add(CreateInvoiceEvent(CreateInvoiceRequest{.total = 3.45})); });
        QCOMPARE(_recorder.states(), QStringList{});
        QCOMPARE(_recorder.ui(), QStringList{});
    }
};

// Supplies main() for this test class. The generated file is included below it, because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestNewInvoiceBloc)
#include "tst_new_invoice_bloc.moc"
