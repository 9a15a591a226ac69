/*
 * Runs a whole ProgramWindow against a local fake server and hands account links to a LinkEntry
 * built on that window's router. Each test that opens a link first lets the program settle on its
 * start page, then creates the LinkEntry and passes it the text. The effect is read back from the
 * router's path and query, the question dialog, the window's bars and the requests the server
 * recorded. One server lasts for the whole run, while session, program and links belong to a
 * single row and are taken down in reverse order.
 */
#include "app/links/link_entry.h"

#include "contract/account/token_model.h"
#include "domain/account/account_link_reader.h"
#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/account/confirm_email/confirm_email_page.h"
#include "ui/account/reset_password/reset_password_page.h"
#include "ui/shared/navigation/router.h"

#include "fake_server.h"
#include "program_window.h"
#include "server_session.h"
#include "test_context.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// Used both to register the answers in init and to look up requests in the tests, so the two sides
// cannot drift apart.
const QString confirmPath = ServerSession::api("/authentication/ConfirmEmail");
const QString logoutPath = ServerSession::api("/authentication/logout");
} // namespace

// The links of the account e-mails, handed to the running program: each opens
// its page with both values, signed out; a signed-in user is asked first;
// what is not one of our links opens nothing and says why.
class TestLinkEntry : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order of declaration, so links go before the program, the
    // program before the session and the session before the server.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<ProgramWindow> _program;
    std::unique_ptr<LinkEntry> _links;

    // Needs a started server, since the port comes from it. The rest is filled in last, so percent
    // escapes in it are not taken for place markers.
    QString serverLink(const QString &rest) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(_server.port()).arg(rest);
    }
    // A body that is not a JSON object still adds an empty object, so the size of the list equals
    // the number of requests.
    QList<QJsonObject> sentTo(const QString &path) const {
        QList<QJsonObject> bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", path))
            bodies.append(QJsonDocument::fromJson(request.body).object());
        return bodies;
    }
    Router *router() const { return _program->router(); }
    QString path() const { return router()->state().path(); }

    // Finds the button by its object name. The question must already be open, so callers wait for
    // it first. A failed QVERIFY here leaves only this helper; the calling test goes on with the
    // failure recorded.
    void answer(const QString &which) {
        QPushButton *button = _links->question()->findChild<QPushButton *>(which);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QVERIFY(_server.start());
    }
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _server.on("POST", confirmPath, FakeAnswer::json(200, ""));
        _server.on("POST", logoutPath, FakeAnswer::json(200, "{}"));
        // The server outlives the rows, so requests of earlier ones are dropped here; otherwise
        // counts such as the single confirmation would be off.
        _server.clearRequests();
    }
    void cleanup() {
        _links.reset();
        _program.reset();
        // The sign-in state may still be working on what the test started. Its handlers must
        // finish while the session they work with exists, hence the wait before the reset below.
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        _session.reset();
    }

    void theLinkAmongTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");
        QTest::newRow("none") << QStringList{"kelo-pos"} << "";
        QTest::newRow("the link") << QStringList{"kelo-pos", "kelo://confirmEmail?token=a"}
                                  << "kelo://confirmEmail?token=a";
        QTest::newRow("after an option")
            << QStringList{"kelo-pos", "--reverse", "kelo://resetPassword"}
            << "kelo://resetPassword";
        QTest::newRow("options only") << QStringList{"kelo-pos", "--reverse"} << "";
    }
    void theLinkAmongTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        // A static call, so these rows build neither window nor links; cleanup then resets two
        // empty pointers, which does nothing.
        QCOMPARE(LinkEntry::fromArguments(arguments), link);
    }

    // Signed out, a link opens its page at once with both values, as the
    // mail wrote them; the confirmation goes to the server once.
    void signedOutTheLinkOpensItsPage_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        // The escapes are decoded exactly once on the way to the page: %2B becomes a plus sign and
        // %40 an at sign.
        QTest::newRow("confirmation") << "kelo://confirmEmail?token=t%2B1&email=ana%40x.ec"
                                      << "/confirmEmail"
                                      << "t+1"
                                      << "ana@x.ec";
        QTest::newRow("reset, no e-mail") << "kelo://resetPassword?token=r-2"
                                          << "/resetPassword"
                                          << "r-2"
                                          << "";
        // SERVER is a mark that the test replaces with the fake server's address. Here the e-mail
        // comes before the token, which must make no difference.
        QTest::newRow("the server's web address") << "SERVER/resetPassword?email=b%40y.ec&token=r-3"
                                                  << "/resetPassword"
                                                  << "r-3"
                                                  << "b@y.ec";
    }
    void signedOutTheLinkOpensItsPage() {
        QFETCH(QString, link);
        QFETCH(QString, page);
        QFETCH(QString, token);
        QFETCH(QString, email);
        link.replace(QStringLiteral("SERVER"), serverLink({}));
        _program = std::make_unique<ProgramWindow>();
        // The start's own navigation has to be over first, or it could replace the page that the
        // link opens.
        QTRY_COMPARE(path(), QStringLiteral("/login"));
        _links = std::make_unique<LinkEntry>(TestContext::of(locator), router());
        _links->open(link);
        QTRY_COMPARE(path(), page);
        QVERIFY(!_links->question());
        QCOMPARE(router()->state().queryText("token"), token);
        QCOMPARE(router()->state().queryText("email"), email);
        if (page == "/confirmEmail") {
            // The cast gives null for any other kind of page, so the check below proves the page's
            // type as well as guarding the two calls after it.
            auto *shown = qobject_cast<ConfirmEmailPage *>(router()->currentPage());
            QVERIFY(shown);
            QCOMPARE(shown->token(), token);
            QCOMPARE(shown->email(), email);
            // The request leaves on its own time after the page is shown, so it is waited for
            // before first() reads the list.
            QTRY_COMPARE(sentTo(confirmPath).size(), 1);
            QCOMPARE(sentTo(confirmPath).first().value("token").toString(), token);
            QCOMPARE(sentTo(confirmPath).first().value("email").toString(), email);
        } else {
            QVERIFY(qobject_cast<ResetPasswordPage *>(router()->currentPage()));
        }
    }

    // What is not one of our links opens nothing: the red bar says why, as
    // plain text.
    void otherTextsOpenNothing_data() {
        // Holds the key of the message; the wording is looked up in the test. The rows cover a
        // known page on a foreign host, our scheme with an unknown page, and text that is no link.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another server") << "https://evil.example/resetPassword?token=a"
                                        << "link_other_server";
        QTest::newRow("another page") << "kelo://home/settings"
                                      << "link_unknown_page";
        QTest::newRow("markup") << "<b>kelo</b>"
                                << "link_not_understood";
    }
    void otherTextsOpenNothing() {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        _program = std::make_unique<ProgramWindow>();
        QTRY_COMPARE(path(), QStringLiteral("/login"));
        _links = std::make_unique<LinkEntry>(TestContext::of(locator), router());
        _links->open(text);
        const QString expected = AccountLinkReader::refusalText({reason});
        // On a timeout the message lists the bars that were there, which shows whether the wrong
        // reason or none at all came up.
        QTRY_VERIFY2(_program->bars().contains(expected), qPrintable(_program->bars().join('|')));
        // Checked after the bar is up, when the text has been dealt with; earlier the path would
        // prove nothing.
        QCOMPARE(path(), QStringLiteral("/login"));
        QVERIFY(_server.requestsTo("POST", confirmPath).isEmpty());
    }

    // Signed in, the link asks first: "No" keeps the user signed in where
    // they were; "Yes" signs out, then opens the latest link given.
    void signedInTheLinkAsksFirst() {
        // Signing in comes before the window is built, so the program starts signed in. The
        // refresh token r-1 turns up again in the logout request below.
        QVERIFY(_session->signIn(_server, QStringLiteral("a-1"), QStringLiteral("r-1")));
        _program = std::make_unique<ProgramWindow>();
        QTRY_VERIFY(!path().isEmpty() && path() != QStringLiteral("/login"));
        QVERIFY(ProgramWindow::waitForFades(router()));
        const QString signedInAt = router()->location();
        _links = std::make_unique<LinkEntry>(TestContext::of(locator), router());

        _links->open(QStringLiteral("kelo://confirmEmail?token=no&email=n"));
        QTRY_VERIFY(_links->question());
        QCOMPARE(_links->question()->findChild<QLabel *>("questionTitle")->text(),
                 i18n("Sign out"));
        QCOMPARE(_links->question()->findChild<QLabel *>("questionText")->text(),
                 i18n("link_signs_out"));
        // The pointer turns null once the dialog is deleted, which tells a closed question from
        // one that is merely hidden.
        const QPointer<QDialog> first(_links->question());
        answer(QStringLiteral("no"));
        QTRY_VERIFY(first.isNull());
        QCOMPARE(router()->location(), signedInAt);
        QVERIFY(_session->isAuthenticated());
        QVERIFY(_server.requestsTo("POST", logoutPath).isEmpty());

        // Second round: the link with token "old" opens the question and "new" arrives while it is
        // open, so "old" must not reach the server.
        _links->open(QStringLiteral("kelo://confirmEmail?token=old&email=o"));
        QTRY_VERIFY(_links->question());
        const QPointer<QDialog> asked(_links->question());
        _links->open(QStringLiteral("kelo://confirmEmail?token=new&email=n%40x.ec"));
        // Still the one question, now about the latest link.
        QCOMPARE(_links->question(), asked.data());
        answer(QStringLiteral("yes"));
        QTRY_COMPARE(path(), QStringLiteral("/confirmEmail"));
        QVERIFY(ProgramWindow::waitForFades(router()));
        // Compared again once the fades are over, so a page change following the sign-out that
        // replaced the link's page would show here.
        QCOMPARE(path(), QStringLiteral("/confirmEmail"));
        QCOMPARE(router()->state().queryText("token"), QStringLiteral("new"));
        QVERIFY(!_session->isAuthenticated());
        QCOMPARE(_session->storedPair().refreshToken, QString());
        const QList<QJsonObject> logouts = sentTo(logoutPath);
        QCOMPARE(logouts.size(), 1);
        QCOMPARE(logouts.first().value("refreshToken").toString(), QStringLiteral("r-1"));
        QTRY_COMPARE(sentTo(confirmPath).size(), 1);
        QCOMPARE(sentTo(confirmPath).first().value("token").toString(), QStringLiteral("new"));
    }

    // A later start brings the window back to the front.
    void aLaterStartBringsTheWindowUp() {
        _program = std::make_unique<ProgramWindow>();
        QTRY_COMPARE(path(), QStringLiteral("/login"));
        _links = std::make_unique<LinkEntry>(TestContext::of(locator), router());
        // Minimised first, so that the window coming back can be told from one that was open all
        // along.
        _program->window()->showMinimized();
        QTRY_VERIFY(_program->window()->isMinimized());
        _links->openFromAnotherStart(QStringLiteral("kelo://resetPassword?token=w"));
        QTRY_VERIFY(!_program->window()->isMinimized());
        QVERIFY(_program->window()->isVisible());
        QTRY_COMPARE(path(), QStringLiteral("/resetPassword"));
    }
};

// The tests show widgets and click buttons, so they need the application object with a user
// interface that this macro creates.
QTEST_MAIN(TestLinkEntry)
#include "tst_link_entry.moc"
