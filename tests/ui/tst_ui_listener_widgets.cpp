#include "ui/shared/feedback/ui_listener_widgets.h"

#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/account/forgot_password/forgot_password_page.h"
#include "ui/account/login/login_page.h"
#include "ui/account/register/register_page.h"
#include "ui/account/reset_password/reset_password_page.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/shell/home_page.h"

#include "test_context.h"
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

namespace {
// The page that listens: it records itself so the test can find it.
class ListeningPage : public QLabel {
public:
    ListeningPage(UIBloc &bloc, QList<QPointer<QWidget>> *pages)
        : QLabel(QStringLiteral("home")) {
        UIListenerWidgets::listen(this, bloc);
        pages->append(this);
    }
};

QList<LoadingDialog *> openLoadingDialogs(QWidget *window) {
    QList<LoadingDialog *> open;
    for (LoadingDialog *dialog : window->findChildren<LoadingDialog *>()) {
        if (dialog->isVisible())
            open.append(dialog);
    }
    return open;
}
using PageFactory = std::function<QWidget *()>;
} // namespace

Q_DECLARE_METATYPE(PageFactory)

class TestUIListenerWidgets : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QMainWindow> _window;
    std::unique_ptr<UIBloc> _bloc;
    Router *_router = nullptr;
    QList<QPointer<QWidget>> _pages;

    QWidget *page() const { return _pages.isEmpty() ? nullptr : _pages.last().data(); }

    // Adds the events and waits until the channel has handled them all.
    template <typename... E> void post(E... events) {
        (_bloc->add(std::move(events)), ...);
        QTRY_COMPARE(_bloc->runningHandlers(), 0);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    void init() {
        _bloc = std::make_unique<UIBloc>();
        _pages.clear();
        _window = std::make_unique<QMainWindow>();
        _window->resize(1200, 800);
        std::vector<Route> routes = {
            Route::page("/home",
                        [this](const RouterState &) {
                            return std::make_unique<ListeningPage>(*_bloc, &_pages);
                        }),
            Route::page("/login",
                        [](const RouterState &) {
                            return std::make_unique<QLabel>(QStringLiteral("login"));
                        }),
        };
        _router = new Router(
            std::move(routes), [](const RouterState &, QWidget *) { return std::nullopt; },
            [](const RouterState &) { return std::make_unique<QLabel>(QStringLiteral("error")); });
        _window->setCentralWidget(_router);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        _router->go(QStringLiteral("/home"));
        QVERIFY(page());
    }

    void cleanup() {
        _window.reset();
        _bloc.reset();
        locator.reset();
    }

    void twoLoadingsOpenOneDialogThatHideCloses() {
        post(LoadingEvent{}, LoadingEvent{});
        const QList<LoadingDialog *> open = openLoadingDialogs(_window.get());
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->isModal());
        QCOMPARE(open.first()->width(), LoadingDialog::boxWidth);
        QCOMPARE(open.first()->indicator()->label()->text(), QStringLiteral("Loading..."));
        post(HideLoadingEvent{});
        QVERIFY(openLoadingDialogs(_window.get()).isEmpty());
    }

    void hideWithNoDialogClosesNothing() {
        post(LoadingEvent{}, HideLoadingEvent{}, HideLoadingEvent{});
        QVERIFY(openLoadingDialogs(_window.get()).isEmpty());
        QVERIFY(_window->isVisible());
        post(HideLoadingEvent{}); // a repeated hide is not even delivered; still nothing
        QVERIFY(_window->isVisible());
        QCOMPARE(_router->location(), QStringLiteral("/home"));
    }

    void hideClosesOnlyTheTopmostDialog() {
        post(LoadingEvent{}, ErrorEvent(QStringLiteral("x")), LoadingEvent{});
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 2);
        post(HideLoadingEvent{});
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 1);
    }

    void hideClosesADialogOpenedAboveTheLoadingOne() {
        post(LoadingEvent{});
        auto *document = new CustomDialogGeneral(new QLabel(QStringLiteral("document")), page());
        document->open();
        QPointer<CustomDialogGeneral> watch(document);
        post(HideLoadingEvent{});
        QTRY_VERIFY(watch.isNull() || !watch->isVisible());
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 1); // still beneath
    }

    void escapeDoesNotCloseTheLoadingDialog() {
        post(LoadingEvent{});
        LoadingDialog *dialog = openLoadingDialogs(_window.get()).value(0);
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        QVERIFY(dialog->isVisible());
    }

    void aNavigationTakesTheLoadingDialogWithItsPage() {
        post(LoadingEvent{});
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 1);
        _router->go(QStringLiteral("/login"));
        QTRY_VERIFY(openLoadingDialogs(_window.get()).isEmpty());
    }

    void errorBarShowsTheTextAsItIs() {
        const QString serverText = QStringLiteral("<b>Bad</b> request & <i>more</i>");
        post(ErrorEvent(serverText));
        const QList<NotificationBar *> bars = NotificationBar::barsOf(_window.get());
        QCOMPARE(bars.size(), 1);
        NotificationBar *bar = bars.first();
        QCOMPARE(bar->kind(), NotificationBar::Kind::error);
        QCOMPARE(bar->title(), QStringLiteral("Error"));
        QCOMPARE(bar->text(), serverText);
        for (QLabel *label : bar->findChildren<QLabel *>())
            QVERIFY(label->textFormat() == Qt::PlainText || label->text().isEmpty());
        QCOMPARE(bar->width(), _window->width());
        QCOMPARE(bar->grab().toImage().pixelColor(3, 3), AppTheme::errorBar);
        QTRY_COMPARE(bar->y(), 0); // slid in at the top
    }

    void barsLeaveAfterThreeSeconds() {
        post(MessageEvent(QStringLiteral("Saved")));
        QPointer<NotificationBar> bar = NotificationBar::barsOf(_window.get()).value(0);
        QVERIFY(bar);
        QCOMPARE(bar->lifetime()->interval(), 3000);
        QTRY_VERIFY(bar->lifetime()->isActive()); // counting once it has slid in
        QVERIFY(bar->lifetime()->remainingTime() > 2500);
        QVERIFY(!bar->isLeaving());
        bar->lifetime()->start(1); // let the three seconds pass at once
        QTRY_VERIFY(bar.isNull());
    }

    void emptyMessageStillShowsTheAmberBarWithItsTitle() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        post(MessageEvent(QString()));
        Localization::instance().init(nullptr, QStringLiteral("en"));
        NotificationBar *bar = NotificationBar::barsOf(_window.get()).value(0);
        QVERIFY(bar);
        QCOMPARE(bar->kind(), NotificationBar::Kind::message);
        QCOMPARE(bar->title(), QStringLiteral("Mensaje"));
        QCOMPARE(bar->text(), QString());
        QCOMPARE(bar->grab().toImage().pixelColor(3, 3), QColor(0xFF, 0xC1, 0x07));
    }

    void equalErrorsShowTwoBarsOneBelowTheOther() {
        post(ErrorEvent(QStringLiteral("Oops")), ErrorEvent(QStringLiteral("Oops")));
        const QList<NotificationBar *> bars = NotificationBar::barsOf(_window.get());
        QCOMPARE(bars.size(), 2);
        QTRY_COMPARE(bars.at(0)->y(), 0);
        QTRY_COMPARE(bars.at(1)->y(), bars.at(0)->height());
    }

    void draggingABarSendsItAway() {
        post(ErrorEvent(QStringLiteral("Oops")));
        QPointer<NotificationBar> bar = NotificationBar::barsOf(_window.get()).value(0);
        QTRY_COMPARE(bar->y(), 0);
        const QPoint start = bar->rect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(0, -60)),
                         QPointF(bar->mapToGlobal(start + QPoint(0, -60))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QVERIFY(bar->isLeaving());
        QTRY_VERIFY(bar.isNull());
    }

    void loginRedirectGoesToTheLoginPage() {
        post(LoginRedirectEvent{});
        QCOMPARE(_router->location(), QStringLiteral("/login"));
        QCOMPARE(_router->pages().size(), 1);
    }

    void theHomeFrameAndTheAccountPagesListen_data() {
        QTest::addColumn<PageFactory>("make");
        QTest::newRow("home frame") << PageFactory([] {
            return new HomePage(TestContext::of(locator), new QLabel(QStringLiteral("content")),
                                QStringLiteral("/home/orders"));
        });
        // The sign-in never happens here: no parameter lists to fetch.
        QTest::newRow("login") << PageFactory(
            [] { return new LoginPage(TestContext::of(locator), [] {}); });
        QTest::newRow("register") << PageFactory([] {
            const AppContext &context = TestContext::of(locator);
            return new RegisterPage(context.auth, context.ui);
        });
        QTest::newRow("forgot password") << PageFactory([] {
            const AppContext &context = TestContext::of(locator);
            return new ForgotPasswordPage(context.auth, context.ui);
        });
        QTest::newRow("reset password") << PageFactory([] {
            const AppContext &context = TestContext::of(locator);
            return new ResetPasswordPage(context.auth, context.ui, QString(), QString());
        });
    }

    void theHomeFrameAndTheAccountPagesListen() {
        QFETCH(PageFactory, make);
        UIBloc *channel = locator.registerSingleton(std::make_unique<UIBloc>());
        QMainWindow window;
        window.resize(1000, 700);
        window.setCentralWidget(make());
        window.show();
        channel->add(MessageEvent(QStringLiteral("hello")));
        QTRY_COMPARE(NotificationBar::barsOf(&window).size(), 1);
        QCOMPARE(NotificationBar::barsOf(&window).first()->text(), QStringLiteral("hello"));
    }

    void aPageThatIsGoneHearsNothing() {
        QPointer<QWidget> first = page();
        _router->go(QStringLiteral("/login"));
        QTRY_VERIFY(first.isNull());
        post(ErrorEvent(QStringLiteral("lost")), LoadingEvent{});
        QVERIFY(NotificationBar::barsOf(_window.get()).isEmpty());
        QVERIFY(openLoadingDialogs(_window.get()).isEmpty());
    }
};

QTEST_MAIN(TestUIListenerWidgets)
#include "tst_ui_listener_widgets.moc"
