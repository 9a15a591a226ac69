#include "bloc_recorder.h"
#include "server_session.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "platform/localization/localization.h"

#include <QTest>

namespace {
// What a listener saw, one word per state.
QString describe(const SettingsSellersBloc::StatePtr &state) {
    const SettingsSellersStates *s = state.get();
    if (const auto *message = dynamic_cast<const SellersMessage *>(s))
        return "Message:" + message->message;
    if (const auto *info = dynamic_cast<const ShowSellerInfo *>(s))
        return "Info:" + info->seller.name;
    if (const auto *update = dynamic_cast<const ShowUpdateSeller *>(s))
        return "Update:" + update->seller.name;
    if (const auto *remove = dynamic_cast<const ShowDeleteSeller *>(s))
        return "Delete:" + remove->seller.name;
    if (dynamic_cast<const ShowCreateSeller *>(s))
        return "Create";
    if (dynamic_cast<const LoadingSeller *>(s))
        return "Loading";
    return QStringLiteral("List(%1)").arg(s->model.sellers.size());
}

const QString searchPath = ServerSession::api("/sellers/search/");

QByteArray sellersPage(int count, int page) {
    QByteArray rows;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            rows += ',';
        rows += QStringLiteral(R"({"id":%1,"name":"Seller %1","sellerKey":"K%1"})").arg(i).toUtf8();
    }
    return R"({"sellers":[)" + rows +
           R"(],"metadata":{"baseUrl":"","hasPrevious":false,"hasNext":true,"currentPage":)" +
           QByteArray::number(page) + R"(,"totalPages":3,"totalCount":)" +
           QByteArray::number(count) + "}}";
}
} // namespace

// The sellers settings holder against the fake server: paged searches, dialog
// requests and the three changes with their messages and errors.
class TestSettingsSellersBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    BlocRecorder<SettingsSellersBloc> _recorder{describe};

    SettingsSellersBloc *bloc() { return _recorder.bloc(); }
    void loadSellers(int count) {
        _server.on("GET", searchPath, FakeAnswer::json(200, sellersPage(count, 1)));
        bloc()->add(SearchSellersEvent(PaginationMetadataModel::initial()));
        _recorder.settle();
        _recorder.clear();
        _server.clearRequests();
    }

    // 0 creates, 1 updates, 2 deletes Ana (id 4), then waits for the outcome.
    void postChange(int which) {
        if (which == 0)
            bloc()->add(CreateSellerEvent(CreateSellerRequest{"Ana", "AN"}));
        else if (which == 1)
            bloc()->add(UpdateSellerEvent(UpdateSellerRequest{4, "Ana", "AN"}));
        else
            bloc()->add(DeleteSellerEvent(DeleteSellerRequest{4}));
        _recorder.settle();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() { _recorder.begin(_server); }
    void cleanup() { _recorder.end(); }

    void searchAsksForThePageOfTheRecord() {
        _server.on("GET", searchPath, FakeAnswer::json(200, sellersPage(2, 3)));
        const PaginationMetadataModel asked = PaginationMetadataModel::initial().copyWith(
            {.currentPage = 3, .orderBy = "Name", .orderType = "desc", .query = "Ana María"});
        bloc()->add(SearchSellersEvent(asked));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading", "List(2)"}));
        QCOMPARE(bloc()->model().metadata.currentPage, 3);
        QCOMPARE(bloc()->model().sellers.first().sellerKey, QStringLiteral("K1"));
        const QList<FakeRequest> sent = _server.requestsTo("GET", searchPath);
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().query.startsWith(
                     "page=3&orderBy=Name&orderType=desc&query=Ana%20Mar%C3%ADa"),
                 qPrintable(sent.first().query));
        QVERIFY(_recorder.ui().isEmpty());
    }

    void failedSearchKeepsThePageWithoutAWord() {
        loadSellers(2);
        _server.on("GET", searchPath, FakeAnswer::json(500, "{}"));
        bloc()->add(SearchSellersEvent(PaginationMetadataModel::initial()));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading", "List(2)"}));
        QCOMPARE(bloc()->model().sellers.size(), 2);
        QVERIFY(_recorder.ui().isEmpty());
    }

    // Each request is followed by the plain state, so the same dialog opens again.
    void dialogRequestsAreOneShot() {
        loadSellers(1);
        const SellerModel ana{.id = 4, .name = "Ana", .sellerKey = "AN"};
        bloc()->add(ShowSellerInfoEvent(ana));
        bloc()->add(ShowSellerInfoEvent(ana));
        bloc()->add(ShowCreateSellerEvent());
        bloc()->add(ShowUpdateSellerEvent(ana));
        bloc()->add(ShowDeleteSellerEvent(ana));
        _recorder.settle();
        QCOMPARE(_recorder.states(),
                 (QStringList{"Info:Ana", "List(1)", "Info:Ana", "List(1)", "Create", "List(1)",
                              "Update:Ana", "List(1)", "Delete:Ana", "List(1)"}));
        QVERIFY(_server.requests().isEmpty());
    }

    void successfulChangeShowsTheMessageAndPageOne_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("create") << 0 << "/sellers/create"
                                << QByteArray(R"({"name":"Ana","sellerKey":"AN"})")
                                << "Seller created successfully";
        QTest::newRow("update") << 1 << "/sellers/update"
                                << QByteArray(R"({"id":4,"name":"Ana","sellerKey":"AN"})")
                                << "Seller updated successfully";
        QTest::newRow("delete") << 2 << "/sellers/delete" << QByteArray(R"({"id":4})")
                                << "Seller deleted successfully";
    }
    void successfulChangeShowsTheMessageAndPageOne() {
        QFETCH(int, which);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // The page showed page 3 of a search; the change brings back page 1 of all.
        _server.on("GET", searchPath, FakeAnswer::json(200, sellersPage(1, 3)));
        bloc()->add(SearchSellersEvent(
            PaginationMetadataModel::initial().copyWith({.currentPage = 3, .query = "x"})));
        _recorder.settle();
        _recorder.clear();
        _server.clearRequests();
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(200, "{}"));
        _server.on("GET", searchPath, FakeAnswer::json(200, sellersPage(3, 1)));
        postChange(which);
        QCOMPARE(_recorder.states(), (QStringList{"Message:" + message, "Loading", "List(3)"}));
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide"}));
        const QList<FakeRequest> sent = _server.requestsTo("POST", ServerSession::api(path));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, body);
        const QList<FakeRequest> searched = _server.requestsTo("GET", searchPath);
        QCOMPARE(searched.size(), 1);
        QVERIFY(searched.first().query.startsWith("page=1"));
        QVERIFY(!searched.first().query.contains("query="));
        QCOMPARE(bloc()->model().metadata.currentPage, 1);
    }

    void failedChangeShowsItsTextAndKeepsTheList_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("duplicate") << 0 << "/sellers/create" << 406 << "This seller already exists";
        QTest::newRow("create other")
            << 0 << "/sellers/create" << 500 << "Error creating the seller";
        QTest::newRow("update") << 1 << "/sellers/update" << 406 << "Error updating the seller";
        QTest::newRow("delete") << 2 << "/sellers/delete" << 500 << "Error deleting the seller";
    }
    void failedChangeShowsItsTextAndKeepsTheList() {
        QFETCH(int, which);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, error);
        loadSellers(2);
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(status, "{}"));
        postChange(which);
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:" + error}));
        QCOMPARE(bloc()->model().sellers.size(), 2);
        QVERIFY(_server.requestsTo("GET", searchPath).isEmpty());
        for (const QString &state : _recorder.states())
            QVERIFY(!state.startsWith("Message"));
    }
};

QTEST_MAIN(TestSettingsSellersBloc)
#include "tst_settings_sellers_bloc.moc"
