#include "clients_screen.h"
#include "sample_clients.h"
#include "table_reading.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "records/account/current_user_model.h"
#include "ui/clients/clients_page.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QTest>

// One user signs out and another signs in at the same workstation: nothing of
// the first user's session is shown to the second.
class TestSessionChange : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

    static QStringList identifications(const ClientsPage *page) {
        return TableReading::column(page->list()->table(), 0);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void theNextUserNeverSeesTheFormerUsersClients() {
        ClientsScreen screen(_server);
        const QList<ClientModel> firstUsers = SampleClients::clients();
        ClientsPage *page = screen.open();
        QVERIFY(page);
        QCOMPARE(identifications(page).size(), firstUsers.size());
        QCOMPARE(identifications(page).first(), firstUsers.first().ruc);
        const ClientsBloc *firstSession = locator.get<ClientsBloc>();

        // The first user signs out.
        _server.on("POST", ServerSession::api("/authentication/logout"),
                   FakeAnswer::json(200, "{}"));
        locator.get<AuthBloc>()->add(LogoutEvent{});
        QTRY_VERIFY(!screen.session().isAuthenticated());
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/login"));
        // What the first user's pages fetched of the current user is gone too.
        QCOMPARE(locator.get<AuthBloc>()->userData().get(), CurrentUserModel{});

        // The second user signs in; the server is slow to answer this user's
        // search, which finds one client only.
        ClientModel other = firstUsers.last();
        other.ruc = QStringLiteral("1790012345001");
        FakeAnswer slow = FakeAnswer::json(
            200, SampleClients::page({other}, SampleClients::metadata(1, 1)));
        slow.delayMs = 500;
        _server.on("GET", ServerSession::api("/clients/"), slow);
        QVERIFY(screen.session().signIn(_server, "access-2", "refresh-2"));
        screen.session().vault().storeUser("Seller", ClientsScreen::allGrants());
        screen.router()->go(QStringLiteral("/home/clients"));
        QVERIFY(ProgramWindow::waitForFades(screen.router()));

        // Before the answer the list is empty: the former user's list is not shown.
        page = screen.page();
        QVERIFY(page);
        QCOMPARE(identifications(page), QStringList());
        QVERIFY(locator.get<ClientsBloc>() != firstSession);
        QTRY_COMPARE(identifications(page), QStringList{other.ruc});
        screen.settle();
    }
};

QTEST_MAIN(TestSessionChange)
#include "tst_session_change.moc"
