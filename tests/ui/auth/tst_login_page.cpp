#include "platform/localization/localization.h"
#include "ui/pages/auth/login/login_page.h"
#include "ui/views/auth/login/login_form.h"
#include "ui/views/auth/login/login_view.h"
#include "ui/views/auth/login/login_view_base.h"
#include "ui/widgets/auth/login/forgot_password_link.h"
#include "ui/widgets/misc/custom_scaffold_simple.h"
#include "ui/widgets/misc/form_text_field.h"
#include "utilities/constants/app_constants.h"
#include "utilities/themes/app_theme.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestLoginPage : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<LoginPage> _page;

    LoginPage *showPage(int width, int height) {
        _page = std::make_unique<LoginPage>();
        _page->resize(width, height);
        _page->show();
        if (!QTest::qWaitForWindowExposed(_page.get()))
            qWarning("page not exposed");
        return _page.get();
    }

    static QPoint topLeftIn(const QWidget *widget, const QWidget *ancestor) {
        return widget->mapTo(ancestor, QPoint(0, 0));
    }

private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }
    void cleanup() { _page.reset(); }

    void layoutFollowsWidthClassAndOrientation_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("primaryBackground");
        QTest::newRow("mobile portrait") << QSize(400, 800) << "LoginPortraitView" << false;
        QTest::newRow("mobile landscape") << QSize(590, 400) << "LoginLandscapeView" << false;
        QTest::newRow("tablet portrait") << QSize(800, 1000) << "LoginPortraitView" << false;
        QTest::newRow("tablet landscape") << QSize(900, 600) << "LoginLandscapeView" << false;
        QTest::newRow("small tablet portrait") << QSize(650, 900) << "LoginView" << true;
        QTest::newRow("small tablet landscape") << QSize(700, 500) << "LoginView" << true;
        QTest::newRow("desktop") << QSize(1280, 800) << "LoginView" << true;
    }
    void layoutFollowsWidthClassAndOrientation() {
        QFETCH(QSize, window);
        QFETCH(QString, view);
        QFETCH(bool, primaryBackground);
        LoginPage *page = showPage(window.width(), window.height());
        QCOMPARE(page->view()->objectName(), view);
        QCOMPARE(page->scaffold()->backgroundColor(),
                 primaryBackground ? AppTheme::primary
                                   : QApplication::palette().color(QPalette::Window));
        QVERIFY(page->view()->logInButton()->isVisible());
        QVERIFY(page->form()->username()->isVisible());
        QVERIFY(page->form()->password()->isVisible());
    }

    void arrangementsDifferAsDesigned() {
        LoginPage *page = showPage(1280, 800);
        auto *plain = qobject_cast<LoginView *>(page->view());
        QVERIFY(plain);
        QCOMPARE(plain->panel()->width(), LoginView::panelMaxWidth);
        QCOMPARE(page->form()->username()->width(), 250);
        QCOMPARE(plain->logInButton()->size(), QSize(250, 50));
        QCOMPARE(plain->settingsButton()->size(), QSize(40, 50));
        QCOMPARE(plain->signUpButton()->size(), QSize(120, 50));
        QVERIFY(plain->panel()->isAncestorOf(plain->settingsButton()));
        QVERIFY(!plain->panel()->isAncestorOf(plain->footer()));
        // Sign Up and the settings button share the bottom row.
        QCOMPARE(topLeftIn(plain->settingsButton(), page).y(),
                 topLeftIn(plain->signUpButton(), page).y());

        page->resize(900, 600); // tablet, landscape
        LoginViewBase *landscape = page->view();
        QCOMPARE(landscape->objectName(), QStringLiteral("LoginLandscapeView"));
        QCOMPARE(page->form()->username()->width(), 300);
        QCOMPARE(landscape->logInButton()->width(), 300);
        QCOMPARE(landscape->settingsButton()->size(), QSize(50, 50));
        QCOMPARE(topLeftIn(landscape->settingsButton(), page).y(),
                 topLeftIn(landscape->signUpButton(), page).y());

        page->resize(500, 900); // mobile, portrait
        LoginViewBase *portrait = page->view();
        QCOMPARE(portrait->objectName(), QStringLiteral("LoginPortraitView"));
        QCOMPARE(portrait->logInButton()->width(), 300);
        // The settings button stands alone, at the top right, above the logo.
        QVERIFY(topLeftIn(portrait->settingsButton(), page).y() <
                topLeftIn(portrait->logo(), page).y());
        QVERIFY(topLeftIn(portrait->settingsButton(), page).x() > 400);
        QVERIFY(topLeftIn(portrait->settingsButton(), page).y() !=
                topLeftIn(portrait->signUpButton(), page).y());
    }

    void formShowsItsTexts() {
        LoginPage *page = showPage(1280, 800);
        LoginViewBase *view = page->view();
        QCOMPARE(page->form()->username()->edit()->placeholderText(), QStringLiteral("Username"));
        QCOMPARE(page->form()->password()->edit()->placeholderText(), QStringLiteral("Password"));
        QCOMPARE(view->logInButton()->text(), QStringLiteral("Log In"));
        QCOMPARE(view->forgotPasswordLink()->text(), QStringLiteral("Forgot your Password?"));
        QCOMPARE(view->signUpButton()->text(), QStringLiteral("Sign Up"));
        QCOMPARE(view->footer()->text(),
                 QStringLiteral("Developed by KELO © %1").arg(AppConstants::actualYear()));
        QCOMPARE(view->logo()->accessibleName(), QStringLiteral("KELO POS"));
        QCOMPARE(view->logo()->pixmap().deviceIndependentSize().width(), 250.0);
    }

    void formSpeaksSpanish() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        LoginPage *page = showPage(1280, 800);
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(page->view()->logInButton()->text(), QStringLiteral("Iniciar sesión"));
        QCOMPARE(page->form()->username()->edit()->placeholderText(), QStringLiteral("Usuario"));
        QCOMPARE(page->view()->forgotPasswordLink()->text(),
                 QStringLiteral("¿Olvidó su contraseña?"));
        QVERIFY(page->view()->footer()->text().startsWith(QStringLiteral("Desarrollado por")));
    }

    void fieldsTakeNoTwentyFirstCharacter() {
        LoginPage *page = showPage(1280, 800);
        for (FormTextField *field : {page->form()->username(), page->form()->password()}) {
            QTest::keyClicks(field->edit(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
            QCOMPARE(field->text(), QStringLiteral("abcdefghijklmnopqrst"));
        }
    }

    void emptyFieldsShowTheirMessagesAndNothingIsSent_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("usernameMessage");
        QTest::addColumn<QString>("passwordMessage");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Required: Username"
                                    << "Required: Password";
        QTest::newRow("no password") << "ada"
                                     << ""
                                     << ""
                                     << "Required: Password";
        QTest::newRow("no user name") << ""
                                      << "secret"
                                      << "Required: Username"
                                      << "";
    }
    void emptyFieldsShowTheirMessagesAndNothingIsSent() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, usernameMessage);
        QFETCH(QString, passwordMessage);
        LoginPage *page = showPage(1280, 800);
        QSignalSpy sent(page, &LoginPage::logInRequested);
        QTest::keyClicks(page->form()->username()->edit(), username);
        QTest::keyClicks(page->form()->password()->edit(), password);
        QTest::mouseClick(page->view()->logInButton(), Qt::LeftButton);
        QCOMPARE(page->form()->username()->message().value_or(QString()), usernameMessage);
        QCOMPARE(page->form()->password()->message().value_or(QString()), passwordMessage);
        QCOMPARE(sent.size(), 0);
    }

    void messageFollowsTheTextFromTheFirstEdit() {
        LoginPage *page = showPage(1280, 800);
        FormTextField *username = page->form()->username();
        QVERIFY(!username->message());
        QTest::keyClicks(username->edit(), QStringLiteral("a"));
        QVERIFY(!username->message());
        QTest::keyClick(username->edit(), Qt::Key_Backspace);
        QCOMPARE(username->message(), std::optional<QString>(QStringLiteral("Required: Username")));
        QTest::keyClicks(username->edit(), QStringLiteral("b"));
        QVERIFY(!username->message());
    }

    void textsAreSentAsTyped() {
        LoginPage *page = showPage(1280, 800);
        QSignalSpy sent(page, &LoginPage::logInRequested);
        QTest::keyClicks(page->form()->username()->edit(), QStringLiteral(" ada "));
        QTest::keyClicks(page->form()->password()->edit(), QStringLiteral("Se cret"));
        QTest::mouseClick(page->view()->logInButton(), Qt::LeftButton);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).toString(), QStringLiteral(" ada "));
        QCOMPARE(sent.first().at(1).toString(), QStringLiteral("Se cret"));
    }

    void eyeButtonShowsAndHidesThePassword() {
        LoginPage *page = showPage(1280, 800);
        QLineEdit *password = page->form()->password()->edit();
        QAction *eye = page->form()->eyeButton();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(eye->toolTip(), QStringLiteral("Show"));
        eye->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(eye->toolTip(), QStringLiteral("Hide"));
        eye->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(eye->toolTip(), QStringLiteral("Show"));
    }

    void switchingArrangementKeepsTextsAndHidesThePassword() {
        LoginPage *page = showPage(1280, 800);
        QTest::keyClicks(page->form()->username()->edit(), QStringLiteral("ada"));
        QTest::keyClicks(page->form()->password()->edit(), QStringLiteral("secret"));
        page->form()->eyeButton()->trigger();
        for (const QSize size : {QSize(500, 900), QSize(900, 600), QSize(1280, 800)}) {
            LoginViewBase *before = page->view();
            page->resize(size);
            QVERIFY(page->view() != before);
            QCOMPARE(page->form()->username()->text(), QStringLiteral("ada"));
            QCOMPARE(page->form()->password()->text(), QStringLiteral("secret"));
            QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Password);
            QVERIFY(page->form()->username()->isVisible());
            page->form()->eyeButton()->trigger();
            QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Normal);
        }
    }

    void resizingWithinOneArrangementKeepsIt() {
        LoginPage *page = showPage(1280, 800);
        LoginViewBase *before = page->view();
        page->form()->eyeButton()->trigger();
        page->resize(1000, 700);
        QCOMPARE(page->view(), before);
        QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Normal);
    }
};

QTEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
