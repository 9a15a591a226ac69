#include "bloc_recorder.h"
#include "sample_kitchen.h"
#include "server_session.h"

#include "domain/catalog/families_bloc.h"
#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace SampleKitchen;

namespace {
// One word per state: "Loading(<orders>)", "Board(<orders>)" or, when a
// delivery ended, "Ended(<orders>)", the orders by number.
QString describe(const KitchenBloc::StatePtr &state) {
    QStringList numbers;
    for (const OrderHeaderModel &order : state->model.orders)
        numbers << order.orderNumber;
    const QString kind = dynamic_cast<const LoadingOrders *>(state.get())   ? "Loading"
                         : dynamic_cast<const DeliveryEnded *>(state.get()) ? "Ended"
                                                                            : "Board";
    return kind + "(" + numbers.join(",") + ")";
}

const QString fetchPath = ServerSession::api("/Kitchen/fetchOrders");
const QString updatePath = ServerSession::api("/Kitchen/updateOrder");

QByteArray oneOrder(const QString &number) {
    return board({order(21, number, {line(31, "Pan de yuca", 2)})});
}
} // namespace

// The kitchen board's state holder against the fake server: the full load, the
// periodic refresh, deliveries, and which answer wins when they overlap.
class TestKitchenBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    BlocRecorder<KitchenBloc> _recorder{describe};

    KitchenBloc *bloc() { return _recorder.bloc(); }
    void answer(const QByteArray &body, int delayMs = 0) {
        FakeAnswer reply = FakeAnswer::json(200, body);
        reply.delayMs = delayMs;
        _server.on("POST", fetchPath, reply);
    }
    // The bodies of the board requests since the last call.
    QStringList takeFetches() {
        QStringList bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", fetchPath))
            bodies << QString::fromUtf8(request.body);
        _server.clearRequests();
        return bodies;
    }
    void load(const QString &number) {
        answer(oneOrder(number));
        bloc()->add(FetchOrdersEvent(KitchenOrderRequest{}));
        _recorder.settle();
        _recorder.clear();
        _server.clearRequests();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() { _recorder.begin(_server); }
    void cleanup() { _recorder.end(); }

    void startsEmpty() {
        QCOMPARE(bloc()->model(), KitchenStateModel::empty());
        QCOMPARE(describe(bloc()->state()), QStringLiteral("Board()"));
    }

    void fullLoadShowsTheLoadingViewThenTheAnswer() {
        load("001");
        answer(oneOrder("002"));
        bloc()->add(FetchOrdersEvent(KitchenOrderRequest{"Panes", true}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(001)", "Board(002)"}));
        QCOMPARE(takeFetches(), QStringList{R"({"family":"Panes","isFamilySelected":true})"});
        QCOMPARE(bloc()->model().sellerTag->name, QStringLiteral("Mesero"));
        QCOMPARE(bloc()->model().secondSellerTag->name, QStringLiteral("Cajero"));
        QVERIFY(_recorder.ui().isEmpty());
    }

    void failedLoadShowsTheBoardBefore() {
        load("001");
        _server.on("POST", fetchPath, FakeAnswer::json(500, "{}"));
        bloc()->add(FetchOrdersEvent(KitchenOrderRequest{}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(001)", "Board(001)"}));
        QCOMPARE(_recorder.ui(), QStringList{"Error:Error fetching orders"});
    }

    void refreshShowsNoLoadingView() {
        load("001");
        answer(oneOrder("002"));
        bloc()->add(FetchOrdersTimerEvent(KitchenOrderRequest{"Bebidas", false}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), QStringList{"Board(002)"});
        QCOMPARE(takeFetches(), QStringList{R"({"family":"Bebidas","isFamilySelected":false})"});
    }

    // An equal board is not a new state: the page has nothing to redraw.
    void equalRefreshEmitsNothing() {
        load("001");
        bloc()->add(FetchOrdersTimerEvent(KitchenOrderRequest{}));
        _recorder.settle();
        QVERIFY(_recorder.states().isEmpty());
        QCOMPARE(takeFetches().size(), 1);
    }

    void failedRefreshKeepsTheBoard() {
        load("001");
        _server.on("POST", fetchPath, FakeAnswer::json(500, "{}"));
        bloc()->add(FetchOrdersTimerEvent(KitchenOrderRequest{}));
        _recorder.settle();
        QVERIFY(_recorder.states().isEmpty());
        QCOMPARE(bloc()->model().orders.first().orderNumber, QStringLiteral("001"));
        QCOMPARE(_recorder.ui(), QStringList{"Error:Error fetching orders"});
    }

    // After a delivery the whole board is loaded, whatever family was shown, in
    // place: no loading view. The end of the delivery is said on the new board.
    void deliveryReloadsTheWholeBoard() {
        load("001");
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        answer(oneOrder("002"));
        bloc()->add(OrderDeliveredEvent(UpdateKitchenOrderRequest{31, 1}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Board(002)", "Ended(002)", "Board(002)"}));
        const QList<FakeRequest> updates = _server.requestsTo("POST", updatePath);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().body, QByteArray(R"({"id":31,"productId":1})"));
        QCOMPARE(takeFetches(), QStringList{R"({"family":null,"isFamilySelected":false})"});
        QVERIFY(_recorder.ui().isEmpty());
    }

    // The message names the delivery, and nothing is reloaded: the board stays,
    // told that the delivery ended.
    void failedDeliverySaysSo() {
        load("001");
        _server.on("POST", updatePath, FakeAnswer::json(500, "{}"));
        bloc()->add(OrderDeliveredEvent(UpdateKitchenOrderRequest{31, 1}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Ended(001)", "Board(001)"}));
        QCOMPARE(_recorder.ui(), QStringList{"Error:Error recording delivery"});
        QVERIFY(takeFetches().isEmpty());
    }

    // A refresh that was under way when the family changed answers late: its
    // board is older than the one asked for since, and never shown.
    void lateRefreshIsNotShown() {
        load("001");
        _server.on("POST", fetchPath, [](const FakeRequest &request) {
            const QJsonObject asked = QJsonDocument::fromJson(request.body).object();
            FakeAnswer reply = FakeAnswer::json(200, oneOrder(asked.value("family").toString()));
            if (!asked.value("isFamilySelected").toBool())
                reply.delayMs = 300; // the refresh
            return reply;
        });
        bloc()->add(FetchOrdersTimerEvent(KitchenOrderRequest{"Old", false}));
        QTRY_COMPARE(_server.requestsTo("POST", fetchPath).size(), 1);
        bloc()->add(FetchOrdersEvent(KitchenOrderRequest{"New", true}));
        QTRY_COMPARE(_server.requestsTo("POST", fetchPath).size(), 2);
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(001)", "Board(New)"}));
        QCOMPARE(bloc()->model().orders.first().orderNumber, QStringLiteral("New"));
    }

    // The family list of the product pages: every family, or none after a failure.
    void familiesFetch() {
        const QString path = ServerSession::api("/families");
        const QJsonObject offered = QJsonDocument::fromJson(board({})).object();
        const QJsonObject answer{{"families", offered["families"]}};
        _server.on("GET", path,
                   FakeAnswer::json(200, QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        FamiliesBloc *families = locator.get<FamiliesBloc>();
        const auto names = [families] {
            QStringList fetched;
            for (const FamilyModel &family : families->families())
                fetched << family.name;
            return fetched;
        };
        families->add(FetchFamilies());
        QTRY_COMPARE(names(), (QStringList{"Panes", "Bebidas"}));

        _server.on("GET", path, FakeAnswer::json(500, "{}"));
        families->add(FetchFamilies());
        QTRY_VERIFY(names().isEmpty());
        QCOMPARE(_server.requestsTo("GET", path).size(), 2);
        QVERIFY(_recorder.ui().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKitchenBloc)
#include "tst_kitchen_bloc.moc"
