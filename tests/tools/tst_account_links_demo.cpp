#include "app/app_startup.h"
#include "app/instance/single_instance.h"
#include "app/links/link_entry.h"
#include "app/my_app.h"
#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/localization/i18n.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "server/vault/box.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"
#include "ui/account/account_result.h"
#include "ui/account/compact_form_view.h"
#include "ui/account/confirm_email/confirm_email_page.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/account/reset_password/password_reset_confirmation.h"
#include "ui/account/reset_password/reset_password_form.h"
#include "ui/account/reset_password/reset_password_page.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include "await_task.h"
#include "demo_server_calls.h"
#include "demo_server_process.h"
#include "test_time.h"
#include "test_vault.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace DemoServerCalls;

namespace {
const QString email = QStringLiteral("nueva.cajera@cafe.example");
const QString firstPassword = QStringLiteral("Primera-2026");
const QString newPassword = QStringLiteral("Segunda-2026!");

QStringList emlFiles(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
}

// The text of an .eml (its body is base64).
QString mailText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray eml = file.readAll();
    return QString::fromUtf8(QByteArray::fromBase64(eml.mid(eml.indexOf("\r\n\r\n") + 4)));
}
QByteArray mailHeaders(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray eml = file.readAll();
    return eml.left(eml.indexOf("\r\n\r\n"));
}

QString linkIn(const QString &text, const QString &page) {
    const QRegularExpression link(QStringLiteral("kelo://%1\\?\\S+").arg(page));
    return link.match(text).captured(0);
}
} // namespace

// The whole road of the account e-mails: a registration on the demo server
// writes its e-mail to the outbox; its link, given to the program on its
// command line, confirms the account; the password reset's link, handed over
// by a later start, opens the page where the new password is chosen; the
// user signs in with it. The later start is the program itself.
class TestAccountLinksDemo : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _box;
    QTemporaryDir _profile;
    std::unique_ptr<DemoServerProcess> _server;
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<MyApp> _window;

    QString outbox() const { return _box.filePath(QStringLiteral("outbox")); }
    // The data folders' root the program's later start is given.
    QString dataHome() const { return _profile.filePath(QStringLiteral("data")); }
    Router *router() const { return _window->router(); }

    // The newest e-mail of the outbox once there are `count`.
    QString awaitMail(int count) {
        if (!QTest::qWaitFor([&] { return emlFiles(outbox()).size() >= count; }, scaledWait(10000)))
            return {};
        return QDir(outbox()).filePath(emlFiles(outbox()).value(count - 1));
    }

private Q_SLOTS:
    void initTestCase() {
        _server = std::make_unique<DemoServerProcess>(QStringList{"--outbox", outbox()});
        QVERIFY(_server->start());
    }
    void cleanupTestCase() {
        if (_window) {
            QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
            AppStartup::finish(std::move(_window));
        }
        _preferences.reset();
        _vault.reset();
    }

    void theLinksOfTheEmailsOpenThePrograms() {
        // A till registers a cashier (in Spanish); the administrator lets her in.
        const RawAnswer registered = rawExchange("POST", _server->api("/authentication/register"),
                                                 json({{"username", "nueva"},
                                                       {"email", email},
                                                       {"password", firstPassword},
                                                       {"name", QString::fromUtf8("Nueva Cajera")},
                                                       {"workstation", "Caja 2"},
                                                       {"companyCode", "EJIDO"},
                                                       {"language", "es"}}));
        QCOMPARE(registered.status, 200);
        const QString confirmation = awaitMail(1);
        QVERIFY(!confirmation.isEmpty());
        QVERIFY(QFileInfo(confirmation).fileName().contains("confirm-" + email));
        QCOMPARE(QFile::permissions(confirmation) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QVERIFY(mailHeaders(confirmation).contains("Subject: Confirma tu cuenta de KELO POS"));
        const QString confirmLink = linkIn(mailText(confirmation), "confirmEmail");
        QVERIFY2(!confirmLink.isEmpty(), qPrintable(mailText(confirmation)));
        QVERIFY(!mailText(confirmation).contains(firstPassword));

        const QString admin = signIn(*_server);
        QVERIFY(!admin.isEmpty());
        QString userId;
        for (const QJsonValue &user :
             rawExchange("GET", _server->api("/authentication/UsersActivation"), {}, admin)
                 .json()
                 .value("companyUsers")
                 .toArray()) {
            if (user["email"].toString() == email)
                userId = user["id"].toString();
        }
        QVERIFY(!userId.isEmpty());
        QCOMPARE(rawExchange("POST", _server->api("/authentication/AuthorizeUser"),
                             json({{"userId", userId}, {"isAuthorized", true}}), admin)
                     .status,
                 200);

        // The program starts with the link on its command line.
        _vault = std::make_unique<TestVault>();
        _vault->storage()->box().put(DatabaseService::customApiUrlKey, _server->url());
        _preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
            _profile.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        // The socket a start of the program with `dataHome()` looks for.
        SingleInstance running(
            SingleInstance::socketName(QDir(dataHome()).filePath(QStringLiteral("Kelo/KELO POS"))));
        QVERIFY(!running.handOver(QString(), std::chrono::milliseconds(500)));
        QVERIFY(running.listen());
        _window = awaitTask(
            AppStartup::start(_preferences.get(), _vault->storage(), QStringLiteral("es_EC")));
        _window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        LinkEntry::start(*locator.get<AppContext>(), router(), _window.get(), running,
                         LinkEntry::fromArguments({"kelo-pos", confirmLink}), {});
        ConfirmEmailPage *confirmed = nullptr;
        QTRY_VERIFY((confirmed = qobject_cast<ConfirmEmailPage *>(router()->currentPage())));
        QCOMPARE(confirmed->email(), email);
        QTRY_VERIFY_WITH_TIMEOUT(confirmed->result().has_value(), scaledWait(10000));
        QCOMPARE(confirmed->result(), std::optional<bool>(true));
        // The server took the token: it works once.
        const QUrlQuery query{QUrl(confirmLink)};
        QVERIFY(rawExchange("POST", _server->api("/authentication/ConfirmEmail"),
                            json({{"token", query.queryItemValue("token", QUrl::FullyDecoded)},
                                  {"email", email}}))
                    .status >= 400);

        // The registration ran again once its password was hashed: one e-mail still.
        QCOMPARE(emlFiles(outbox()).size(), 1);

        // She forgot her password; a later start hands the e-mail's link over.
        QCOMPARE(rawExchange("POST", _server->api("/authentication/ForgotPassword"),
                             json({{"email", email}}), {}, {{"Accept-Language", "es-EC,es;q=0.9"}})
                     .status,
                 200);
        const QString reset = awaitMail(2);
        QVERIFY(!reset.isEmpty());
        QVERIFY(QFileInfo(reset).fileName().contains("reset-" + email));
        // Written in the language of the request.
        QVERIFY(mailText(reset).contains(QString::fromUtf8("contraseña")));
        const QString resetLink = linkIn(mailText(reset), "resetPassword");
        QVERIFY(!resetLink.isEmpty());
        // A second start of the program itself, on the same profile: it finds
        // the running one, hands the link over and ends.
        QProcess later;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        later.setProcessEnvironment(environment);
        later.start(QStringLiteral(KELO_POS_PROGRAM), {resetLink});
        ResetPasswordPage *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (page = qobject_cast<ResetPasswordPage *>(router()->currentPage())), scaledWait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, scaledWait(10000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(page->email(), email);
        QTest::keyClicks(page->form()->password()->edit(), newPassword);
        QTest::keyClicks(page->form()->confirmation()->edit(), newPassword);
        QTest::mouseClick(page->view()->actionButton(), Qt::LeftButton);
        PasswordResetConfirmation *done = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((done = _window->findChild<PasswordResetConfirmation *>()),
                                 scaledWait(10000));
        QVERIFY(done->result()->isSuccess());
        QTest::mouseClick(done->result()->getStartedButton(), Qt::LeftButton);
        QTRY_COMPARE(router()->location(), QStringLiteral("/login"));

        // The old password no longer signs in; the new one does, in the program.
        QVERIFY(signIn(*_server, "nueva", firstPassword).isEmpty());
        LoginPage *login = nullptr;
        QTRY_VERIFY((login = qobject_cast<LoginPage *>(router()->currentPage())));
        QTest::keyClicks(login->form()->username()->edit(), QStringLiteral("nueva"));
        QTest::keyClicks(login->form()->password()->edit(), newPassword);
        QTest::mouseClick(login->view()->logInButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(locator.get<AuthBloc>()->state()->isAuthenticated,
                                 scaledWait(10000));
        // One e-mail per request, whatever runs each took.
        QCOMPARE(emlFiles(outbox()).size(), 2);
        for (const QString &file : emlFiles(outbox())) {
            const QString text = mailText(QDir(outbox()).filePath(file));
            QVERIFY(!text.contains(firstPassword) && !text.contains(newPassword));
        }
    }
};

QTEST_MAIN(TestAccountLinksDemo)
#include "tst_account_links_demo.moc"
