#include "bloc_recorder.h"
#include "sample_answers.h"
#include "sample_records.h"
#include "server_session.h"

#include "data/services/database/database_service.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/blocs/view_order/view_order_bloc.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "utilities/general/clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace view_order;

namespace {
QString describe(const ViewOrderBloc::StatePtr &state) {
    const ViewOrderStates *s = state.get();
    if (dynamic_cast<const LoadingOrder *>(s))
        return "Loading";
    if (dynamic_cast<const OrderNotFound *>(s))
        return "NotFound";
    if (dynamic_cast<const OrderErrorPage *>(s))
        return "Error";
    if (dynamic_cast<const ShowViewOrder *>(s))
        return "ShowDocument";
    return "Order:" + s->model.numberOrder;
}

const QString orderPath = ServerSession::api("/orders/order/57");
const QString printPath = ServerSession::api("/PrintTemplates/Template");
const QString userPath = ServerSession::api("/authentication/CurrentUser");

// The sample order with a price range that today would price its line at
// 0.30, while it was sold at 0.35 with 10 % off.
QByteArray orderWithApplyingRange() {
    QByteArray order = SampleAnswers::editOrder();
    order.replace(R"("initialRange":12.0)", R"("initialRange":1.0)");
    order.replace(R"("discountPercent":0.0)", R"("discountPercent":10.0)");
    return order;
}
} // namespace

// The order view's state holder: the fetch and its outcomes, the order kept as
// it was stored, and the printed document.
class TestViewOrderBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    BlocOwner<ViewOrderBloc> _owner;
    BlocRecorder<ViewOrderBloc> _recorder{describe, [this] { return _owner.get(); }};

    ViewOrderBloc *bloc() { return _owner.get(); }

    void fetch(qint64 id = 57) {
        bloc()->add(FetchOrder(SearchOrderRequest{id}));
        _recorder.settle();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        Clock::setSource([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void init() {
        _owner.reset(new ViewOrderBloc);
        _recorder.begin(_server);
    }
    void cleanup() {
        _recorder.end();
        _owner.reset();
    }

    void startsEmpty() {
        QCOMPARE(bloc()->model(), ViewOrderStateModel::empty());
        QCOMPARE(bloc()->model().client.id, 0);
        QVERIFY(!bloc()->canSave());
        QVERIFY(!bloc()->acceptsSeller());
    }

    // No outcome shows a message: the page's panel says it.
    void fetchOutcomes_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("found") << FakeAnswer::json(200, SampleAnswers::editOrder())
                               << "Order:001-001-57";
        QTest::newRow("not found") << FakeAnswer::json(404, "{}") << "NotFound";
        QTest::newRow("server error") << FakeAnswer::json(500, "{}") << "Error";
        QTest::newRow("undecodable") << FakeAnswer::json(200, R"({"id":"x"})") << "Error";
        QTest::newRow("no answer") << FakeAnswer::closeConnection() << "Error";
    }
    void fetchOutcomes() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, outcome);
        _server.on("GET", orderPath, answer);
        fetch();
        QCOMPARE(_recorder.states(), (QStringList{"Loading", outcome}));
        QVERIFY(_recorder.ui().isEmpty());
        // A read that met a closed connection may be sent again by the network layer.
        QVERIFY(!_server.requestsTo("GET", orderPath).isEmpty());
    }

    // The lines keep the prices and discounts they were sold at, whatever
    // today's ranges say, and the editors' product copies stay as they were.
    void storedOrderIsShownAsStored() {
        const ProductModel copy = SampleAnswers::decoded<ProductModel>(SampleAnswers::product());
        ProductModel kept = copy;
        kept.id = 99;
        kept.price = 4.2;
        DatabaseService().setProductsInPricesList({kept});
        _server.on("GET", orderPath, FakeAnswer::json(200, orderWithApplyingRange()));
        fetch();
        const ViewOrderStateModel &model = bloc()->model();
        QCOMPARE(model.products.size(), 1);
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

    void printShowsTheDocumentNamedForToday() {
        _server.on("GET", orderPath, FakeAnswer::json(200, SampleAnswers::editOrder()));
        fetch();
        _recorder.clear();
        QJsonObject user = SampleRecords::currentUser();
        QJsonObject inner = user.value("user").toObject();
        inner["orderNumber"] = "001-002-000000031";
        user["user"] = inner;
        const QByteArray userBody = QJsonDocument(user).toJson(QJsonDocument::Compact);
        _server.on("GET", userPath, FakeAnswer::json(200, userBody));
        _server.on("POST", printPath, FakeAnswer::json(200, "\"JVBERi0xLjQK\""));
        bloc()->add(GenerateTemplateOrderEvent(GenerateTemplateRequest::forOrder(57)));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"ShowDocument", "Order:001-001-57"}));
        // The document view closes the overlay.
        QCOMPARE(_recorder.ui(), QStringList{"Loading"});
        const QList<FakeRequest> printed = _server.requestsTo("POST", printPath);
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().body.contains(R"("type":"OR")"));
        QVERIFY(printed.first().body.contains(R"("orderId":57)"));
        QVERIFY(printed.first().body.contains(R"("clientId":null)"));
        QCOMPARE(bloc()->model().pdfFile, std::optional(QByteArray("%PDF-1.4\n")));
        QCOMPARE(bloc()->model().fileName,
                 std::optional<QString>("Order_001-002-000000031_5-3-2024"));
        QCOMPARE(locator.get<AuthBloc>()->userData().get().user.orderNumber,
                 QStringLiteral("001-002-000000031"));
    }

    void failedPrintSaysSoAndKeepsTheOrder_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << QByteArray("{}") << 500;
        QTest::newRow("not base64") << QByteArray("\"%%not base64%%\"") << 200;
    }
    void failedPrintSaysSoAndKeepsTheOrder() {
        QFETCH(QByteArray, document);
        QFETCH(int, status);
        _server.on("GET", orderPath, FakeAnswer::json(200, SampleAnswers::editOrder()));
        fetch();
        _recorder.clear();
        _server.on("POST", printPath, FakeAnswer::json(status, document));
        bloc()->add(GenerateTemplateOrderEvent(GenerateTemplateRequest::forOrder(57)));
        _recorder.settle();
        QCOMPARE(_recorder.states(), QStringList{"Order:001-001-57"});
        QCOMPARE(_recorder.ui(),
                 (QStringList{"Loading", "Hide", "Error:Error Generating Order Template"}));
        QVERIFY(!bloc()->model().pdfFile);
        QVERIFY(!bloc()->isPrinting());
    }
};

QTEST_MAIN(TestViewOrderBloc)
#include "tst_view_order_bloc.moc"
