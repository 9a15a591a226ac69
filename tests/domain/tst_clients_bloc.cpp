#include "bloc_recorder.h"
#include "list_state_words.h"
#include "sample_clients.h"
#include "server_session.h"
#include "test_settings.h"

#include "contract/account/token_model.h"
#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/clients/clients_repository_interface.h"
#include "server/network/repository_error.h"
#include "server/vault/database_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// What a listener saw, one word per state: "Loading", "List", "Message:<text>",
// "Info:<name>"...
QString describe(const ClientsBloc::StatePtr &state) {
    return listStateWord<ClientsBloc, ShowClientInfo, ShowCreateClient, ShowUpdateClient,
                         ShowDeleteClient>(state, state->model.clients.size());
}

const QString clientsPath = ServerSession::api("/clients/");

// Clients that refuse every deletion with the words "Client in use".
class RefusingClients : public ClientsRepositoryInterface {
public:
    QCoro::Task<ClientsStateModel> clients(const PaginationMetadataModel &) override {
        co_return ClientsStateModel::initial();
    }
    QCoro::Task<ClientModel> create(const CreateClientRequest &) override { co_return {}; }
    QCoro::Task<> update(const UpdateClientRequest &) override { co_return; }
    QCoro::Task<> delete_(const DeleteClientRequest &request) override {
        deleted << request.id;
        throw RepositoryError(QStringLiteral("Client in use"));
        co_return;
    }
    QCoro::Task<> migrateClients(const QList<MigrateClientRequest> &, ImportWatch) override {
        co_return;
    }
    QCoro::Task<> migrateClientsFromKELOERP() override { co_return; }

    QList<qint64> deleted;
};
} // namespace

// The clients state holder against the fake server: the texts of its failed
// changes, its imports and the seller list. What every list holder does is
// tst_list_blocs.
class TestClientsBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    TestSettings _settings;
    BlocRecorder<ClientsBloc> _recorder{describe};

    ClientsBloc *bloc() { return _recorder.bloc(); }
    void answerSearch(const QList<ClientModel> &clients) {
        _server.on(
            "GET", clientsPath,
            FakeAnswer::json(200, SampleClients::page(clients, SampleClients::metadata(1, 1))));
    }
    // Loads the three sample clients, then forgets what that took.
    void loadClients() {
        answerSearch(SampleClients::clients());
        bloc()->add(SearchClientEvent(PaginationMetadataModel::initial()));
        _recorder.settle();
        _recorder.clear();
        _server.clearRequests();
    }

    // Posts the change `kind` ("create", "update", "delete") of client 31 and
    // waits for its outcome.
    void change(const QString &kind) {
        const CreateClientRequest request{
            .key = "1710034065", .ruc = "1710034065", .name = "Lucía Cevallos"};
        if (kind == "create")
            bloc()->add(clients::CreateClientEvent(request));
        else if (kind == "update")
            bloc()->add(UpdateClientEvent(UpdateClientRequest{31, request}));
        else
            bloc()->add(DeleteClientEvent(DeleteClientRequest{31}));
        _recorder.settle();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() { _recorder.begin(_server); }
    void cleanup() {
        // The registry's holders go with the session: let their calls end first.
        QTRY_COMPARE(locator.get<SellersBloc>()->runningHandlers(), 0);
        _recorder.end();
        _settings.setTransferTimeout(30000);
    }

    void startsEmptyOnPageOne() {
        QCOMPARE(bloc()->model(), ClientsStateModel::initial());
        QVERIFY(dynamic_cast<const ClientsStates *>(bloc()->state().get()));
    }

    // A deletion sends the client's id (the message and the search after a write
    // are the shared list tests').
    void deleteSendsTheId() {
        loadClients();
        _server.on("POST", ServerSession::api("/clients/delete"), FakeAnswer::json(200, ""));
        answerSearch(SampleClients::clients());
        change("delete");
        const QList<FakeRequest> writes =
            _server.requestsTo("POST", ServerSession::api("/clients/delete"));
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().body, QByteArray(R"({"id":31})"));
    }

    // A holder made with its own UI channel and repository uses those: the
    // registry's channel hears nothing and the server gets no request.
    void aHolderUsesTheChannelAndRepositoryItIsHanded() {
        UIBloc channel;
        QStringList heard;
        QObject listening;
        channel.listen(&listening, [&heard](const UIBloc::StatePtr &state) {
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                heard << word;
        });
        const auto repository = std::make_shared<RefusingClients>();
        auto holder = std::make_unique<ClientsBloc>(channel, repository);
        holder->add(DeleteClientEvent(DeleteClientRequest{31}));
        QTRY_COMPARE(
            heard, (QStringList{"Loading", "Hide", "Error:Error deleting client: Client in use"}));
        QTRY_COMPARE(holder->runningHandlers(), 0);
        QCOMPARE(repository->deleted, (QList<qint64>{31}));
        QVERIFY(_recorder.ui().isEmpty());
        QVERIFY(_server.requests().isEmpty());
    }

    void failedChangesShowTheirErrorAndKeepTheList_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("create, already exists")
            << "create" << 406 << QByteArray()
            << "Error creating client. The client already exists";
        QTest::newRow("create, refused data")
            << "create" << 422 << QByteArray()
            << "Error creating client. The data sent is not valid";
        QTest::newRow("create, other") << "create" << 500 << QByteArray()
                                       << "Error creating client. Error creating the client";
        QTest::newRow("update") << "update" << 500 << QByteArray() << "Error updating client";
        // The server's own reason for refusing, as it came.
        QTest::newRow("delete, in use")
            << "delete" << 409 << QByteArray("The client has 3 orders <b>open</b>")
            << "Error deleting client: The client has 3 orders <b>open</b>";
        QTest::newRow("delete, other") << "delete" << 500 << QByteArray()
                                       << "Error deleting client: Error deleting the client";
    }
    void failedChangesShowTheirErrorAndKeepTheList() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        loadClients();
        _server.on("POST", ServerSession::api("/clients/" + kind),
                   FakeAnswer::text(status, answer));
        change(kind);
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:" + error}));
        QVERIFY(_recorder.states().isEmpty()); // the same list again: no new state
        QCOMPARE(bloc()->model().clients, SampleClients::clients());
        QVERIFY(_server.requestsTo("GET", clientsPath).isEmpty());
    }

    // A server that takes the change and never answers: the loading dialog
    // closes on the time-out and the change's own error is shown.
    void aChangeWithoutAnswerShowsItsErrorOnTheTimeOut() {
        _settings.setTransferTimeout(300);
        loadClients();
        _server.on("POST", ServerSession::api("/clients/update"), FakeAnswer::never());
        change("update");
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:Error updating client"}));
        QCOMPARE(bloc()->model().clients.size(), 3);
    }

    void fileImport() {
        loadClients();
        _server.on("POST", ServerSession::api("/clients/migrateclients"),
                   FakeAnswer::json(200, ""));
        bloc()->add(
            MigrateClientsEvent({MigrateClientRequest{.key = "0912345678", .name = "Pedro"}}));
        _recorder.settle();
        QCOMPARE(_recorder.states(), QStringList{"Message:Clients imported: 1."});
        // Shown on the page that started it as well.
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Message:Clients imported: 1."}));
        QVERIFY(_server.requestsTo("GET", clientsPath).isEmpty());
        const QJsonDocument sent = QJsonDocument::fromJson(_server.requests().first().body);
        QVERIFY(sent.isArray());
        QCOMPARE(sent.array().size(), 1);

        _server.on("POST", ServerSession::api("/clients/migrateclients"),
                   FakeAnswer::json(500, ""));
        _recorder.clear();
        bloc()->add(MigrateClientsEvent({}));
        _recorder.settle();
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:Error importing clients"}));
    }

    // The pull is reported on the UI channel, which every page shows.
    void erpPullReportsOnTheUiChannel() {
        loadClients();
        _server.on("GET", ServerSession::api("/clients/KELOClients"), FakeAnswer::json(200, ""));
        bloc()->add(MigrateClientsFromKELOERPEvent());
        _recorder.settle();
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide",
                                              "Message:The client import was sent successfully"}));
        QVERIFY(_recorder.states().isEmpty());
        QCOMPARE(bloc()->model().clients, SampleClients::clients());

        _server.on("GET", ServerSession::api("/clients/KELOClients"), FakeAnswer::json(500, ""));
        _recorder.clear();
        bloc()->add(MigrateClientsFromKELOERPEvent());
        _recorder.settle();
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:Error importing clients"}));
    }

    // Without a stored sign-in nothing is sent and the change fails.
    void changeWithoutSignInFails() {
        loadClients();
        QCoro::waitFor(DatabaseService().setCredentials(TokenModel{}));
        bloc()->add(UpdateClientEvent(UpdateClientRequest{31, {}}));
        _recorder.settle();
        QVERIFY(_recorder.ui().contains("Error:Error updating client"));
        QVERIFY(_server.requestsTo("POST", ServerSession::api("/clients/update")).isEmpty());
    }

    void sellersFetchReplacesTheListAndFailureEmptiesIt() {
        SellersBloc *sellers = locator.get<SellersBloc>();
        QVERIFY(sellers->sellers().isEmpty());
        _server.on("GET", ServerSession::api("/sellers"),
                   FakeAnswer::json(200, SampleClients::sellers(
                                             {SampleClients::ana(), SampleClients::pedro()})));
        sellers->add(FetchSellers());
        QTRY_COMPARE(sellers->sellers(),
                     (QList<SellerModel>{SampleClients::ana(), SampleClients::pedro()}));

        _server.on("GET", ServerSession::api("/sellers"), FakeAnswer::json(500, "{}"));
        sellers->add(FetchSellers());
        QTRY_VERIFY(sellers->sellers().isEmpty());
        QVERIFY(_recorder.ui().isEmpty());
    }

    // The route asks again each time the page is entered: the list of the
    // later fetch stays, though the earlier one's answer arrives after it.
    void overlappingSellerFetchesKeepTheLatest() {
        SellersBloc *sellers = locator.get<SellersBloc>();
        FakeAnswer first = FakeAnswer::json(200, SampleClients::sellers({SampleClients::ana()}));
        first.delayMs = 200;
        _server.on("GET", ServerSession::api("/sellers"), first);
        sellers->add(FetchSellers());
        QTRY_COMPARE(_server.requestsTo("GET", ServerSession::api("/sellers")).size(), 1);
        _server.on("GET", ServerSession::api("/sellers"),
                   FakeAnswer::json(200, SampleClients::sellers(
                                             {SampleClients::ana(), SampleClients::pedro()})));
        sellers->add(FetchSellers());
        QTRY_COMPARE(sellers->runningHandlers(), 0);
        QCOMPARE(sellers->sellers(),
                 (QList<SellerModel>{SampleClients::ana(), SampleClients::pedro()}));
    }
};

QTEST_MAIN(TestClientsBloc)
#include "tst_clients_bloc.moc"
