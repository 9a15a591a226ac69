/*
 * Tests the page that takes an e-mail address and asks the server for a recovery mail. Tests of
 * layout and typing use showPage(), while those that need routes, dialogs or error bars use
 * showInProgram(). The request tests go through find(), then wait for the recorded body, the
 * RecoverAccount dialog or a bar, since the answer arrives only once the event loop runs. init()
 * sets a successful answer; failure tests replace it before the request that should fail. The
 * loading dialog may still be open when the result appears, so tests wait for it to go before they
 * judge what remains.
 */
#include "domain/account/auth_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/registry/locator.h"
#include "platform/time/app_constants.h"
#include "ui/account/compact_form_view.h"
#include "ui/account/forgot_password/forgot_password_form.h"
#include "ui/account/forgot_password/forgot_password_page.h"
#include "ui/account/forgot_password/recover_account.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/custom_scaffold_simple.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/app_theme.h"

#include "account_page_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// Used both to set answers and to pick out recorded requests, so the two always mean the same
// path.
const QString forgotPath = ServerSession::api("/authentication/ForgotPassword");
} // namespace

class TestForgotPasswordPage : public QObject, private AccountPageFixture<ForgotPasswordPage> {
    Q_OBJECT
public:
    // No page factory is passed here, only the route.
    TestForgotPasswordPage()
        : AccountPageFixture(QStringLiteral("/forgotPassword")) {}

private:
    // The text is typed after whatever the field already holds, so call this on a freshly opened
    // page. It returns without waiting for the answer.
    static void find(ForgotPasswordPage *page, const QString &email) {
        QTest::keyClicks(page->form()->email()->edit(), email);
        QTest::mouseClick(page->view()->actionButton(), Qt::LeftButton);
    }

    // The bodies are kept as raw text and not parsed, so the tests pin the exact JSON, including
    // spaces inside the address.
    QStringList sentAddresses() const {
        QStringList addresses;
        for (const FakeRequest &request : _server.requestsTo("POST", forgotPath))
            addresses.append(QString::fromUtf8(request.body));
        return addresses;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startServer()); }
    void init() {
        beginSession();
        _server.on("POST", forgotPath, FakeAnswer::text(200, "Recovery mail sent"));
    }
    void cleanup() { endSession(); }

    // Orientation alone does not choose the view: 900x600 and 1280x800 are both wider than tall,
    // yet only the first gets the landscape view. The plain column marks the arrangement with a
    // footer, a panel and the primary background.
    void layoutFollowsWidthClassAndOrientation_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("intro");
        QTest::addColumn<bool>("plain");
        const QString search = QStringLiteral("Enter your e-mail address to find your account");
        QTest::newRow("mobile portrait")
            << QSize(400, 800) << "ForgotPasswordPortraitView" << search << false;
        QTest::newRow("mobile landscape")
            << QSize(590, 400) << "ForgotPasswordLandscapeView" << search << false;
        QTest::newRow("tablet landscape")
            << QSize(900, 600) << "ForgotPasswordLandscapeView" << search << false;
        QTest::newRow("small tablet") << QSize(650, 900) << "ForgotPasswordView"
                                      << "Enter your e-mail address" << true;
        QTest::newRow("desktop") << QSize(1280, 800) << "ForgotPasswordView"
                                 << "Enter your e-mail address" << true;
    }
    void layoutFollowsWidthClassAndOrientation() {
        QFETCH(QSize, window);
        QFETCH(QString, view);
        QFETCH(QString, intro);
        QFETCH(bool, plain);
        ForgotPasswordPage *page = showPage(window);
        CompactFormView *shown = page->view();
        QCOMPARE(shown->objectName(), view);
        QCOMPARE(page->scaffold()->backgroundColor(),
                 plain ? AppTheme::primary : QApplication::palette().color(QPalette::Window));
        QVERIFY(labelTexts(shown).contains(QStringLiteral("Recover Your Account")));
        QVERIFY(labelTexts(shown).contains(intro));
        // The footer and the panel only in the plain arrangement.
        QCOMPARE(shown->footer() != nullptr, plain);
        QCOMPARE(shown->surface() != nullptr, plain);
        // The footer and the surface are null in the other arrangements, so they may be used only
        // in here.
        if (plain) {
            QCOMPARE(shown->footer()->text(),
                     QStringLiteral("Developed by KELO © %1").arg(AppConstants::actualYear()));
            // The panel has an upper limit and not a fixed width, so a narrower panel in the 650
            // pixel window passes too.
            QVERIFY(shown->surface()->width() <= CompactFormView::panelMaxWidth);
        }
        QCOMPARE(page->form()->email()->width(), CompactFormView::fieldWidth);
        QCOMPARE(page->form()->email()->edit()->placeholderText(), QStringLiteral("Email"));
        QCOMPARE(shown->cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(shown->actionButton()->text(), QStringLiteral("Find"));
        // Both buttons must be equally wide although their texts differ in length.
        QCOMPARE(shown->cancelButton()->width(), shown->actionButton()->width());
        QVERIFY(shown->cancelButton()->x() < shown->actionButton()->x());
    }

    void emailFieldChecksFromTheFirstEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Required: ";
        QTest::newRow("malformed") << "maria@"
                                   << "Enter a valid e-mail address";
        QTest::newRow("address") << "maria@panaderia.ec"
                                 << "";
    }
    void emailFieldChecksFromTheFirstEdit() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ForgotPasswordPage *page = showPage();
        FormTextField *email = page->form()->email();
        // An untouched field shows no message, even though its content would not pass the check.
        QVERIFY(!email->message());
        // One extra character is typed and removed again, so that even the row with nothing to
        // type edits the field. For "maria@" the field goes through "maria@x" and is judged on
        // "maria@".
        QTest::keyClicks(email->edit(), text + QStringLiteral("x"));
        QTest::keyClick(email->edit(), Qt::Key_Backspace);
        // A field without a message is read as an empty text, which is what the valid address
        // expects.
        QCOMPARE(email->message().value_or(QString()), message);
    }

    void findSendsTheAddressAsTypedWithoutChecking_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        // The outer spaces are part of the case: the body must be {"email":" maria@ "}, neither
        // trimmed nor rejected.
        QTest::newRow("malformed") << " maria@ ";
    }
    void findSendsTheAddressAsTypedWithoutChecking() {
        QFETCH(QString, typed);
        ForgotPasswordPage *page = showInProgram();
        find(page, typed);
        // The expected body is put together by hand, which works because the typed texts hold no
        // quote or backslash that JSON would escape.
        QTRY_COMPARE(sentAddresses(), QStringList{QStringLiteral(R"({"email":"%1"})").arg(typed)});
    }

    void successOpensTheDialogWithTheTypedAddress() {
        ForgotPasswordPage *page = showInProgram();
        find(page, QStringLiteral("maria@panaderia.ec"));

        QTRY_COMPARE(_program->openDialogs<RecoverAccount>().size(), 1);
        RecoverAccount *dialog = _program->openDialogs<RecoverAccount>().first();
        // The server's answer is not an address: the dialog shows the one typed.
        QCOMPARE(dialog->emailField()->text(), QStringLiteral("maria@panaderia.ec"));
        QVERIFY(dialog->emailField()->edit()->isReadOnly());
        QVERIFY(labelTexts(dialog).contains(
            QStringLiteral("We have sent you an e-mail to recover your account")));
        QCOMPARE(dialog->footer()->text(), QStringLiteral("Developed by KELO © "));
        // It takes the place of the page and stays after the loading dialog has gone.
        QCOMPARE(dialog->geometry().size(), _program->window()->size());
        // The loading dialog must close without taking this one with it; the short wait after it
        // would reveal a late close.
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        QTest::qWait(50);
        QVERIFY(dialog->isVisible());
        QCOMPARE(_program->topDialog(), dialog);
        // A plain QDialog closes on Escape, so this checks that the recovery dialog holds its
        // ground.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QVERIFY(_program->bars().isEmpty());
    }

    void resendSendsTheTypedAddressAgainAndOpensAnotherDialog() {
        ForgotPasswordPage *page = showInProgram();
        find(page, QStringLiteral("maria@panaderia.ec"));
        QTRY_COMPARE(_program->openDialogs<RecoverAccount>().size(), 1);
        RecoverAccount *first = _program->openDialogs<RecoverAccount>().first();
        // The first loading dialog has to be gone before the resend, or the later wait could not
        // tell the two requests apart.
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());

        // The same answer again still opens a dialog, above the first.
        QTest::mouseClick(first->resendButton(), Qt::LeftButton);
        QTRY_COMPARE(_program->openDialogs<RecoverAccount>().size(), 2);
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        // The count is read again after a pause, to catch a third dialog or one that closes late.
        QTest::qWait(50);
        QCOMPARE(_program->openDialogs<RecoverAccount>().size(), 2);
        QVERIFY(_program->topDialog() != first);
        QCOMPARE(_program->openDialogs<RecoverAccount>().last()->emailField()->text(),
                 QStringLiteral("maria@panaderia.ec"));
        const QString body = QStringLiteral(R"({"email":"maria@panaderia.ec"})");
        // Two equal bodies show that the resend uses the address typed at first and not the
        // server's answer.
        QCOMPARE(sentAddresses(), (QStringList{body, body}));

        QTest::mouseClick(_program->openDialogs<RecoverAccount>().last()->logInLink(),
                          Qt::LeftButton);
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
        // The link is pressed in the last dialog, but leaving for the login page must close the
        // one below it as well.
        QTRY_VERIFY(_program->openDialogs<RecoverAccount>().isEmpty());
    }

    void aFailedResendIsShownOverTheDialog() {
        ForgotPasswordPage *page = showInProgram();
        find(page, QStringLiteral("maria@panaderia.ec"));
        QTRY_COMPARE(_program->openDialogs<RecoverAccount>().size(), 1);
        RecoverAccount *dialog = _program->openDialogs<RecoverAccount>().first();
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());

        // The answer is changed only after the first request has succeeded, so that just the
        // resend fails.
        _server.on("POST", forgotPath, FakeAnswer::json(500, ""));
        QTest::mouseClick(dialog->resendButton(), Qt::LeftButton);
        // The bars are looked up in the dialog, because one in the window behind it would be
        // covered.
        QTRY_COMPARE(barTexts(dialog), QStringList{"Server error, please try again later"});
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        // The list must hold the same dialog as before: the failure neither closes it nor opens
        // another.
        QCOMPARE(_program->openDialogs<RecoverAccount>(), QList<RecoverAccount *>{dialog});
    }

    void failuresShowTheErrorBarAndKeepTheForm_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("error");
        // A status of 200 alone is no success: this row differs from the answer in init() only by
        // its body, and an error is expected.
        QTest::newRow("no such user") << FakeAnswer::text(200, "") << "User not found";
        QTest::newRow("server failure")
            << FakeAnswer::json(500, "") << "Server error, please try again later";
        QTest::newRow("not found")
            << FakeAnswer::json(404, "") << "The requested record was not found";
    }
    void failuresShowTheErrorBarAndKeepTheForm() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, error);
        _server.on("POST", forgotPath, answer);
        ForgotPasswordPage *page = showInProgram();
        find(page, QStringLiteral("nadie@panaderia.ec"));
        // The whole list is compared, so a second bar for the same failure would fail the test.
        QTRY_COMPARE(_program->bars(), QStringList{error});
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        QVERIFY(_program->openDialogs<RecoverAccount>().isEmpty());
        // The address stays in the field, so the user can correct it and try again.
        QCOMPARE(page->form()->email()->text(), QStringLiteral("nadie@panaderia.ec"));
    }

    void anEarlierRecoveryOpensNoDialogOnEntry() {
        ForgotPasswordPage *page = showInProgram();
        find(page, QStringLiteral("maria@panaderia.ec"));
        QTRY_COMPARE(_program->openDialogs<RecoverAccount>().size(), 1);
        // The state left by the first recovery is what could open a dialog on the next visit.
        // Without this check the test could pass with nothing left over.
        QVERIFY(locator.get<AuthBloc>()->stateAs<EmailSent>());

        _program->go<QWidget>(QStringLiteral("/login"));
        QVERIFY(_program->go<ForgotPasswordPage>(QStringLiteral("/forgotPassword")));
        // The absence of a dialog can only be checked after giving one time to open.
        QTest::qWait(50);
        QVERIFY(_program->openDialogs<RecoverAccount>().isEmpty());
    }

    void cancelLeadsToTheLoginPage() {
        ForgotPasswordPage *page = showInProgram();
        QTest::mouseClick(page->view()->cancelButton(), Qt::LeftButton);
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
        // No request at all may have been made, on any path, so cancelling sends nothing.
        QVERIFY(_server.requests().isEmpty());
    }

    void switchingArrangementKeepsTheAddress() {
        ForgotPasswordPage *page = showPage();
        QTest::keyClicks(page->form()->email()->edit(), QStringLiteral("maria@panaderia.ec"));
        // Each size must lead to another arrangement than the one before: portrait, landscape,
        // then plain. The page's starting size must not already give the portrait view, or the
        // first pass would find the old view still alive.
        for (const QSize size : {QSize(500, 900), QSize(900, 600), QSize(1280, 800)}) {
            // Watched, since a new view may take the old one's freed place in memory.
            const QPointer<CompactFormView> before = page->view();
            page->resize(size);
            // The pointer is checked right after the resize, with no event loop in between, so the
            // old view has to be deleted at once and not through deleteLater().
            QVERIFY(before.isNull());
            QVERIFY(page->view() != before);
            // The form is asked for again after each resize, so the check holds whether the page
            // moves its form or builds a new one with the same text.
            QCOMPARE(page->form()->email()->text(), QStringLiteral("maria@panaderia.ec"));
            QVERIFY(page->form()->email()->isVisible());
        }
    }
};

QTEST_MAIN(TestForgotPasswordPage)
#include "tst_forgot_password_page.moc"
