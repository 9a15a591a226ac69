/*
 * Types links and other texts into the dialog behind the button and reads the router to see what
 * opened. Each data row names the starting page and the text. The server serves the whole run,
 * while a session and a program window are made inside each test, in that order, so the window is
 * destroyed before the session. Both tests end by waiting for AuthBloc's handlers, since an opened
 * page can start work that needs the session.
 */
#include "domain/account/account_link_reader.h"
#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/account/compact_form_view.h"
#include "ui/account/forgot_password/forgot_password_page.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/account/paste_link/paste_link_button.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include "fake_server.h"
#include "program_window.h"
#include "server_session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// "I have a link" on the login and password recovery pages: the pasted link
// opens its page; anything else stays in the field with the reason under it.
class TestPasteLink : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

    // The button is reached through a different page type in each case, so the casts are tried in
    // turn. Any other page gives null.
    static PasteLinkButton *buttonOn(QWidget *page) {
        if (auto *login = qobject_cast<LoginPage *>(page))
            return login->view()->pasteLinkButton();
        if (auto *recovery = qobject_cast<ForgotPasswordPage *>(page))
            return recovery->view()->pasteLinkButton();
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QVERIFY(_server.start());
        _server.on("POST", ServerSession::api("/authentication/ConfirmEmail"),
                   FakeAnswer::json(200, ""));
    }

    void pastedLinkOpensItsPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        QTest::newRow("login, reset link, Open")
            << "/login"
            << "kelo://resetPassword?email=ana%40x.ec&token=k1" << false << "/resetPassword"
            << "k1"
            << "ana@x.ec";
        // The blanks round the link and the swapped order of its parameters must make no
        // difference.
        QTest::newRow("recovery, confirmation link, Enter")
            << "/forgotPassword"
            << " kelo://confirmEmail?token=k2&email=b%40y.ec " << true << "/confirmEmail"
            << "k2"
            << "b@y.ec";
        // This link has no email, so queryText() must give an empty text for it.
        QTest::newRow("login, the server's web address")
            << "/login"
            << "SERVER/resetPassword?token=k3" << true << "/resetPassword"
            << "k3"
            << "";
    }
    void pastedLinkOpensItsPage() {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(bool, enter);
        QFETCH(QString, opens);
        QFETCH(QString, token);
        QFETCH(QString, email);
        ServerSession session(_server);
        // The address of the fake server is known only at run time, so the row holds a marker that
        // is filled in here.
        text.replace(QStringLiteral("SERVER"), _server.url());
        ProgramWindow program;
        PasteLinkButton *button = buttonOn(program.go<QWidget>(page));
        QVERIFY(button);
        QCOMPARE(button->text(), i18n("I have a link"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(button->field());
        // The pointer turns null when the dialog is deleted, which is how the test later sees that
        // it has closed.
        QPointer<QDialog> dialog(button->dialog());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Typing starts only once the window is active and the field has the focus, as for a real
        // user.
        QTRY_VERIFY(button->field()->edit()->hasFocus());
        QTest::keyClicks(button->field()->edit(), text);
        if (enter)
            QTest::keyClick(button->field()->edit(), Qt::Key_Return);
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>("openLinkButton"), Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        QTRY_COMPARE(program.router()->state().path(), opens);
        QCOMPARE(program.router()->state().queryText("token"), token);
        QCOMPARE(program.router()->state().queryText("email"), email);
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
    }

    // A text that is no link of ours is kept, the reason under it, and
    // nothing opens until it is put right.
    void otherTextsStayWithTheReason_data() {
        // The reason column holds a code, not the text on screen; refusalText() turns it into the
        // message.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("login, another server") << "/login"
                                               << "https://evil.example/resetPassword?token=a"
                                               << "link_other_server";
        QTest::newRow("recovery, nothing") << "/forgotPassword"
                                           << ""
                                           << "link_empty";
        // The scheme is right here, but "home" is no page that such a link may open.
        QTest::newRow("recovery, another page") << "/forgotPassword"
                                                << "kelo://home?token=a"
                                                << "link_unknown_page";
    }
    void otherTextsStayWithTheReason() {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        ServerSession session(_server);
        ProgramWindow program;
        PasteLinkButton *button = buttonOn(program.go<QWidget>(page));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(button->field());
        QVERIFY(QTest::qWaitForWindowActive(button->dialog()));
        // This plain pointer relies on the dialog staying open after a refusal; it must not be
        // used once the good link has been accepted.
        FormTextField *field = button->field();
        // For the empty row this types nothing, and Enter alone must bring the message.
        QTest::keyClicks(field->edit(), text);
        QTest::keyClick(field->edit(), Qt::Key_Return);
        // The expected text comes from the reader itself, so new wording does not break the test.
        QTRY_COMPARE(field->message(),
                     std::optional<QString>(AccountLinkReader::refusalText({reason})));
        QVERIFY(field->messageLabel()->isVisible());
        QCOMPARE(field->edit()->text(), text);
        QVERIFY(button->dialog());
        // The route has not moved: a refused text opens nothing.
        QCOMPARE(program.router()->state().path(), page);

        // Put right, it opens.
        field->edit()->clear();
        // The good link goes into the same field of the same dialog, which shows that a refusal
        // does not block a second try.
        QTest::keyClicks(field->edit(), QStringLiteral("kelo://resetPassword?token=ok"));
        QTest::keyClick(field->edit(), Qt::Key_Return);
        QTRY_COMPARE(program.router()->state().path(), QStringLiteral("/resetPassword"));
        QCOMPARE(program.router()->state().queryText("token"), QStringLiteral("ok"));
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
    }
};

QTEST_MAIN(TestPasteLink)
#include "tst_paste_link.moc"
