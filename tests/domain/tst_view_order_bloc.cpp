/*
 * Drives the order view's bloc against a fake server and checks what a fetch and a print leave in
 * its model, in the recorded states and in the requests sent. The shared holder gives access to
 * the bloc and the recorder; this class supplies the path, the fetch event and a label for a
 * loaded model. Tests of a loaded order fetch first, then print or read the model, with language
 * and clock fixed for the whole run.
 */
#include "document_view_holder.h"

#include "domain/account/auth_bloc.h"
#include "domain/orders/view_order_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "server/vault/database_service.h"

#include <QTest>

using Holder = DocumentViewHolder<ViewOrderBloc>;

// The order view's state holder: the fetch and its outcomes, the order kept as
// it was stored, and the printed document.
class TestViewOrderBloc : public QObject {
    Q_OBJECT
private:
    // Must stay above _holder, whose constructor takes it: members are built in the order they are
    // declared.
    FakeServer _server;
    Holder _holder{_server, "/orders/order/",
                   [](ViewOrderBloc *bloc, qint64 id) {
                       bloc->add(view_order::FetchOrder(SearchOrderRequest{id}));
                   },
                   [](const ViewOrderStateModel &m) { return "Order:" + m.numberOrder; }};

    ViewOrderBloc *bloc() { return _holder.bloc(); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        // The date ends up in the printed file's name, as 5-3-2024.
        Clock::setSource([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void init() { _holder.init(); }
    void cleanup() { _holder.cleanup(); }

    void startsEmpty() {
        QCOMPARE(bloc()->model(), ViewOrderStateModel::empty());
        QCOMPARE(bloc()->model().client.id, 0);
        QVERIFY(!bloc()->canSave());
        QVERIFY(!bloc()->acceptsSeller());
        QVERIFY(bloc()->documentPayments().isEmpty());
    }

    void fetchOutcomes_data() {
        Holder::addFetchOutcomes(SampleAnswers::editOrder(), "Order:001-001-57");
    }
    void fetchOutcomes() { _holder.checkFetchOutcome(57); }

    // The lines keep the prices and discounts they were sold at, whatever
    // today's ranges say, and the editors' product copies stay as they were.
    void storedOrderIsShownAsStored() {
        // Product 99 at 4.2 is put in the stored list before the fetch, so the last check can tell
        // whether loading the order changed that list.
        ProductModel kept = SampleAnswers::decoded<ProductModel>(SampleAnswers::product());
        kept.id = 99;
        kept.price = 4.2;
        DatabaseService().setProductsInPricesList({kept});
        _holder.fetch(57,
                      FakeAnswer::json(200, Holder::withApplyingRange(SampleAnswers::editOrder())));
        const ViewOrderStateModel &model = bloc()->model();
        QCOMPARE(model.products.size(), 1);
        // A failed size check above leaves the test, so first() does not run on an empty list.
        const OrderProductModel &line = model.products.first();
        QCOMPARE(line.price, 0.35);
        QCOMPARE(line.product.price, 0.35);
        QCOMPARE(line.discountPercent, 10.0);
        QCOMPARE(line.quantity, 2.0);
        QVERIFY(model.pricesList && model.pricesList->size() == 1);
        QCOMPARE(model.seller->id, 7);
        QVERIFY(!model.secondSeller);
        QCOMPARE(bloc()->orderSellers().size(), 1);
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{kept});
    }

    void printShowsTheDocumentNamedAfterTheOrder() {
        _holder.fetch(57, FakeAnswer::json(200, SampleAnswers::editOrder()));
        // The user's number, ending in 31, differs from the order's 001-001-57, so the file name
        // below shows which of them was used. The answer has to be in place before the print,
        // which refreshes the user.
        _server.on(
            "GET", Holder::userPath,
            FakeAnswer::json(200, Holder::userWithNumber("orderNumber", "001-002-000000031")));
        _holder.print(200, "\"JVBERi0xLjQK\"");
        // The fetch's own states are not in this list. After ShowDocument the loaded order is the
        // current state again, so the view does not lose it by printing.
        QCOMPARE(_holder.recorder().states(), (QStringList{"ShowDocument", "Order:001-001-57"}));
        // The document view closes the overlay.
        QCOMPARE(_holder.recorder().ui(), QStringList{"Loading"});
        const QList<FakeRequest> printed = _server.requestsTo("POST", Holder::printPath);
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().body.contains(R"("type":"OR")"));
        QVERIFY(printed.first().body.contains(R"("orderId":57)"));
        QVERIFY(printed.first().body.contains(R"("clientId":null)"));
        QCOMPARE(bloc()->model().pdfFile, std::optional(QByteArray("%PDF-1.4\n")));
        // Named after the order on show, not after the user's last order.
        QCOMPARE(bloc()->model().fileName, std::optional<QString>("Order_001-001-57_5-3-2024"));
        QCOMPARE(locator.get<AuthBloc>()->userData().get().user.orderNumber,
                 QStringLiteral("001-002-000000031"));
    }

    // Qt Test pairs this with the test of the same name without _data and runs that test once per
    // row.
    void failedPrintSaysSoAndKeepsTheOrder_data() { Holder::addFailedPrints(); }
    void failedPrintSaysSoAndKeepsTheOrder() {
        _holder.fetch(57, FakeAnswer::json(200, SampleAnswers::editOrder()));
        _holder.checkFailedPrint();
    }
};

QTEST_MAIN(TestViewOrderBloc)
#include "tst_view_order_bloc.moc"
