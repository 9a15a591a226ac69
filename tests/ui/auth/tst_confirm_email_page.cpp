/*
 * Opens the confirmation page through its link in a program window, against a fake server that
 * records what it is sent. A test sets the answer for the confirm path, visits the link with
 * showInProgram(), waits until the page has a view, and then compares the shown outcome with the
 * recorded bodies. init() starts a fresh session with a successful answer before each test, so a
 * test that needs another answer has to set it before it opens the page. Some answers are held
 * back by 800 ms to make the loading state observable.
 */
#include "domain/account/auth_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/registry/locator.h"
#include "platform/time/app_constants.h"
#include "ui/account/account_result.h"
#include "ui/account/confirm_email/confirm_email_page.h"
#include "ui/account/confirm_email/confirm_email_view.h"
#include "ui/account/login/login_page.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/layout/custom_scaffold_simple.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/app_theme.h"

#include "account_page_fixture.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
const QString confirmPath = ServerSession::api("/authentication/ConfirmEmail");
const QString confirmLink = QStringLiteral("/confirmEmail?token=tok-1&email=maria%40panaderia.ec");
} // namespace

// QObject has to stay the first base, as moc requires. The fixture is a private base and brings
// _server, _program and the session steps used below.
class TestConfirmEmailPage : public QObject, private AccountPageFixture<ConfirmEmailPage> {
    Q_OBJECT
public:
    // The locator is read inside the lambda, so the lookup happens when a page is made and not
    // while the test object is constructed.
    TestConfirmEmailPage()
        : AccountPageFixture(confirmLink, [] {
            return std::make_unique<ConfirmEmailPage>(TestContext::of(locator).auth, QString(),
                                                      QString());
        }) {}

private:
    // Bodies come back as parsed objects, so the order of keys does not matter. A body that is not
    // a JSON object turns into an empty one and fails the comparisons below.
    QList<QJsonObject> sent() const {
        QList<QJsonObject> bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", confirmPath))
            bodies.append(QJsonDocument::fromJson(request.body).object());
        return bodies;
    }

    // False also covers a page with no content at all, so it does not prove that an outcome is
    // shown; tests wait for view() for that.
    static bool isLoading(const ConfirmEmailPage *page) {
        return qobject_cast<LoadingWidget *>(page->content()) != nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startServer()); }
    void init() {
        beginSession();
        _server.on("POST", confirmPath, FakeAnswer::json(200, ""));
    }
    void cleanup() { endSession(); }

    // The 404 and 500 rows expect the same text: the page does not tell a refused token from a
    // failing server.
    void pageShowsTheOutcomeOfItsConfirmation_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("text");
        QTest::newRow("confirmed")
            << FakeAnswer::json(200, "") << true << "Your account is now confirmed!";
        QTest::newRow("refused") << FakeAnswer::json(404, "") << false
                                 << "There was an error confirming your account";
        QTest::newRow("server failure")
            << FakeAnswer::json(500, "") << false << "There was an error confirming your account";
    }
    void pageShowsTheOutcomeOfItsConfirmation() {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, confirmed);
        QFETCH(QString, text);
        answer.delayMs = 800; // longer than the previous page takes to leave
        _server.on("POST", confirmPath, answer);
        ConfirmEmailPage *page = showInProgram();
        // This has to come before any wait for the view, while the delayed answer is still
        // outstanding.
        QVERIFY(isLoading(page));
        QTRY_VERIFY(page->view());

        AccountResult *result = page->view()->result();
        QCOMPARE(result->isSuccess(), confirmed);
        QCOMPARE(result->textLabel()->text(), text);
        // The button exists only after a success; on an error the getter is expected to return
        // null.
        QCOMPARE(result->getStartedButton() != nullptr, confirmed);
        // The size is taken in device-independent units, so a pixmap with twice the pixels at a
        // ratio of 2 still matches.
        QCOMPARE(result->icon()->pixmap().deviceIndependentSize(),
                 QSizeF(AccountResult::iconSize, AccountResult::iconSize));
        // Comparing the whole list also proves that just one request was sent. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(sent(), (QList<QJsonObject>{
                             QJsonObject{{"token", "tok-1"}, {"email", "maria@panaderia.ec"}}}));
        // The page has no feedback of the UI channel.
        QVERIFY(_program->bars().isEmpty());
        QVERIFY(!_program->topDialog());
        QCOMPARE(page->scaffold()->backgroundColor(), AppTheme::primary);
    }

    void confirmationIsSentOncePerVisit() {
        // A token is taken only once: a second request would turn the account's
        // confirmation into an error.
        int answered = 0;
        // The first request sees answered at 0 and gets 200, the second sees 1 and gets 404. The
        // counter is a local captured by reference, so this handler must not be called after the
        // test returns.
        _server.on("POST", confirmPath, [&](const FakeRequest &) {
            return FakeAnswer::json(answered++ == 0 ? 200 : 404, "");
        });
        ConfirmEmailPage *page = showInProgram();
        QTRY_VERIFY(page->view());
        // The window goes from tall to wide and back to tall, so a view rebuilt for a new
        // arrangement would show up as an extra request.
        for (const QSize size : {QSize(500, 900), QSize(900, 600), QSize(650, 900)})
            _program->resize(size);
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::Window, QColor(0x1D, 0x1D, 0x1D));
        QApplication::setPalette(dark);
        // Leaves time for a request set off by the resizes or the palette change to reach the
        // server before the count.
        QTest::qWait(100);
        // The default palette is put back before the checks, because a failing QCOMPARE returns at
        // once and would leave the dark one to later tests.
        QApplication::setPalette(QPalette());
        QCOMPARE(sent().size(), 1);
        QVERIFY(page->view()->result()->isSuccess());

        // Each visit sends its own.
        _program->go<QWidget>(QStringLiteral("/login"));
        // The page is fetched anew, since the old pointer belongs to the visit that /login ended.
        // This second request gets the 404, hence the error expected below.
        page = showInProgram();
        QTRY_VERIFY(page->view());
        QCOMPARE(sent().size(), 2);
        QVERIFY(!page->view()->result()->isSuccess());
    }

    void anEarlierOutcomeIsNotShownForANewLink() {
        ConfirmEmailPage *page = showInProgram();
        QTRY_VERIFY(page->view());
        QVERIFY(page->view()->result()->isSuccess());

        FakeAnswer refused = FakeAnswer::json(404, "");
        refused.delayMs = 800;
        _server.on("POST", confirmPath, refused);
        page = showInProgram(QStringLiteral("/confirmEmail?token=other&email=ana%40shop.ec"));
        // 100 ms is enough for a leftover success to appear, yet well short of the 800 ms after
        // which the new answer arrives.
        QTest::qWait(100);
        QVERIFY(isLoading(page));
        QTRY_VERIFY(page->view());
        QVERIFY(!page->view()->result()->isSuccess());

        // An answer like the last one is shown too.
        page = showInProgram(QStringLiteral("/confirmEmail?token=third&email=ana%40shop.ec"));
        // The delayed 404 is still in force, so a page that took over the previous error would
        // show no loading widget here.
        QVERIFY(isLoading(page));
        QTRY_VERIFY(page->view());
        QVERIFY(!page->view()->result()->isSuccess());
    }

    void linkValuesReachTheServerAsTheLinkCarriedThem_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        // Escapes are decoded once and a bare plus stays a plus: x+y%2Bz%25AF%3D becomes
        // x+y+z%AF=, not a text with a space.
        QTest::newRow("plus and percent") << "token=x+y%2Bz%25AF%3D&email=ana%40shop.ec"
                                          << "x+y+z%AF="
                                          << "ana@shop.ec";
        // Decoding twice would turn a%252Bb into a+b; the server must get a%2Bb.
        QTest::newRow("escaped escape") << "token=a%252Bb&email=ana%2540shop.ec"
                                        << "a%2Bb"
                                        << "ana%40shop.ec";
        QTest::newRow("no token") << "email=ana%40shop.ec"
                                  << ""
                                  << "ana@shop.ec";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "";
    }
    void linkValuesReachTheServerAsTheLinkCarriedThem() {
        QFETCH(QString, query);
        QFETCH(QString, token);
        QFETCH(QString, email);
        ConfirmEmailPage *page = showInProgram(QStringLiteral("/confirmEmail?") + query);
        QVERIFY(page);
        // Waits for the request and not for the view, as the outcome does not matter here.
        QTRY_COMPARE(sent().size(), 1);
        QCOMPARE(sent().first(), (QJsonObject{{"token", token}, {"email", email}}));
    }

    // footerInside marks the two card arrangements. Besides the footer's place it decides the
    // shadow and the background colour expected below.
    void arrangementsFrameTheOutcomeAsDesigned_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("footerInside");
        QTest::newRow("mobile portrait") << QSize(400, 800) << "ConfirmEmailPortraitView" << true;
        QTest::newRow("tablet landscape") << QSize(900, 600) << "ConfirmEmailLandscapeView" << true;
        QTest::newRow("desktop") << QSize(1280, 800) << "ConfirmEmailView" << false;
    }
    void arrangementsFrameTheOutcomeAsDesigned() {
        QFETCH(QSize, window);
        QFETCH(QString, view);
        QFETCH(bool, footerInside);
        ConfirmEmailPage *page = showInProgram(confirmLink, window);
        QTRY_VERIFY(page->view());
        ConfirmEmailView *shown = page->view();
        QCOMPARE(shown->objectName(), view);
        QVERIFY(shown->surface());
        QCOMPARE(shown->surface()->isAncestorOf(shown->footer()), footerInside);
        // The card casts a shadow; the panel does not.
        QCOMPARE(shown->surface()->graphicsEffect() != nullptr, footerInside);
        QCOMPARE(shown->footer()->text(),
                 QStringLiteral("Developed by KELO © %1").arg(AppConstants::actualYear()));
        QVERIFY(shown->footer()->styleSheet().contains(QStringLiteral("font-size: 12px")));
        QCOMPARE(page->scaffold()->backgroundColor(),
                 footerInside ? QApplication::palette().color(QPalette::Window)
                              : AppTheme::primary);
        // The button can be used without a null check because init() set an answer that confirms
        // the account.
        QVERIFY(shown->result()->getStartedButton()->isVisible());
        QCOMPARE(shown->result()->getStartedButton()->size(), QSize(200, 50));
    }

    void getStartedLeadsToTheLoginPageWithNoWayBack() {
        ConfirmEmailPage *page = showInProgram();
        QTRY_VERIFY(page->view());
        QTest::mouseClick(page->view()->result()->getStartedButton(), Qt::LeftButton);
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
        QVERIFY(qobject_cast<LoginPage *>(_program->currentPage()));
        // Going back would be a new visit, and each visit sends the token again.
        QVERIFY(!_program->router()->canPop());
        QCOMPARE(sent().size(), 1);
    }
};

// QTEST_MAIN creates the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestConfirmEmailPage)
#include "tst_confirm_email_page.moc"
