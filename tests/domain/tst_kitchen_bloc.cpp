#include "bloc_recorder.h"
#include "sample_kitchen.h"
#include "server_session.h"

#include "domain/catalog/families_bloc.h"
#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <typeinfo>

using namespace SampleKitchen;

namespace {
// One word per state: "Loading(<orders>)" or "Board(<orders>)", the orders by
// number, then the units held, each as its line and stage: "|31u" undoable,
// "|31s" being sent, "|31r" recorded.
QString describe(const KitchenBloc::StatePtr &state) {
    QStringList numbers;
    for (const OrderHeaderModel &order : state->model.orders)
        numbers << order.orderNumber;
    QString held;
    for (const HeldDelivery &unit : state->held)
        held += QStringLiteral("|%1%2")
                    .arg(unit.line.id)
                    .arg(unit.stage == HeldDelivery::Stage::Undoable  ? 'u'
                         : unit.stage == HeldDelivery::Stage::Sending ? 's'
                                                                      : 'r');
    const QString kind = dynamic_cast<const LoadingOrders *>(state.get()) ? "Loading" : "Board";
    return kind + "(" + numbers.join(",") + held + ")";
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

    // A unit marked served is held for the undo window, then sent; the whole
    // board is then loaded, whatever family was shown, in place: no loading
    // view. The unit shows served all along, until the board shows it so.
    void deliveryIsHeldThenSentThenReloaded() {
        load("001");
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        answer(oneOrder("002"));
        bloc()->add(OrderDeliveredEvent(UpdateKitchenOrderRequest{31, 1}));
        QTRY_COMPARE(_recorder.states().value(0), QStringLiteral("Board(001|31u)"));
        QVERIFY(_server.requestsTo("POST", updatePath).isEmpty());
        QTRY_COMPARE(_server.requestsTo("POST", updatePath).size(), 1);
        _recorder.settle();
        QCOMPARE(_recorder.states(),
                 (QStringList{"Board(001|31u)", "Board(001|31s)", "Board(001|31r)", "Board(002)"}));
        const QList<FakeRequest> updates = _server.requestsTo("POST", updatePath);
        QCOMPARE(updates.first().body, QByteArray(R"({"id":31,"productId":1})"));
        QCOMPARE(takeFetches(), QStringList{R"({"family":null,"isFamilySelected":false})"});
        QVERIFY(_recorder.ui().isEmpty());
        QVERIFY(bloc()->held().isEmpty());
    }

    // Undo takes back the line's latest tap while it is held: nothing is sent
    // for it; two taps of one line are two units, each sent on its own.
    void undoTakesBackTheLatestTap() {
        load("001");
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        QSignalSpy posted(bloc(), &BlocBase::eventAdded);
        const UpdateKitchenOrderRequest bread{31, 1};
        bloc()->add(OrderDeliveredEvent(bread));
        bloc()->add(OrderDeliveredEvent(bread));
        bloc()->add(UndoDeliveryEvent(bread));
        QTRY_COMPARE(_recorder.states(),
                     (QStringList{"Board(001|31u)", "Board(001|31u|31u)", "Board(001|31u)"}));
        // Both windows pass: the undone tap's sends nothing.
        const QByteArray sent = typeid(SendDeliveryEvent).name();
        QTRY_COMPARE(std::count_if(posted.cbegin(), posted.cend(),
                                   [&sent](const QList<QVariant> &event) {
                                       return event.first().toByteArray() == sent;
                                   }),
                     2);
        _recorder.settle();
        QCOMPARE(_server.requestsTo("POST", updatePath).size(), 1);

        _server.clearRequests();
        bloc()->add(OrderDeliveredEvent(bread));
        bloc()->add(OrderDeliveredEvent(bread));
        QTRY_COMPARE(_server.requestsTo("POST", updatePath).size(), 2);
        _recorder.settle();
        QVERIFY(bloc()->held().isEmpty());
        // An undo once the unit went takes nothing back.
        _recorder.clear();
        bloc()->add(UndoDeliveryEvent(bread));
        _recorder.settle();
        QVERIFY(_recorder.states().isEmpty());
    }

    // The message names the delivery, and nothing is reloaded: the unit shows
    // as still to serve again.
    void failedDeliverySaysSo() {
        load("001");
        _server.on("POST", updatePath, FakeAnswer::json(500, "{}"));
        bloc()->add(OrderDeliveredEvent(UpdateKitchenOrderRequest{31, 1}));
        QTRY_COMPARE(_server.requestsTo("POST", updatePath).size(), 1);
        _recorder.settle();
        QCOMPARE(_recorder.states(),
                 (QStringList{"Board(001|31u)", "Board(001|31s)", "Board(001)"}));
        QCOMPARE(_recorder.ui(), QStringList{"Error:Error recording delivery"});
        QVERIFY(takeFetches().isEmpty());
    }

    // A unit recorded whose reload fails stays shown served until a board
    // asked for afterwards comes.
    void aRecordedUnitWaitsForTheNextBoard() {
        load("001");
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        _server.on("POST", fetchPath, FakeAnswer::json(500, "{}"));
        bloc()->add(OrderDeliveredEvent(UpdateKitchenOrderRequest{31, 1}));
        QTRY_COMPARE(_server.requestsTo("POST", fetchPath).size(), 1);
        _recorder.settle();
        QCOMPARE(_recorder.states().last(), QStringLiteral("Board(001|31r)"));
        QCOMPARE(_recorder.ui(), QStringList{"Error:Error fetching orders"});
        answer(oneOrder("001"));
        bloc()->add(FetchOrdersTimerEvent(KitchenOrderRequest{}));
        _recorder.settle();
        QCOMPARE(_recorder.states().last(), QStringLiteral("Board(001)"));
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
