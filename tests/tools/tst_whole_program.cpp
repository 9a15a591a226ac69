/*
 * Runs the real window inside the test process, with the demo server as its counterpart, and
 * drives it by clicks and typed keys through one working session. initTestCase prepares the log,
 * the vault with the server's address and the preferences before it starts the program, which is
 * given the last two. The single test is one chain in which each step needs the state left by the
 * one before: the client found is the one just created, and the log searched at the end covers the
 * whole session. Almost every step is answered asynchronously, so the test polls for results.
 * cleanupTestCase takes things down in the reverse order.
 */
#include "await_task.h"
#include "client_contact.h"
#include "demo_server_process.h"
#include "notification_bars.h"
#include "sample_clients.h"
#include "signed_in_screen.h"
#include "test_vault.h"

#include "app/app_startup.h"
#include "app/my_app.h"
#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/logging/log_file.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "platform/time/debouncer.h"
#include "server/vault/box.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/clients/client_form.h"
#include "ui/clients/clients_page.h"
#include "ui/clients/clients_search_bar.h"
#include "ui/clients/create_client_view.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/header/user_pop_up.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shell/navigation_rail.h"
#include "ui/statistics/stats_dashboard_page.h"
#include "ui/statistics/stats_dashboard_page_admin.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The texts of a table row, as the user reads them.
QStringList rowTexts(const CustomDataTable *table, int row) {
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

// The status the demo server gives a refresh with this token.
int refreshStatus(const QString &url, const QString &refreshToken) {
    // Declared before the reply, so that it is destroyed after it: the reply is the manager's
    // child, and deleting it first takes it off the manager's list.
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url + QStringLiteral("/api/v1/authentication/refreshToken"))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QJsonObject body{{"token", ""}, {"refreshToken", refreshToken}};
    std::unique_ptr<QNetworkReply> reply(network.post(request, QJsonDocument(body).toJson()));
    // No event loop runs between the post and this line, so the signal cannot slip by unseen. The
    // check below avoids waiting the full ten seconds for a reply that has already finished.
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    // Without an HTTP answer the attribute is empty and this gives 0, which cannot pass for the
    // 401 expected after the sign-out.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

// The whole program, started as main() starts it, against the demo server with
// its sample shop: the cashier signs in, opens the clients page, creates a
// client, finds it in the list and signs out.
class TestWholeProgram : public QObject {
    Q_OBJECT
private:
    DemoServerProcess _server;
    // Holds the log and the settings file, and is deleted with the test, so the user's own are not
    // touched.
    QTemporaryDir _home;
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<Preferences> _preferences;
    // Owned here until cleanupTestCase hands it to AppStartup::finish. The preferences and the
    // vault are declared earlier, so they outlive it even when the members are simply destroyed.
    std::unique_ptr<MyApp> _window;

    Router *router() const { return _window->router(); }

    // Accepts the page itself or a widget inside it, and gives null when there is neither. Callers
    // ask again at each use instead of keeping the pointer, because navigation changes the current
    // page.
    template <typename P> P *shown() const {
        QWidget *page = router()->currentPage();
        if (auto *exact = qobject_cast<P *>(page))
            return exact;
        return page ? page->findChild<P *>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // Installed before the program starts, so that the sign-in and sign-out lines checked at
        // the end land in this file.
        QVERIFY(LogFile::install(_home.filePath(QStringLiteral("logs"))));
        _vault = std::make_unique<TestVault>();
        // The address the server dialog of the login page would have stored.
        _vault->storage()->box().put(DatabaseService::customApiUrlKey, _server.url());
        _preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
            _home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        // The program gets plain pointers to the preferences and the storage while the test keeps
        // owning them, so both must stay until the window is gone. The locale fixes the language
        // of the messages compared below.
        _window = awaitTask(
            AppStartup::start(_preferences.get(), _vault->storage(), QStringLiteral("en_EC")));
        _window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }
    void cleanupTestCase() {
        // Qt Test calls this even when initTestCase has failed, and then there may be no window to
        // finish.
        if (_window) {
            // Waits for the sign-in logic to be idle before the objects it may be using are taken
            // down.
            QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
            AppStartup::finish(std::move(_window));
        }
        _preferences.reset();
        _vault.reset();
        LogFile::uninstall();
    }

    void theCashierWorksWithClients() {
        // Signs in.
        QTRY_VERIFY(shown<LoginPage>());
        LoginPage *login = shown<LoginPage>();
        QTest::keyClicks(login->form()->username()->edit(), QStringLiteral("cajero"));
        QTest::keyClicks(login->form()->password()->edit(), QStringLiteral("Cajero-2026"));
        QTest::mouseClick(login->view()->logInButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(locator.get<AuthBloc>()->state()->isAuthenticated, 10000);

        // Lands on the dashboard, the first page the role grants, with the
        // cashier's own figures of the sample shop.
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/home/dashboard"), 10000);
        // The page can be on show before its view exists, so both are polled for, the page first.
        QTRY_VERIFY_WITH_TIMEOUT(shown<StatsDashboardPage>() && shown<StatsDashboardPage>()->view(),
                                 10000);
        QVERIFY(!shown<StatsDashboardPageAdmin>());

        // The rail's second entry, after the dashboard's, opens the first of
        // three pages of the sample clients.
        NavigationRail *rail = _window->findChild<NavigationRail *>();
        QVERIFY(rail);
        // Guards the at(1) below, which must not be called on a shorter list.
        QCOMPARE(rail->entryButtons().size() > 1, true);
        QToolButton *clients = rail->entryButtons().at(1);
        // Makes sure that the second entry is the clients one before clicking it, so a changed
        // order of the rail fails here and not at a later wait.
        QCOMPARE(clients->toolTip(), i18n("Clients"));
        QTest::mouseClick(clients, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(router()->location().startsWith(QStringLiteral("/home/clients")),
                                 10000);
        QTRY_VERIFY(shown<ClientsPage>());
        QTRY_COMPARE_WITH_TIMEOUT(shown<ClientsPage>()->list()->table()->model()->rowCount(), 10,
                                  10000);

        // Creates a client.
        QTest::mouseClick(shown<ClientsPage>()->searchBar()->createButton(), Qt::LeftButton);
        QTRY_VERIFY(SignedInScreen::dialogView<CreateClientView>());
        ClientForm *form = SignedInScreen::dialogView<CreateClientView>()->form();
        SignedInScreen::type(form->identification()->edit(),
                             QString::fromLatin1(SampleClients::validCedula));
        SignedInScreen::type(form->name()->edit(), QStringLiteral("Lucía Quiroga Benalcázar"));
        fillClientContact(form);
        // Handles the typed text now instead of after the debouncer's delay, so that the save
        // button is clicked with the input already processed.
        form->typeDebouncer()->flush();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // The dialog closing is the first sign that the save went through; the message in the
        // window confirms it.
        QTRY_VERIFY_WITH_TIMEOUT(!SignedInScreen::dialog(), 10000);
        QTRY_VERIFY(
            barTexts(_window.get()).contains(QStringLiteral("Client created successfully.")));

        // Finds it in the list by part of its name, typed without accents.
        QTRY_VERIFY(shown<ClientsPage>());
        ClientsSearchBar *search = shown<ClientsPage>()->searchBar();
        SignedInScreen::type(search->field(), QStringLiteral("benalcazar"));
        search->debouncer()->flush();
        // The list goes from ten rows to one only when the search's answer arrives. The page is
        // looked up anew at each poll, and a moment without one counts as not yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            shown<ClientsPage>() && shown<ClientsPage>()->list()->table()->model()->rowCount() == 1,
            10000);
        const QStringList row = rowTexts(shown<ClientsPage>()->list()->table(), 0);
        // A string list's contains compares whole cells, so the name must appear complete and with
        // its accents, although it was searched for without them.
        QVERIFY2(row.contains(QStringLiteral("Lucía Quiroga Benalcázar")),
                 qPrintable(row.join(" | ")));
        QVERIFY(row.contains(QString::fromLatin1(SampleClients::validCedula)));

        // Signs out from the user menu; the server ends the sign-in.
        const TokenModel pair = awaitTask(DatabaseService().getCredentials());
        // Both tokens are copied before the sign-out, which empties the stored credentials. They
        // are needed afterwards, to try the refresh and to search the log.
        const QString accessToken = pair.token;
        const QString refreshToken = pair.refreshToken;
        QTRY_VERIFY(shown<ClientsPage>()->findChild<UserPopUp *>());
        shown<ClientsPage>()->findChild<UserPopUp *>()->entries().at(2)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(router()->location(), QStringLiteral("/login"), 10000);
        // The login page can appear while the sign-out is still being handled; the stored
        // credentials and the server are checked only once that has ended.
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        QVERIFY(!awaitTask(DatabaseService().getCredentials()).isNotEmpty());
        // Clearing the tokens on this side alone would not bring this about: the refusal shows
        // that the server no longer honours the refresh token.
        QCOMPARE(refreshStatus(_server.url(), refreshToken), 401);

        // The log tells support when the session began and ended, and holds none
        // of its secrets nor the client's data.
        QFile log(LogFile::path());
        // The log is still installed at this point, so the file is only read; cleanupTestCase
        // uninstalls it.
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(log.readAll());
        QVERIFY2(written.contains(QStringLiteral("kelo.auth: Signed in")), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("kelo.auth: Signed out")), qPrintable(written));
        for (const QString &secret :
             {accessToken, refreshToken, QStringLiteral("Cajero-2026"),
              QString::fromLatin1(SampleClients::validCedula), QStringLiteral("Benalcázar"),
              QStringLiteral("cliente@correo.ec"), QStringLiteral("0991234567")})
            QVERIFY2(!written.contains(secret), qPrintable(secret));
    }
};

QTEST_MAIN(TestWholeProgram)
#include "tst_whole_program.moc"
