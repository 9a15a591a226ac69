/*
 * Checks what the sellers settings bloc sends for its create, update and delete events, and what
 * the user sees when the server refuses them. A test first loads a list through loadSellers, which
 * then clears everything recorded, so that only the effects of the following postChange remain to
 * be compared. The recorder collects the bloc's states and the UI words, while the fake server
 * keeps the requests.
 */
#include "bloc_recorder.h"
#include "list_state_words.h"
#include "server_session.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "platform/localization/localization.h"

#include <QTest>

namespace {
// What a listener saw, one word per state.
QString describe(const SettingsSellersBloc::StatePtr &state) {
    return listStateWord<SettingsSellersBloc, ShowSellerInfo, ShowCreateSeller, ShowUpdateSeller,
                         ShowDeleteSeller>(state, state->model.rows.size());
}

// Shared by the answer in loadSellers and the later check that a failed write does not search
// again, so both mean the same address.
const QString searchPath = ServerSession::api("/sellers/search/");

// Numbers the sellers from 1: a count of 2 gives "Seller 1" with key K1 and "Seller 2" with key
// K2. The metadata always claims three pages and a next one, whatever the count, while totalCount
// is the number of rows sent.
QByteArray sellersPage(int count, int page) {
    QByteArray rows;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            rows += ',';
        // One arg call fills all three places, because QString::arg replaces every occurrence of
        // the lowest numbered marker.
        rows += QStringLiteral(R"({"id":%1,"name":"Seller %1","sellerKey":"K%1"})").arg(i).toUtf8();
    }
    return R"({"sellers":[)" + rows +
           R"(],"metadata":{"baseUrl":"","hasPrevious":false,"hasNext":true,"currentPage":)" +
           QByteArray::number(page) + R"(,"totalPages":3,"totalCount":)" +
           QByteArray::number(count) + "}}";
}
} // namespace

// The sellers settings holder against the fake server: what its writes send and
// the texts of their failures. What every list holder does is tst_list_blocs.
class TestSettingsSellersBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    // Turns each state into a word through describe. It is bound to the server in init and
    // released in cleanup, so bloc() is meant to be used only between the two.
    BlocRecorder<SettingsSellersBloc> _recorder{describe};

    SettingsSellersBloc *bloc() { return _recorder.bloc(); }
    // Settling has to come before clearing: a state or request arriving late would otherwise be
    // counted as an effect of the write under test.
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
            bloc()->add(UpdateSellerEvent(UpdateSellerRequest{4, {"Ana", "AN"}}));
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

    // What each write sends (its message and the search after it are the
    // shared list tests').
    void writesSendTheirRequest_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // The bodies are compared byte for byte, so the order of the keys and the absence of
        // spaces matter as well as the values.
        QTest::newRow("create") << 0 << "/sellers/create"
                                << QByteArray(R"({"name":"Ana","sellerKey":"AN"})");
        QTest::newRow("update") << 1 << "/sellers/update"
                                << QByteArray(R"({"id":4,"name":"Ana","sellerKey":"AN"})");
        QTest::newRow("delete") << 2 << "/sellers/delete" << QByteArray(R"({"id":4})");
    }
    void writesSendTheirRequest() {
        QFETCH(int, which);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        loadSellers(1);
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(200, "{}"));
        postChange(which);
        const QList<FakeRequest> sent = _server.requestsTo("POST", ServerSession::api(path));
        // Checked before first() is used, which must not be called on an empty list.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, body);
    }

    void failedChangeShowsItsTextAndKeepsTheList_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // Only creation has a text of its own for 406. The update row below gets the same status
        // and still shows the general text for updates.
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
        // The two loaded sellers must still be there, the first by its name and the last by its
        // key, so a refused change leaves no trace in the rows.
        QCOMPARE(bloc()->model().rows.first().name, QStringLiteral("Seller 1"));
        QCOMPARE(bloc()->model().rows.last().sellerKey, QStringLiteral("K2"));
        // The search made by loadSellers was cleared from the record, so any request found here
        // would be a reload caused by the failure.
        QVERIFY(_server.requestsTo("GET", searchPath).isEmpty());
        QVERIFY(_recorder.states().isEmpty()); // the same list again: no new state
    }
};

QTEST_MAIN(TestSettingsSellersBloc)
#include "tst_settings_sellers_bloc.moc"
