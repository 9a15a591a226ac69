/*
 * Checks the page that sets a new password from a link holding a token and an e-mail address. The
 * fixture receives both the link and a factory for the page; init() gives each test a fresh
 * session and a default 200 answer from the fake server. Most tests that submit go through save(),
 * which types both texts and presses the button, and then read the JSON bodies back through
 * sent(). Because the exchange runs through the event loop, its results are awaited with the QTRY
 * macros.
 */
#include "domain/account/auth_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/registry/locator.h"
#include "ui/account/account_result.h"
#include "ui/account/compact_form_view.h"
#include "ui/account/reset_password/password_reset_confirmation.h"
#include "ui/account/reset_password/reset_password_form.h"
#include "ui/account/reset_password/reset_password_page.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"
#include "ui/shared/layout/custom_scaffold_simple.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/app_theme.h"

#include "account_page_fixture.h"

#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
const QString resetPath = ServerSession::api("/authentication/ResetPassword");
// The address is percent-encoded: "%40" has to arrive at the server as "@".
const QString resetLink = QStringLiteral("/resetPassword?token=tok-1&email=maria%40panaderia.ec");
} // namespace

class TestResetPasswordPage : public QObject, private AccountPageFixture<ResetPasswordPage> {
    Q_OBJECT
public:
    // This page cannot be built without a token and an address, so the fixture gets a factory
    // besides the link. Both have to carry the same two values, or tests would expect different
    // bodies depending on how the page was opened.
    TestResetPasswordPage()
        : AccountPageFixture(resetLink, [] {
            const AppContext &context = TestContext::of(locator);
            return std::make_unique<ResetPasswordPage>(context.auth, context.ui,
                                                       QStringLiteral("tok-1"),
                                                       QStringLiteral("maria@panaderia.ec"));
        }) {}

private:
    // The keys are added to whatever the fields already hold, so this suits a page whose fields
    // are empty. To submit the same texts again, press the button alone. An empty string types
    // nothing and leaves its field untouched.
    static void save(ResetPasswordPage *page, const QString &password,
                     const QString &confirmation) {
        QTest::keyClicks(page->form()->password()->edit(), password);
        QTest::keyClicks(page->form()->confirmation()->edit(), confirmation);
        QTest::mouseClick(page->view()->actionButton(), Qt::LeftButton);
    }

    // Returns the bodies of all reset requests received so far in this session. A body that is not
    // a JSON object shows up as an empty object, so it is still counted.
    QList<QJsonObject> sent() const {
        QList<QJsonObject> bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", resetPath))
            bodies.append(QJsonDocument::fromJson(request.body).object());
        return bodies;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startServer()); }
    void init() {
        beginSession();
        // Success with an empty body; the refusal test registers its own answer over this one.
        _server.on("POST", resetPath, FakeAnswer::json(200, ""));
    }
    void cleanup() { endSession(); }

    void layoutFollowsWidthClassAndOrientation_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("view");
        // Decides two expectations at once: the primary background and the presence of a footer.
        QTest::addColumn<bool>("plain");
        QTest::newRow("mobile portrait") << QSize(400, 800) << "ResetPasswordPortraitView" << false;
        QTest::newRow("tablet landscape")
            << QSize(900, 600) << "ResetPasswordLandscapeView" << false;
        // An upright window of this width still takes the plain view, so orientation matters only
        // in some width classes.
        QTest::newRow("small tablet") << QSize(650, 900) << "ResetPasswordView" << true;
        QTest::newRow("desktop") << QSize(1280, 800) << "ResetPasswordView" << true;
    }
    void layoutFollowsWidthClassAndOrientation() {
        QFETCH(QSize, window);
        QFETCH(QString, view);
        QFETCH(bool, plain);
        ResetPasswordPage *page = showPage(window);
        CompactFormView *shown = page->view();
        QCOMPARE(shown->objectName(), view);
        QCOMPARE(page->scaffold()->backgroundColor(),
                 plain ? AppTheme::primary : QApplication::palette().color(QPalette::Window));
        QVERIFY(labelTexts(shown).contains(QStringLiteral("Reset Password")));
        // Only the plain view has a footer; in the other arrangements footer() must return null.
        QCOMPARE(shown->footer() != nullptr, plain);
        QCOMPARE(page->form()->password()->edit()->placeholderText(),
                 QStringLiteral("Enter the new password"));
        QCOMPARE(page->form()->confirmation()->edit()->placeholderText(),
                 QStringLiteral("Confirm password"));
        // Both fields keep this fixed width in every arrangement tested.
        QCOMPARE(page->form()->password()->width(), CompactFormView::fieldWidth);
        QCOMPARE(page->form()->confirmation()->width(), CompactFormView::fieldWidth);
        QCOMPARE(shown->actionButton()->text(), QStringLiteral("Save"));
        QCOMPARE(shown->cancelButton()->text(), QStringLiteral("Cancel"));
    }

    void eachFieldChecksItselfOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString weak =
            QStringLiteral("At least 8 characters, with an upper-case letter, a lower-case "
                           "letter and a digit");
        // The same message is expected under both fields, so an empty confirmation also reads
        // "Required: Password".
        QTest::newRow("empty") << ""
                               << "Required: Password";
        QTest::newRow("no digit") << "Secreto" << weak;
        QTest::newRow("five characters") << "Sec12" << weak;
        QTest::newRow("strong") << "Secret12"
                                << "";
    }
    void eachFieldChecksItselfOnly() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ResetPasswordPage *page = showPage();
        // The other field holds something else: the fields are not compared.
        QTest::keyClicks(page->form()->password()->edit(), QStringLiteral("Other9"));
        for (FormTextField *field : {page->form()->password(), page->form()->confirmation()}) {
            // Each field starts from empty, so that after the next two steps it holds exactly
            // `text`.
            field->edit()->clear();
            // Typing one letter more and deleting it makes even the empty row count as an edit,
            // and the message is then the one for `text` itself.
            QTest::keyClicks(field->edit(), text + QStringLiteral("x"));
            QTest::keyClick(field->edit(), Qt::Key_Backspace);
            QCOMPARE(field->message().value_or(QString()), message);
        }
    }

    // Each row breaks the equality in one way. The comparison respects letter case and does not
    // trim, so "Secret12 " with a space at its end is a different text.
    void differentTextsAreRefusedAndNothingIsSent_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("different") << "Secret12"
                                   << "Secret2";
        QTest::newRow("letter case") << "Secret12"
                                     << "secret12";
        QTest::newRow("trailing space") << "Secret12"
                                        << "Secret12 ";
        QTest::newRow("one empty") << "Secret12"
                                   << "";
    }
    void differentTextsAreRefusedAndNothingIsSent() {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        ResetPasswordPage *page = showInProgram();
        save(page, password, confirmation);
        // The mismatch is reported in a message bar after pressing "Save", not under one of the
        // fields as on the registration page.
        QTRY_COMPARE(_program->bars(), QStringList{"The passwords do not match"});
        // Lets a request sent by mistake arrive before the list is checked.
        QTest::qWait(50);
        QVERIFY(_server.requests().isEmpty());
        QVERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        // The refusal must leave both texts as typed, so that the user can correct one of them.
        QCOMPARE(page->form()->password()->text(), password);
        QCOMPARE(page->form()->confirmation()->text(), confirmation);
    }

    // Only the comparison of the two texts decides about sending. The messages under the fields do
    // not hold the request back, so "abc" and even two empty texts go out, and judging them is
    // left to the server.
    void equalTextsAreSentWhateverTheChecksSay_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("strong") << "Secret12";
        QTest::newRow("weak") << "abc";
        QTest::newRow("both empty") << "";
    }
    void equalTextsAreSentWhateverTheChecksSay() {
        QFETCH(QString, password);
        ResetPasswordPage *page = showInProgram();
        save(page, password, password);
        QTRY_COMPARE(sent().size(), 1);
        QCOMPARE(sent().first(), QJsonObject({{"token", "tok-1"},
                                              {"email", "maria@panaderia.ec"},
                                              {"password", password}}));
    }

    // The first row traced: in "x+y%2Bz%25AF%3D" the bare "+" stays, "%2B" becomes "+", "%25"
    // becomes "%" and "%3D" becomes "=", which gives "x+y+z%AF=".
    void linkValuesReachTheServerAsTheLinkCarriedThem_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        // An escape is resolved once: "%25AF" stays "%AF", never a byte of its own.
        QTest::newRow("plus and percent") << "token=x+y%2Bz%25AF%3D&email=ana%40shop.ec"
                                          << "x+y+z%AF="
                                          << "ana@shop.ec";
        // A bare "+" is not read as a space, and a "%" without two hexadecimal digits after it is
        // kept as it stands.
        QTest::newRow("bare plus and lone percent") << "token=a+b%c&email=ana+1%40shop.ec"
                                                    << "a+b%c"
                                                    << "ana+1@shop.ec";
        // A value absent from the link becomes an empty text, and the request is sent all the
        // same.
        QTest::newRow("no token") << "email=ana%40shop.ec"
                                  << ""
                                  << "ana@shop.ec";
        QTest::newRow("no email") << "token=t0k"
                                  << "t0k"
                                  << "";
    }
    void linkValuesReachTheServerAsTheLinkCarriedThem() {
        QFETCH(QString, query);
        QFETCH(QString, token);
        QFETCH(QString, email);
        // Opens the page by its link, so the values pass through the program's own reading of the
        // query instead of the factory above.
        ResetPasswordPage *page = showInProgram(QStringLiteral("/resetPassword?") + query);
        QVERIFY(page);
        save(page, QStringLiteral("Secret12"), QStringLiteral("Secret12"));
        QTRY_COMPARE(sent().size(), 1);
        QCOMPARE(sent().first().value("token").toString(), token);
        QCOMPARE(sent().first().value("email").toString(), email);
    }

    void successOpensTheConfirmationEveryTime() {
        ResetPasswordPage *page = showInProgram();
        save(page, QStringLiteral("Secret12"), QStringLiteral("Secret12"));
        QTRY_COMPARE(_program->openDialogs<PasswordResetConfirmation>().size(), 1);
        PasswordResetConfirmation *dialog =
            _program->openDialogs<PasswordResetConfirmation>().first();
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        // The confirmation has to outlast the closing of the loading dialog, so it is looked at
        // again a moment later.
        QTest::qWait(50);
        QVERIFY(dialog->isVisible());
        QCOMPARE(_program->topDialog(), dialog);
        // The confirmation covers the whole program window.
        QCOMPARE(dialog->geometry().size(), _program->window()->size());
        QVERIFY(dialog->result()->isSuccess());
        QCOMPARE(dialog->result()->textLabel()->text(),
                 QStringLiteral("Your password has been changed successfully!"));
        QVERIFY(labelTexts(dialog).contains(QStringLiteral("Password reset confirmation")));
        QCOMPARE(dialog->result()->getStartedButton()->size(), QSize(200, 50));
        // Escape must not close the dialog; the user leaves it with its button.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());

        // A second reset in the same run is confirmed too.
        dialog->done(QDialog::Accepted);
        QTRY_VERIFY(_program->openDialogs<PasswordResetConfirmation>().isEmpty());
        // Only the button is pressed: the fields still hold their texts, and save() would type
        // them a second time behind the first.
        QTest::mouseClick(page->view()->actionButton(), Qt::LeftButton);
        QTRY_COMPARE(_program->openDialogs<PasswordResetConfirmation>().size(), 1);
        // Shows that the second confirmation came from a second request.
        QCOMPARE(sent().size(), 2);

        QTest::mouseClick(_program->openDialogs<PasswordResetConfirmation>()
                              .first()
                              ->result()
                              ->getStartedButton(),
                          Qt::LeftButton);
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
        QTRY_VERIFY(_program->openDialogs<PasswordResetConfirmation>().isEmpty());
    }

    void refusalShowsTheErrorAndKeepsTheTexts_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("error");
        // The bodies are empty, so the text shown can depend only on the status code.
        QTest::newRow("not found")
            << FakeAnswer::json(404, "") << "The requested record was not found";
        QTest::newRow("invalid") << FakeAnswer::json(422, "") << "The data sent is not valid";
        QTest::newRow("server failure")
            << FakeAnswer::json(500, "") << "Server error, please try again later";
    }
    void refusalShowsTheErrorAndKeepsTheTexts() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, error);
        // Has to be registered before saving, in place of the 200 set in init().
        _server.on("POST", resetPath, answer);
        ResetPasswordPage *page = showInProgram();
        save(page, QStringLiteral("Secret12"), QStringLiteral("Secret12"));
        QTRY_COMPARE(_program->bars(), QStringList{error});
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        QVERIFY(_program->openDialogs<PasswordResetConfirmation>().isEmpty());
        QCOMPARE(page->form()->confirmation()->text(), QStringLiteral("Secret12"));
    }

    void switchingArrangementKeepsTextsAndHidesThem() {
        ResetPasswordPage *page = showPage();
        QTest::keyClicks(page->form()->password()->edit(), QStringLiteral("Secret12"));
        // Differs from the password on purpose, so that texts swapped between the fields during a
        // change of view would be noticed.
        QTest::keyClicks(page->form()->confirmation()->edit(), QStringLiteral("Secret2"));
        page->form()->passwordEye()->button()->trigger();
        QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Normal);
        QCOMPARE(page->form()->confirmation()->edit()->echoMode(), QLineEdit::Password);
        // Each size leads to another arrangement, the first one away from the plain view, so the
        // view is replaced in every round.
        for (const QSize size : {QSize(500, 900), QSize(900, 600), QSize(1280, 800)}) {
            // Watched, since a new view may take the old one's freed place in memory.
            const QPointer<CompactFormView> before = page->view();
            page->resize(size);
            // The old view must already be destroyed when resize() returns, as no event loop runs
            // in between.
            QVERIFY(before.isNull());
            QVERIFY(page->view() != before);
            QCOMPARE(page->form()->password()->text(), QStringLiteral("Secret12"));
            QCOMPARE(page->form()->confirmation()->text(), QStringLiteral("Secret2"));
            QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Password);
            // A press toggles the field, so reaching Normal after a single one proves that the
            // resize had left the confirmation hidden. It also makes the next round start with a
            // readable text that has to be hidden again.
            page->form()->confirmationEye()->button()->trigger();
            QCOMPARE(page->form()->confirmation()->edit()->echoMode(), QLineEdit::Normal);
        }
    }

    // Leaving through "Cancel" changes the route during the click and sends nothing to the server.
    void cancelLeadsToTheLoginPage() {
        ResetPasswordPage *page = showInProgram();
        QTest::mouseClick(page->view()->cancelButton(), Qt::LeftButton);
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
        QVERIFY(_server.requests().isEmpty());
    }
};

// Each test file has a main() of its own and so becomes a separate program.
QTEST_MAIN(TestResetPasswordPage)
#include "tst_reset_password_page.moc"
