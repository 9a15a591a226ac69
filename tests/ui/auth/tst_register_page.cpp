/*
 * Drives the registration page with simulated typing, clicks and window resizes, and checks its
 * layout, texts, field messages, outgoing request, dialogs and navigation. A fake server, started
 * once, answers the POST; init() opens a session with a default 201 answer before each test and
 * cleanup() ends it. Tests about the page alone call showPage(), while those that look at dialogs,
 * message bars or the router use showInProgram() or build a ProgramWindow, which is then reached
 * through _program. Answers arrive through the event loop, so results of a click that reaches the
 * server are awaited with the QTRY macros. A resize replaces the page's view but not its form, so
 * tests read the view from the page again after each resize.
 */
#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/app_constants.h"
#include "ui/account/login/login_page.h"
#include "ui/account/register/confirm_account_dialog.h"
#include "ui/account/register/register_form.h"
#include "ui/account/register/register_page.h"
#include "ui/account/register/register_view.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/forms/column_form_text_field.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"
#include "ui/shared/layout/custom_scaffold_simple.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/layout/text_link.h"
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
#include <QToolButton>

namespace {
// Initialised at namespace scope, before main() creates the application and before startServer()
// runs, so building the path must not depend on either of them.
const QString registerPath = ServerSession::api("/authentication/register");

// The form's fields by their object names.
FormTextField *fieldOf(RegisterForm *form, const QString &name) {
    // The names searched here are the strings in the "field" columns of the data tables below, so
    // renaming a field's object means changing those rows too.
    for (FormTextField *field :
         {form->firstName(), form->lastName(), form->email(), form->username(), form->companyCode(),
          form->password(), form->confirmation()}) {
        if (field->objectName() == name)
            return field;
    }
    // A name that no field carries gives null; fieldsTakeNoMoreThanTheirLimit() turns that into a
    // failed check instead of a crash.
    return nullptr;
}

// Types `text` over the field's text, letters with accents included.
void type(FormTextField *field, const QString &text) {
    // With the old text selected, the first letter replaces all of it. An empty `text` sends no
    // key at all, so the old text would stay in the field, merely selected.
    field->edit()->selectAll();
    // QLineEdit inserts the text an event carries, so the key code can stay unknown. That lets "é"
    // or "í" through, which have no plain key for QTest::keyClicks() to derive.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, field->edit(), Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
}

// Values that pass every check, some of them exactly at the limit: "PAN1" has the 4 characters a
// company code needs and "Secret12" the 8 of a password. Tests that need one bad field call this
// first and then overwrite that field.
void fillValid(RegisterForm *form) {
    type(form->firstName(), QStringLiteral("María José"));
    // The outer spaces are deliberate: the success test expects them untrimmed in the name that is
    // sent.
    type(form->lastName(), QStringLiteral(" Pérez "));
    type(form->email(), QStringLiteral("maria@panaderia.ec"));
    type(form->username(), QStringLiteral("mariap"));
    type(form->companyCode(), QStringLiteral("PAN1"));
    type(form->password(), QStringLiteral("Secret12"));
    // Typed after the password, because the confirmation is compared at the time it is edited and
    // a later change of the password does not check it again.
    type(form->confirmation(), QStringLiteral("Secret12"));
}

// Fields may sit in different parent widgets, where pos() values cannot be compared; mapping both
// to one ancestor makes them comparable. `ancestor` must really contain `widget`, as mapTo()
// requires.
QPoint topLeftIn(const QWidget *widget, const QWidget *ancestor) {
    return widget->mapTo(ancestor, QPoint(0, 0));
}
} // namespace

// QObject has to stay the first base class, since moc demands it when a class has several bases.
class TestRegisterPage : public QObject, private AccountPageFixture<RegisterPage> {
    Q_OBJECT
public:
    TestRegisterPage()
        : AccountPageFixture(QStringLiteral("/register")) {}

private:
    // Asks the page for its view on each call, because a resize replaces the view and its button.
    // The click is handled before this returns, but the server's answer is not, so callers have to
    // wait for what follows from it.
    void submit(RegisterPage *page) {
        QTest::mouseClick(page->view()->registerButton(), Qt::LeftButton);
    }

private Q_SLOTS:
    // Runs once before all tests; if it fails, QTest runs none of them.
    void initTestCase() { QVERIFY(startServer()); }
    // Runs before each test function, and for data-driven tests before each row, so no row sees
    // the requests or answers of another.
    void init() {
        beginSession();
        // The default is success with an empty body. A test that needs another answer registers it
        // for the same path before it submits.
        _server.on("POST", registerPath, FakeAnswer::json(201, ""));
    }
    void cleanup() { endSession(); }

    // Each row gives a window size, the object name of the view expected there and whether the
    // background is the theme's primary colour.
    void layoutFollowsWidthClassAndOrientation_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("primaryBackground");
        QTest::newRow("mobile portrait") << QSize(400, 800) << "RegisterViewPortrait" << false;
        QTest::newRow("mobile landscape") << QSize(590, 400) << "RegisterViewLandscape" << false;
        QTest::newRow("tablet portrait") << QSize(800, 1000) << "RegisterViewPortrait" << false;
        QTest::newRow("tablet landscape") << QSize(900, 600) << "RegisterViewLandscape" << false;
        // The arrangement does not simply follow from the width: 590 and 800 pixels select by
        // orientation, but 650, between them, takes the plain view although 650 x 900 is upright.
        // The desktop row takes the same plain view.
        QTest::newRow("small tablet") << QSize(650, 900) << "RegisterView" << true;
        QTest::newRow("desktop") << QSize(1280, 800) << "RegisterView" << true;
    }
    void layoutFollowsWidthClassAndOrientation() {
        QFETCH(QSize, window);
        QFETCH(QString, view);
        QFETCH(bool, primaryBackground);
        RegisterPage *page = showPage(window);
        // Ends the test here if no page came up, before the pointer is used.
        QVERIFY(page);
        QCOMPARE(page->view()->objectName(), view);
        QCOMPARE(page->scaffold()->backgroundColor(),
                 primaryBackground ? AppTheme::primary
                                   : QApplication::palette().color(QPalette::Window));
        // isVisible() is true only if all parents are shown as well, so this also proves that the
        // form was placed inside the chosen view.
        QVERIFY(page->form()->confirmation()->isVisible());
        QVERIFY(page->view()->registerButton()->isVisible());
    }

    // Takes one page through three arrangements. Equal y values mean fields in one row, a greater
    // y a lower row, and equal x values one column.
    void arrangementsPlaceTheFieldsAsDesigned() {
        RegisterPage *page = showPage();
        RegisterForm *form = page->form();
        // The size showPage() uses by default has to select the plain arrangement, whose surface()
        // is needed below.
        auto *plain = qobject_cast<RegisterView *>(page->view());
        QVERIFY(plain);
        // An exact match with the maximum also requires a window wide enough for the panel to
        // reach it.
        QCOMPARE(plain->surface()->width(), RegisterView::panelMaxWidth);
        QVERIFY(!plain->surface()->isAncestorOf(plain->footer()));
        // Two to a row, the e-mail address alone.
        QCOMPARE(topLeftIn(form->firstName(), page).y(), topLeftIn(form->lastName(), page).y());
        QCOMPARE(topLeftIn(form->username(), page).y(), topLeftIn(form->companyCode(), page).y());
        QCOMPARE(topLeftIn(form->password(), page).y(), topLeftIn(form->confirmation(), page).y());
        QVERIFY(topLeftIn(form->email(), page).y() > topLeftIn(form->firstName(), page).y());
        QVERIFY(topLeftIn(form->username(), page).y() > topLeftIn(form->email(), page).y());
        // The width may grow beyond its minimum, while the height is fixed.
        QVERIFY(plain->registerButton()->width() >= RegisterView::buttonMinWidth);
        QCOMPARE(plain->registerButton()->height(), RegisterView::buttonHeight);

        // The resize destroys the view behind `plain`, so from here on the view is read from the
        // page; `form` outlives the change and stays usable. For this window the left margin
        // checked below is 900 * 0.15 = 135 pixels.
        resizeWindow(QSize(900, 600)); // tablet, landscape
        QCOMPARE(page->view()->objectName(), QStringLiteral("RegisterViewLandscape"));
        QCOMPARE(topLeftIn(form->firstName(), page).y(), topLeftIn(form->lastName(), page).y());
        // Side margins of 15 % of the window's width.
        QCOMPARE(topLeftIn(form->labelled(form->firstName()), page->view()).x(), 135);
        QVERIFY(page->view()->footer()->isVisible());

        resizeWindow(QSize(500, 900)); // mobile, portrait
        QCOMPARE(page->view()->objectName(), QStringLiteral("RegisterViewPortrait"));
        // The upright phone arrangement has a single column: pairs that shared a row before now
        // stand below each other, at the same x.
        QVERIFY(topLeftIn(form->lastName(), page).y() > topLeftIn(form->firstName(), page).y());
        QVERIFY(topLeftIn(form->confirmation(), page).y() > topLeftIn(form->password(), page).y());
        QCOMPARE(topLeftIn(form->firstName(), page).x(), topLeftIn(form->lastName(), page).x());
    }

    void pageShowsItsTexts() {
        RegisterPage *page = showPage();
        RegisterForm *form = page->form();
        // One text serves twice for each field, as the label and as the placeholder, so each pair
        // is compared with both.
        const QList<QPair<FormTextField *, QString>> labels = {
            {form->firstName(), "First name"},
            {form->lastName(), "Last name"},
            {form->email(), "E-mail"},
            {form->username(), "Username"},
            {form->companyCode(), "Company code"},
            {form->password(), "Password"},
            {form->confirmation(), "Confirm password"}};
        for (const auto &[field, text] : labels) {
            QCOMPARE(form->labelled(field)->label()->text(), text);
            QCOMPARE(field->edit()->placeholderText(), text);
        }
        QCOMPARE(page->view()->registerButton()->text(), QStringLiteral("Register"));
        QCOMPARE(page->view()->logInLink()->text(), QStringLiteral("Log In"));
        // The year comes from the same source as the page's own, so the check does not go stale
        // when the year changes.
        QCOMPARE(page->view()->footer()->text(),
                 QStringLiteral("Developed by KELO © %1").arg(AppConstants::actualYear()));
        // The logo is checked through the name it gives to assistive tools.
        QCOMPARE(page->view()->logo()->accessibleName(), QStringLiteral("KELO POS"));
        // The title is looked for among all labels in the view, so its place does not matter and
        // one match is enough.
        bool hasTitle = false;
        for (const QLabel *label : page->view()->findChildren<QLabel *>())
            hasTitle = hasTitle || label->text() == QStringLiteral("Sign Up");
        QVERIFY(hasTitle);
    }

    void pageSpeaksSpanish() {
        // The language is set before the page is built, so that its texts are created in Spanish.
        // Later tests expect English without asking for it, so they count on the fixture to put
        // the language back.
        Localization::instance().init(nullptr, QStringLiteral("es"));
        RegisterPage *page = showPage();
        QCOMPARE(page->view()->registerButton()->text(), QStringLiteral("Registrarse"));
        QCOMPARE(page->form()->lastName()->edit()->placeholderText(), QStringLiteral("Apellido"));
        QCOMPARE(page->form()->labelled(page->form()->confirmation())->label()->text(),
                 QStringLiteral("Confirmar contraseña"));
    }

    // The limits are counts of characters, looked up by the field's object name.
    void fieldsTakeNoMoreThanTheirLimit_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("first name") << "firstName" << 30;
        QTest::newRow("last name") << "lastName" << 30;
        QTest::newRow("e-mail") << "email" << 250;
        QTest::newRow("user name") << "username" << 20;
        QTest::newRow("company code") << "companyCode" << 60;
        QTest::newRow("password") << "password" << 20;
        QTest::newRow("confirmation") << "confirmation" << 20;
    }
    void fieldsTakeNoMoreThanTheirLimit() {
        QFETCH(QString, field);
        QFETCH(int, limit);
        RegisterPage *page = showPage();
        FormTextField *edit = fieldOf(page->form(), field);
        QVERIFY(edit);
        // Types one letter more than allowed: with a limit of 20, 21 key presses must leave 20
        // letters. Typing is needed here, since it takes the path a user's input takes.
        QTest::keyClicks(edit->edit(), QString(limit + 1, u'a'));
        QCOMPARE(edit->text().size(), limit);
    }

    // An empty `message` means that the field must show none. The rows test a field by itself,
    // with the other fields left empty.
    void fieldChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("first name empty") << "firstName"
                                          << ""
                                          << "Required: First name";
        // Only an empty name is refused; a single space already counts as text.
        QTest::newRow("first name blank") << "firstName"
                                          << " "
                                          << "";
        QTest::newRow("last name empty") << "lastName"
                                         << ""
                                         << "Required: Last name";
        QTest::newRow("e-mail empty") << "email"
                                      << ""
                                      << "Required: E-mail";
        QTest::newRow("e-mail malformed") << "email"
                                          << "maria@"
                                          << "Enter a valid e-mail address";
        QTest::newRow("e-mail") << "email"
                                << "maria@panaderia.ec"
                                << "";
        // This row and the next enclose the limit: four characters are refused and five accepted.
        // The company code rows do the same with three and four.
        QTest::newRow("user name of 4") << "username"
                                        << "abcd"
                                        << "Username needs at least 5 characters";
        QTest::newRow("user name of 5") << "username"
                                        << "abcde"
                                        << "";
        QTest::newRow("company code of 3") << "companyCode"
                                           << "abc"
                                           << "Company code needs at least 4 characters";
        QTest::newRow("company code of 4") << "companyCode"
                                           << "abcd"
                                           << "";
        // One text covers every broken password rule, so the message itself does not tell which of
        // them failed.
        const QString weak =
            QStringLiteral("At least 8 characters, with an upper-case letter, a lower-case "
                           "letter and a digit");
        QTest::newRow("password empty") << "password"
                                        << ""
                                        << "Required: Password";
        QTest::newRow("password without digit") << "password"
                                                << "Secreto" << weak;
        QTest::newRow("password of 5") << "password"
                                       << "Sec12" << weak;
        // Eight characters with a digit, so the missing capital is the only reason for the
        // refusal.
        QTest::newRow("password without capital") << "password"
                                                  << "secret12" << weak;
        QTest::newRow("password") << "password"
                                  << "Secret12"
                                  << "";
        // Compared with the (empty) password, without a required check of its own.
        QTest::newRow("confirmation empty") << "confirmation"
                                            << ""
                                            << "";
        // The password is still empty here, so any typed confirmation differs from it.
        QTest::newRow("confirmation differs") << "confirmation"
                                              << "abc"
                                              << "Password and Confirm password do not match";
    }
    void fieldChecks() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        RegisterPage *page = showPage();
        FormTextField *edit = fieldOf(page->form(), field);
        QVERIFY(!edit->message()); // no message before the first interaction
        // The extra letter and its removal make sure the field is edited even when `text` is
        // empty, as an untouched field shows no message. For "abcd" the user name passes for a
        // moment as "abcdx" and fails again after Backspace, so the message compared is the one
        // for exactly `text`.
        QTest::keyClicks(edit->edit(), text + QStringLiteral("x"));
        QTest::keyClick(edit->edit(), Qt::Key_Backspace);
        // A field without a message is treated like one with an empty message, which is how the
        // rows that expect none are written.
        QCOMPARE(edit->message().value_or(QString()), message);
    }

    // The confirmation is compared when it is edited itself or when "register" is pressed, not
    // when the password changes.
    void confirmationFollowsThePasswordOnlyWhenChecked() {
        RegisterPage *page = showPage();
        RegisterForm *form = page->form();
        const QString mismatch = QStringLiteral("Password and Confirm password do not match");
        type(form->password(), QStringLiteral("Secret12"));
        // One character short of "Secret12", so the "2" typed next makes the two equal and removes
        // the message.
        type(form->confirmation(), QStringLiteral("Secret1"));
        QCOMPARE(form->confirmation()->message().value_or(QString()), mismatch);
        QTest::keyClicks(form->confirmation()->edit(), QStringLiteral("2"));
        QVERIFY(!form->confirmation()->message());
        // A changed password shows nothing new under the confirmation...
        QTest::keyClicks(form->password()->edit(), QStringLiteral("2"));
        // The password is now "Secret122" and the confirmation still "Secret12": they differ, yet
        // no message appears.
        QVERIFY(!form->confirmation()->message());
        // ...until "register" checks the pair again, and sends nothing.
        submit(page);
        QCOMPARE(form->confirmation()->message().value_or(QString()), mismatch);
        // Keeps the event loop running for a moment, so that a request sent by mistake would reach
        // the server before the list is found empty.
        QTest::qWait(50);
        QVERIFY(_server.requests().isEmpty());
    }

    void anyFailedCheckSendsNothing() {
        RegisterPage *page = showInProgram();
        fillValid(page->form());
        // Replaces the valid user name with one that is a character too short, leaving a single
        // failing field to stop the whole submission.
        type(page->form()->username(), QStringLiteral("abcd"));
        submit(page);
        QCOMPARE(page->form()->username()->message().value_or(QString()),
                 QStringLiteral("Username needs at least 5 characters"));
        QTest::qWait(50);
        QVERIFY(_server.requests().isEmpty());
        QVERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
    }

    // Submitting without touching a field runs all the checks at once instead of stopping at the
    // first failure.
    void emptyFormShowsEveryMessage() {
        RegisterPage *page = showPage();
        submit(page);
        RegisterForm *form = page->form();
        // The confirmation is left out on purpose, as the check after the loop explains. On
        // failure QVERIFY2 prints the object name of the field concerned.
        for (FormTextField *field : {form->firstName(), form->lastName(), form->email(),
                                     form->username(), form->companyCode(), form->password()})
            QVERIFY2(field->message(), qPrintable(field->objectName()));
        // An empty confirmation of an empty password matches it.
        QVERIFY(!form->confirmation()->message());
    }

    void successfulRegistrationOpensTheConfirmationThenLeadsToLogin() {
        RegisterPage *page = showInProgram();
        fillValid(page->form());
        submit(page);

        // The dialog appears only after the answer has arrived, so this polls while the event loop
        // runs.
        QTRY_COMPARE(_program->openDialogs<ConfirmAccountDialog>().size(), 1);
        ConfirmAccountDialog *dialog = _program->openDialogs<ConfirmAccountDialog>().first();
        QCOMPARE(dialog->emailLabel()->text(), QStringLiteral("maria@panaderia.ec"));
        QVERIFY(dialog->emailLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->width(), ConfirmAccountDialog::contentWidth + 20);
        // The loading dialog may still be closing when the confirmation appears; only once it has
        // gone is it certain which dialog stays on top.
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        QCOMPARE(_program->topDialog(), dialog);

        const QList<FakeRequest> sent = _server.requestsTo("POST", registerPath);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        // Comparing whole objects makes a missing or an additional key fail, while the order of
        // keys does not matter. The name is the first name, a space and the last name as typed:
        // "María José" + " " + " Pérez " gives two spaces in the middle and one at the end. The
        // confirmation is not sent.
        QCOMPARE(body, QJsonObject({{"username", "mariap"},
                                    {"email", "maria@panaderia.ec"},
                                    {"password", "Secret12"},
                                    {"name", "María José  Pérez "},
                                    {"workstation", "workstation"},
                                    {"companyCode", "PAN1"},
                                    {"language", "en"}}));

        // Neither Escape nor anything else but "Log In" closes it.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->logInLink(), Qt::LeftButton);
        // The route changes during the click itself, but the dialog may take longer to go, hence
        // the wait on the next check.
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
        QTRY_VERIFY(_program->openDialogs<ConfirmAccountDialog>().isEmpty());
    }

    void registrationCarriesTheLanguageInUse() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        RegisterPage *page = showInProgram();
        fillValid(page->form());
        submit(page);
        // Waits for the request and not for the dialog, since only the body matters here.
        QTRY_COMPARE(_server.requestsTo("POST", registerPath).size(), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(_server.requestsTo("POST", registerPath).first().body).object();
        QCOMPARE(body.value("language").toString(), QStringLiteral("es"));
    }

    void refusedRegistrationShowsTheErrorAndKeepsTheForm() {
        // Takes the place of the 201 set in init(). The "exists" in the body must not reach the
        // user: the bar shows the program's own text for this refusal.
        _server.on("POST", registerPath, FakeAnswer::json(409, R"({"message":"exists"})"));
        RegisterPage *page = showInProgram();
        fillValid(page->form());
        submit(page);

        // Compares the whole list, so a second bar would fail the test as well.
        QTRY_COMPARE(_program->bars(),
                     QStringList{"A user with this name or e-mail already exists"});
        QTRY_VERIFY(_program->openDialogs<LoadingDialog>().isEmpty());
        QVERIFY(_program->openDialogs<ConfirmAccountDialog>().isEmpty());
        QCOMPARE(page->form()->username()->text(), QStringLiteral("mariap"));
        QCOMPARE(page->form()->confirmation()->text(), QStringLiteral("Secret12"));
        // The button has to be usable again, so that the user can correct the form and retry.
        QVERIFY(page->view()->registerButton()->isEnabled());
    }

    // Guards against a dialog that opens only for the first success on a page.
    void eachRegistrationOpensItsDialog() {
        RegisterPage *page = showInProgram();
        fillValid(page->form());
        submit(page);
        QTRY_COMPARE(_program->openDialogs<ConfirmAccountDialog>().size(), 1);
        // Closed from code, since "Log In" would leave the page and Escape does nothing. The form
        // keeps its texts, so the second submission passes the checks without typing.
        _program->openDialogs<ConfirmAccountDialog>().first()->done(QDialog::Accepted);
        // The first dialog must be gone before the next submission, or the count of one below
        // could still be the old dialog.
        QTRY_VERIFY(_program->openDialogs<ConfirmAccountDialog>().isEmpty());
        submit(page);
        QTRY_COMPARE(_program->openDialogs<ConfirmAccountDialog>().size(), 1);
    }

    // The presses alternate between the two fields, so a state shared by both would show up as a
    // wrong echo mode in the field not pressed.
    void eachEyeButtonShowsOnlyItsOwnField() {
        RegisterPage *page = showPage();
        RegisterForm *form = page->form();
        QLineEdit *password = form->password()->edit();
        QLineEdit *confirmation = form->confirmation()->edit();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(confirmation->echoMode(), QLineEdit::Password);
        // The tooltip names what the next press does, so it reads "Show" while the text is hidden.
        QCOMPARE(form->passwordEye()->button()->toolTip(), QStringLiteral("Show"));
        form->passwordEye()->button()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(form->passwordEye()->button()->toolTip(), QStringLiteral("Hide"));
        QCOMPARE(confirmation->echoMode(), QLineEdit::Password);
        form->confirmationEye()->button()->trigger();
        QCOMPARE(confirmation->echoMode(), QLineEdit::Normal);
        form->passwordEye()->button()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(confirmation->echoMode(), QLineEdit::Normal);
    }

    void switchingArrangementKeepsTextsAndHidesPasswords() {
        RegisterPage *page = showPage();
        fillValid(page->form());
        // Both texts are made readable first; otherwise finding them hidden after the first resize
        // would prove nothing.
        page->form()->passwordEye()->button()->trigger();
        page->form()->confirmationEye()->button()->trigger();
        // From the plain view at the start, the sizes lead to portrait, landscape and plain again,
        // so each step really changes the arrangement.
        for (const QSize size : {QSize(500, 900), QSize(900, 600), QSize(1280, 800)}) {
            // Watched, since a new view may take the old one's freed place in memory.
            const QPointer<RegisterView> before = page->view();
            resizeWindow(size);
            // The pointer clears itself when its object is destroyed, so this shows that the old
            // view is gone and not merely hidden.
            QVERIFY(before.isNull());
            // As `before` is null by now, this amounts to the page having a view again.
            QVERIFY(page->view() != before);
            QCOMPARE(page->form()->firstName()->text(), QStringLiteral("María José"));
            QCOMPARE(page->form()->confirmation()->text(), QStringLiteral("Secret12"));
            QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Password);
            QCOMPARE(page->form()->confirmation()->edit()->echoMode(), QLineEdit::Password);
            // The form has to be shown inside the new view, not just kept alive with its texts.
            QVERIFY(page->form()->email()->isVisible());
        }
    }

    void signUpOnTheLoginPageOpensTheRegistrationAboveIt() {
        // Built by hand instead of through showInProgram(), because the test has to begin on the
        // login page that a new program window shows.
        _program = std::make_unique<ProgramWindow>();
        auto *login = qobject_cast<LoginPage *>(_program->currentPage());
        QVERIFY(login);
        Router::push(login, QStringLiteral("/register"));
        auto *page = qobject_cast<RegisterPage *>(_program->currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->scaffold()->backButton()->isVisible());
        QTest::mouseClick(page->scaffold()->backButton(), Qt::LeftButton);
        // Compares pointers: going back must reveal the same login page object, not a new one.
        QCOMPARE(_program->currentPage(), login);

        // Reached directly, there is no way back.
        page = _program->go<RegisterPage>(QStringLiteral("/register"));
        // Gives a back button time to appear, as it may become visible a little after the page
        // does; without the wait its absence would say little.
        QTest::qWait(20);
        QVERIFY(!page->scaffold()->backButton()->isVisible());
        QTest::mouseClick(page->view()->logInLink(), Qt::LeftButton);
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
    }
};

// Generates main() with an application object and runs the test class. The .moc file has to be
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRegisterPage)
#include "tst_register_page.moc"
