#include "fake_server.h"
#include "sample_records.h"
#include "server_session.h"

#include "data/services/database/database_service.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/blocs/company/company_bloc.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "domain/models/auth/token_model.h"
#include "locators/locator.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString currentUserPath = ServerSession::api("/authentication/CurrentUser");
const QString logoutPath = ServerSession::api("/authentication/logout");

QList<QByteArray> eventsOf(const QSignalSpy &spy) {
    QList<QByteArray> names;
    for (const QList<QVariant> &arguments : spy)
        names.append(arguments.first().toByteArray());
    return names;
}

template <typename E> QByteArray nameOf() {
    return QByteArray(typeid(E).name());
}
} // namespace

class TestAuthBloc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        _server.clearRequests();
        _session = std::make_unique<ServerSession>(_server);
        _auth = locator.get<AuthBloc>();
        _uiEvents = std::make_unique<QSignalSpy>(locator.get<UIBloc>(), &BlocBase::eventAdded);
        _companyEvents =
            std::make_unique<QSignalSpy>(locator.get<CompanyBloc>(), &BlocBase::eventAdded);
        _server.on("POST", logoutPath, FakeAnswer::json(200, ""));
    }
    void cleanup() {
        _uiEvents.reset();
        _companyEvents.reset();
        _session.reset();
    }

    void splashWithoutBothTokensStaysSignedOutAndCallsNobody_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("refreshToken");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("no refresh token") << QStringLiteral("access-1") << QString();
        QTest::newRow("no access token") << QString() << QStringLiteral("refresh-1");
    }
    void splashWithoutBothTokensStaysSignedOutAndCallsNobody() {
        QFETCH(QString, token);
        QFETCH(QString, refreshToken);
        _session->storePair(token, refreshToken);

        _auth->add(AuthenticateSplashUser{});
        QTRY_COMPARE(_auth->runningHandlers(), 0);

        QVERIFY(!_session->isAuthenticated());
        QVERIFY(_server.requests().isEmpty());
        QVERIFY(_uiEvents->isEmpty());
    }

    void splashWithAStoredPairRestoresTheSignIn() {
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        _server.on("GET", currentUserPath,
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));

        _auth->add(AuthenticateSplashUser{});
        QTRY_VERIFY(_session->isAuthenticated());

        const auto sent = _server.requestsTo("GET", currentUserPath);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().header("authorization") == "Bearer access-1");
        DatabaseService vault;
        QCOMPARE(vault.getUserInformation().value("userName"),
                 SampleRecords::user().value("userName").toVariant());
        QVERIFY(!vault.getCompanyInformation().isEmpty());
        QCOMPARE(eventsOf(*_companyEvents), QList<QByteArray>{nameOf<GetCompanyDataEvent>()});
        QVERIFY(_uiEvents->isEmpty());
    }

    void aFailedSplashLeavesTheStateAndShowsNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("500") << 500 << QByteArray();
        QTest::newRow("not a user") << 200 << QByteArray(R"({"user":null})");
    }
    void aFailedSplashLeavesTheStateAndShowsNothing() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        _server.on("GET", currentUserPath, FakeAnswer::json(status, body));

        _auth->add(AuthenticateSplashUser{});
        QTRY_COMPARE(_auth->runningHandlers(), 0);

        QVERIFY(!_session->isAuthenticated());
        QCOMPARE(_server.requestsTo("GET", currentUserPath).size(), 1);
        QVERIFY(_uiEvents->isEmpty());
        QVERIFY(_companyEvents->isEmpty());
        QVERIFY(_session->storedPair().isNotEmpty());
    }

    void logoutSignsOutOnTheServerAndHere() {
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        DatabaseService().setKitchenFamily(QStringLiteral("Bebidas"));
        _uiEvents->clear();

        _auth->add(LogoutEvent{});
        QTRY_VERIFY(!_session->isAuthenticated());
        QTRY_COMPARE(_auth->runningHandlers(), 0);

        const auto sent = _server.requestsTo("POST", logoutPath);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body == R"({"refreshToken":"refresh-1"})");
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(!DatabaseService().getKitchenFamily());
        QVERIFY(DatabaseService().getUserInformation().isEmpty());
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
        QTRY_COMPARE(eventsOf(*_uiEvents), QList<QByteArray>{nameOf<LoginRedirectEvent>()});
    }

    void logoutIsSilentWhenTheServerRefuses() {
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _server.on("POST", logoutPath, FakeAnswer::json(500, "{}"));
        _uiEvents->clear();

        _auth->add(LogoutEvent{});
        QTRY_VERIFY(!_session->isAuthenticated());
        QTRY_COMPARE(eventsOf(*_uiEvents), QList<QByteArray>{nameOf<LoginRedirectEvent>()});
        QVERIFY(!_session->storedPair().isNotEmpty());
    }

    void setUnauthenticatedSendsTheUserToTheLoginPage() {
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _uiEvents->clear();

        _auth->add(SetUnauthenticatedEvent{});
        QTRY_VERIFY(!_session->isAuthenticated());
        QTRY_COMPARE(eventsOf(*_uiEvents), QList<QByteArray>{nameOf<LoginRedirectEvent>()});
        QVERIFY(_server.requests().isEmpty());
    }

private:
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    AuthBloc *_auth = nullptr;
    std::unique_ptr<QSignalSpy> _uiEvents;
    std::unique_ptr<QSignalSpy> _companyEvents;
};

QTEST_GUILESS_MAIN(TestAuthBloc)
#include "tst_auth_bloc.moc"
