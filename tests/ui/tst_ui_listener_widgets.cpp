/*
 * Sends events through a UIBloc and checks what a listening page makes of them in its window:
 * loading dialogs, notification bars and moves to the login page. Before a test runs, init()
 * builds a fresh channel, window and router and lands on /home, whose page subscribes through
 * UIListenerWidgets::listen. Most tests then call post(), which adds events and waits for their
 * handlers, and read the result back from the widget tree. The locator, the language and the clock
 * are shared by the whole program, so a test that changes one has to put it back or leave it to
 * cleanup().
 */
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

#include "notification_bars.h"
#include "platform/time/clock.h"
#include "test_context.h"
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {
// The page that listens: it records itself so the test can find it.
class ListeningPage : public QLabel {
public:
    // The label reads "home" whichever route builds it, so tests tell pages apart by their place
    // in `pages` or by the router's location, not by their text.
    ListeningPage(UIBloc &bloc, QList<QPointer<QWidget>> *pages)
        : QLabel(QStringLiteral("home")) {
        UIListenerWidgets::listen(this, bloc);
        // QPointer entries turn null when a page is deleted but stay in the list, so its size
        // counts the pages built since init(), not those still alive.
        pages->append(this);
    }
};

// Searches the whole tree under `window`, since a dialog may be parented to a page deep inside it.
// The visibility test leaves out dialogs that are closed but not yet deleted.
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

// Lets a std::function be stored in a test-data column and fetched again by QFETCH. The macro
// specialises a Qt template, so it has to stand outside the namespace above.
Q_DECLARE_METATYPE(PageFactory)

class TestUIListenerWidgets : public QObject {
    Q_OBJECT
private:
    // Owns the router and, through it, the pages. `_router` is a plain pointer into this tree and
    // dangles once the window is reset, until the next init() sets it again.
    std::unique_ptr<QMainWindow> _window;
    std::unique_ptr<UIBloc> _bloc;
    Router *_router = nullptr;
    QList<QPointer<QWidget>> _pages;

    // The page built last, which right after a navigation is the incoming one even while the old
    // one is still there. Null when no page was built or the last one has been deleted.
    QWidget *page() const { return _pages.isEmpty() ? nullptr : _pages.last().data(); }

    // Adds the events and waits until the channel has handled them all.
    template <typename... E> void post(E... events) {
        (_bloc->add(std::move(events)), ...);
        QTRY_COMPARE(_bloc->runningHandlers(), 0);
        // One more pass delivers what the handlers left in the event queue before the caller looks
        // at the widgets.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    // The expected texts are the English ones. A test that switches language must switch back, as
    // this runs once for the whole class.
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    // Runs before each test and again for each data row. The channel has to exist before go()
    // below, because the route builders dereference `_bloc` when they make a page.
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
            Route::page("/home2",
                        [this](const RouterState &) {
                            return std::make_unique<ListeningPage>(*_bloc, &_pages);
                        }),
            // As the program's login page, it listens too.
            Route::page("/login",
                        [this](const RouterState &) {
                            return std::make_unique<ListeningPage>(*_bloc, &_pages);
                        }),
            Route::page("/quiet",
                        [](const RouterState &) {
                            // A page that does not listen. Going here takes the listening page
                            // away without putting another in its place.
                            return std::make_unique<QLabel>(QStringLiteral("quiet"));
                        }),
        };
        _router = new Router(
            std::move(routes), [](const RouterState &, QWidget *) { return std::nullopt; },
            [](const RouterState &) { return std::make_unique<QLabel>(QStringLiteral("error")); });
        _window->setCentralWidget(_router);
        _window->show();
        // Child widgets count as visible only within a shown window, and the position, colour and
        // click checks need one that is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        _router->go(QStringLiteral("/home"));
        // Checked without waiting: the tests rely on go() having built the new page by the time it
        // returns.
        QVERIFY(page());
    }

    // The window goes first, so that pages and dialogs are destroyed while the channel they listen
    // to still exists. The locator is emptied last, which drops the channel that
    // theHomeFrameAndTheAccountPagesListen registers there before the next row registers its own.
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
        // The first hide closes the dialog and the second finds none. It must not close the main
        // window or leave the page instead, which the checks on the window and the location cover.
        post(LoadingEvent{}, HideLoadingEvent{}, HideLoadingEvent{});
        QVERIFY(openLoadingDialogs(_window.get()).isEmpty());
        QVERIFY(_window->isVisible());
        post(HideLoadingEvent{}); // a repeated hide is not even delivered; still nothing
        QVERIFY(_window->isVisible());
        QCOMPARE(_router->location(), QStringLiteral("/home"));
    }

    void hideClosesOnlyTheTopmostDialog() {
        // The error in between makes the second loading more than a repeat, so a second dialog
        // opens, where two loadings in a row give one. The single hide then takes the count from 2
        // to 1.
        post(LoadingEvent{}, ErrorEvent(QStringLiteral("x")), LoadingEvent{});
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 2);
        post(HideLoadingEvent{});
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 1);
    }

    // A hide is not tied to the loading dialog: it closes whichever dialog lies on top. Here that
    // is the document, and the loading dialog needs another hide.
    void hideClosesADialogOpenedAboveTheLoadingOne() {
        post(LoadingEvent{});
        auto *document = new CustomDialogGeneral(new QLabel(QStringLiteral("document")), page());
        document->open();
        // Closing may delete the dialog or just hide it. The guarded pointer allows for both, and
        // the null check must come first.
        QPointer<CustomDialogGeneral> watch(document);
        post(HideLoadingEvent{});
        QTRY_VERIFY(watch.isNull() || !watch->isVisible());
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 1); // still beneath
    }

    void escapeDoesNotCloseTheLoadingDialog() {
        post(LoadingEvent{});
        // value(0) gives null on an empty list, so a missing dialog fails at the QVERIFY below,
        // where first() would be invalid.
        LoadingDialog *dialog = openLoadingDialogs(_window.get()).value(0);
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Both ways out are tried, the key and a direct close(), and the dialog refuses both. It
        // stays until a hide event or until its page goes.
        dialog->close();
        QVERIFY(dialog->isVisible());
    }

    void aNavigationTakesTheLoadingDialogWithItsPage() {
        post(LoadingEvent{});
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 1);
        _router->go(QStringLiteral("/quiet"));
        // No hide is posted. The wait is needed because the dialog goes with the old page, which
        // is not deleted at once but fades out first.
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
        // A QLabel left on its default format guesses whether its text is markup and would render
        // the tags. Plain text is what keeps `<b>` and `&` readable as the server sent them.
        for (QLabel *label : bar->findChildren<QLabel *>())
            QVERIFY(label->textFormat() == Qt::PlainText || label->text().isEmpty());
        QCOMPARE(bar->width(), _window->width());
        // A point near the corner samples the bar's background, clear of its text.
        QCOMPARE(bar->grab().toImage().pixelColor(3, 3), AppTheme::errorBar);
        QTRY_COMPARE(bar->y(), 0); // slid in at the top
    }

    void barsLeaveAfterThreeSeconds() {
        post(MessageEvent(QStringLiteral("Saved")));
        QPointer<NotificationBar> bar = NotificationBar::barsOf(_window.get()).value(0);
        QVERIFY(bar);
        // Read before start(1) below, which replaces the interval.
        QCOMPARE(bar->lifetime()->interval(), 3000);
        QTRY_VERIFY(bar->lifetime()->isActive()); // counting once it has slid in
        // Leaves half a second of slack for a slow machine between the timer's start and this
        // line.
        QVERIFY(bar->lifetime()->remainingTime() > 2500);
        QVERIFY(!bar->isLeaving());
        // Restarts the bar's own timer, so the bar leaves by its real timeout path without the
        // test waiting for it.
        bar->lifetime()->start(1); // let the three seconds pass at once
        QTRY_VERIFY(bar.isNull());
    }

    void emptyMessageStillShowsTheAmberBarWithItsTitle() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        post(MessageEvent(QString()));
        // English is restored before the title is read, yet "Mensaje" is expected: a bar keeps the
        // title it was made with.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        NotificationBar *bar = NotificationBar::barsOf(_window.get()).value(0);
        QVERIFY(bar);
        QCOMPARE(bar->kind(), NotificationBar::Kind::message);
        QCOMPARE(bar->title(), QStringLiteral("Mensaje"));
        QCOMPARE(bar->text(), QString());
        QCOMPARE(bar->grab().toImage().pixelColor(3, 3), QColor(0xFF, 0xC1, 0x07));
    }

    // The server gone under four requests: one bar, with the first failure's
    // words and how many other ones came with it.
    void aBurstOfFailuresShowsOneBar() {
        // The second "Oops" repeats the first and is not counted. The statistics failure and
        // "Other" are, which gives the 2 in the expected text.
        post(ErrorEvent(QStringLiteral("Oops")), ErrorEvent(QStringLiteral("Oops")),
             ErrorEvent(QStringLiteral("The statistics could not be loaded.")),
             ErrorEvent(QStringLiteral("Other")));
        QCOMPARE(barTexts(_window.get()), QStringList{"Oops\nOther failed requests: 2."});
    }

    // A press of the user's between two refusals makes the second news of its
    // own, however soon it comes: a bar each, whatever the press was.
    void aPressEndsTheBurst_data() {
        QTest::addColumn<bool>("key");
        QTest::newRow("a click") << false;
        QTest::newRow("a key") << true;
    }
    void aPressEndsTheBurst() {
        QFETCH(bool, key);
        // Without the press, the second error would join this bar as "Other failed requests: 1.",
        // as it does in barsAreAnnouncedAsAlerts. The clock is left alone here, so the press is
        // what parts them.
        post(ErrorEvent(QStringLiteral("No Client selected")));
        if (key)
            QTest::keyClick(page(), Qt::Key_Space);
        else
            QTest::mouseClick(page(), Qt::LeftButton);
        post(ErrorEvent(QStringLiteral("Please select products")));
        QCOMPARE(barTexts(_window.get()),
                 (QStringList{"No Client selected", "Please select products"}));
    }

    // A file's path wraps within a phone-wide window: the bar grows to hold
    // every line, none cut, and still says the text as given.
    void aLongPathWrapsWithinANarrowWindow() {
        // A window of its own, with the bar put up directly by displayOver(): layout is tested
        // here, without channel or router.
        QWidget window;
        window.resize(320, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString text = "Pedido_001-002-000000008.pdf was saved in the folder "
                             "/tmp/KELO_POS_screenshots.BRUERI/Descargas_de_la_caja";
        NotificationBar *bar = NotificationBar::displayOver(&window, NotificationBar::Kind::message,
                                                            QStringLiteral("Message"), text);
        QVERIFY(bar);
        QTRY_COMPARE(bar->y(), 0);
        QCOMPARE(bar->width(), window.width());
        QCOMPARE(bar->text(), text);
        for (const QLabel *label : bar->findChildren<QLabel *>()) {
            QVERIFY(bar->rect().contains(label->geometry()));
            // heightForWidth() is the height the wrapped text needs at the label's present width.
            // A smaller label would cut off its last lines.
            if (label->wordWrap())
                QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
    }

    // Failures apart in time are told apart, one bar below the other; the same
    // failure again is the bar already up. A bar that goes lets the next close up.
    void failuresApartStackAndCloseUpWhenOneGoes() {
        QDateTime now = QDateTime::currentDateTime();
        Clock::setSource([&now] { return now; });
        // Steps just past the burst gap, by one millisecond, so the next error no longer counts as
        // part of the burst. With a gap of g ms the three errors come at 0, g + 1 and 2g + 2.
        const auto later = [&now] { now = now.addMSecs(UIBloc::burstGap.count() + 1); };
        post(ErrorEvent(QStringLiteral("First")));
        later();
        post(ErrorEvent(QStringLiteral("Second")));
        later();
        post(ErrorEvent(QStringLiteral("First")));
        // The source reads the local `now` by reference, so it has to be taken out before this
        // function returns.
        Clock::setSource({});
        const QList<NotificationBar *> bars = NotificationBar::barsOf(_window.get());
        QCOMPARE(barTexts(_window.get()), (QStringList{"First", "Second"}));
        QTRY_COMPARE(bars.at(0)->y(), 0);
        QTRY_COMPARE(bars.at(1)->y(), bars.at(0)->height());
        QTest::mouseClick(bars.at(0)->closeButton(), Qt::LeftButton);
        QTRY_COMPARE(barTexts(_window.get()), QStringList{"Second"});
        // The first bar may be deleted by now, so its pointer in `bars` must not be used any more.
        // The second is still up and moves into its place.
        QTRY_COMPARE(bars.at(1)->y(), 0);
    }

    // The bars take their room above the page, which moves down under them
    // and back up when they go: no bar lies over a control of the page.
    void barsPushThePageDownInsteadOfCoveringIt() {
        QDateTime now = QDateTime::currentDateTime();
        Clock::setSource([&now] { return now; });
        post(ErrorEvent(QStringLiteral("Not saved")));
        now = now.addMSecs(UIBloc::burstGap.count() + 1);
        // An ordinary message would leave after three seconds and could upset the heights measured
        // below. This one stays until dismiss() is called.
        post(MessageEvent(QStringLiteral("Saved in Downloads"), MessageLasting::untilDismissed));
        Clock::setSource({});
        const QList<NotificationBar *> bars = NotificationBar::barsOf(_window.get());
        QCOMPARE(bars.size(), 2);
        // The router's top edge in window coordinates. With bars of heights a and b it goes to a +
        // b, then to b when the first is closed, then to 0.
        const auto pageTop = [this] { return _router->mapTo(_window.get(), QPoint()).y(); };
        const int below = bars.at(0)->height() + bars.at(1)->height();
        QTRY_COMPARE(pageTop(), below);
        QTRY_COMPARE(bars.at(1)->y(), bars.at(0)->height());
        // The page gives up the height the bars take. Moving it down at full size would push its
        // lower end out of the window.
        QCOMPARE(_router->height(), _window->height() - below);
        // A press at the page's top reaches the page, not a bar.
        QCOMPARE(_window->childAt(10, below + 2), page());

        QTest::mouseClick(bars.at(0)->closeButton(), Qt::LeftButton);
        QTRY_COMPARE(pageTop(), bars.at(1)->height());
        bars.at(1)->dismiss();
        QTRY_COMPARE(pageTop(), 0);
        QTRY_VERIFY(NotificationBar::barsOf(_window.get()).isEmpty());
    }

    // A failure stays until the user sends it away: it never times out.
    void errorsWaitForTheUser() {
        post(ErrorEvent(QStringLiteral("Not saved")));
        QPointer<NotificationBar> bar = NotificationBar::barsOf(_window.get()).value(0);
        QVERIFY(bar);
        // The timer of a passing bar starts only after the slide, so finding it inactive any
        // earlier would prove nothing.
        QTRY_COMPARE(bar->y(), 0); // slid in
        QVERIFY(bar->isLasting());
        QVERIFY(!bar->lifetime()->isActive());
        QVERIFY(bar->closeButton()->isVisible());
        QCOMPARE(bar->closeButton()->accessibleName(), QStringLiteral("Close"));
        QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
        QVERIFY(bar->isLeaving());
        QTRY_VERIFY(bar.isNull());
    }

    void aMessageAboutDataWaitsForTheUser() {
        // The same kind of bar as in barsLeaveAfterThreeSeconds, but the second argument keeps its
        // timer from starting.
        post(
            MessageEvent(QStringLiteral("Products imported: 12."), MessageLasting::untilDismissed));
        NotificationBar *bar = NotificationBar::barsOf(_window.get()).value(0);
        QVERIFY(bar);
        QTRY_COMPARE(bar->y(), 0);
        QVERIFY(bar->isLasting());
        QVERIFY(!bar->lifetime()->isActive());
    }

    // Signed out by a failed refresh: the login page, and one bar that says why,
    // whatever failed around it.
    void aLostSessionIsOneBarOverTheLoginPage() {
        // Failures stand on both sides of the redirect: the earlier bar must give way, and the
        // later two must neither add a bar nor a count of other failures. The `true` is what
        // brings the explanation, as signingOutOneselfShowsNoBar shows by leaving it out.
        post(ErrorEvent(QStringLiteral("The access token is missing, wrong or expired.")),
             LoginRedirectEvent(true),
             ErrorEvent(QStringLiteral("The access token is missing, wrong or expired.")),
             ErrorEvent(QStringLiteral("The statistics could not be loaded.")));
        QCOMPARE(_router->location(), QStringLiteral("/login"));
        QCOMPARE(barTexts(_window.get()),
                 QStringList{"Your session has ended. Sign in again to go on."});
    }

    void signingOutOneselfShowsNoBar() {
        post(LoginRedirectEvent{});
        QCOMPARE(_router->location(), QStringLiteral("/login"));
        QVERIFY(NotificationBar::barsOf(_window.get()).isEmpty());
    }

    // Screen readers hear each bar, and a bar's new text, as an alert.
    void barsAreAnnouncedAsAlerts() {
        QStringList heard;
        // Context object for the connections. Declared after `heard`, it is destroyed first, which
        // cuts them before the list they write to is gone.
        QObject listening;
        const auto hear = [&heard, &listening](NotificationBar *bar) {
            // The bar as a screen reader finds it.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(bar);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::AlertMessage);
            connect(bar, &NotificationBar::announced, &listening,
                    [&heard, face](const QString &title, const QString &text) {
                        // The name and description must already be up to date when the signal
                        // comes, since a screen reader reads them in answer to the alert.
                        QCOMPARE(face->text(QAccessible::Name), title);
                        QCOMPARE(face->text(QAccessible::Description), text);
                        heard << title + u'|' + text;
                    });
        };
        _bloc->add(ErrorEvent(QStringLiteral("A")));
        QTRY_COMPARE(NotificationBar::barsOf(_window.get()).size(), 1);
        NotificationBar *error = NotificationBar::barsOf(_window.get()).first();
        QCOMPARE(error->accessibleName(), QStringLiteral("Error"));
        QCOMPARE(error->accessibleDescription(), QStringLiteral("A"));
        hear(error);
        post(ErrorEvent(QStringLiteral("B")));
        post(ErrorEvent(QStringLiteral("B"))); // nothing new to say
        // The list begins with the change B makes, because A's bar was already up when hear()
        // connected. The repeated B alters no text and so adds no second entry.
        QCOMPARE(heard, QStringList{"Error|A\nOther failed requests: 1."});
        QCOMPARE(error->accessibleDescription(), QStringLiteral("A\nOther failed requests: 1."));
    }

    // While a page fades out it still listens, as does the one that comes: only
    // the page on show answers.
    void onlyThePageOnShowAnswers() {
        _router->go(QStringLiteral("/home2"));
        QCOMPARE(_pages.size(), 2);
        QVERIFY(_pages.first()); // still fading out
        post(MessageEvent(QStringLiteral("Saved")), LoadingEvent{});
        QCOMPARE(barTexts(_window.get()), QStringList{"Saved"});
        // A count of two would mean that the leaving page had opened a dialog as well.
        QCOMPARE(openLoadingDialogs(_window.get()).size(), 1);
    }

    void draggingABarSendsItAway() {
        post(ErrorEvent(QStringLiteral("Oops")));
        QPointer<NotificationBar> bar = NotificationBar::barsOf(_window.get()).value(0);
        QTRY_COMPARE(bar->y(), 0);
        const QPoint start = bar->rect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        // Built by hand so that the move carries the left button as held down, which makes it a
        // drag. No release follows: 60 pixels upwards are enough to send the bar away.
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
        // One page in the router means that login has taken the place of /home and does not lie on
        // top of it.
        QCOMPARE(_router->pages().size(), 1);
    }

    void theHomeFrameAndTheAccountPagesListen_data() {
        // The column holds factories, not widgets, because this function runs before the test body
        // has registered its channel. Calling TestContext::of(locator) inside the factory puts off
        // the lookup until then.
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
        // Must come before make(), so that the page finds this channel in the locator. The locator
        // owns it; `window` is local and is destroyed, page included, before cleanup() empties the
        // locator.
        UIBloc *channel = locator.registerSingleton(std::make_unique<UIBloc>());
        QMainWindow window;
        window.resize(1000, 700);
        window.setCentralWidget(make());
        window.show();
        // Added directly, because post() feeds `_bloc`, which is a different channel and not the
        // one this page is meant to hear.
        channel->add(MessageEvent(QStringLiteral("hello")));
        QTRY_COMPARE(NotificationBar::barsOf(&window).size(), 1);
        QCOMPARE(NotificationBar::barsOf(&window).first()->text(), QStringLiteral("hello"));
    }

    void aPageThatIsGoneHearsNothing() {
        QPointer<QWidget> first = page();
        _router->go(QStringLiteral("/quiet"));
        // Waits for the page to be really deleted. Until then it is fading out and still
        // subscribed, and the checks below would not show that the subscription ends with the
        // page.
        QTRY_VERIFY(first.isNull());
        post(ErrorEvent(QStringLiteral("lost")), LoadingEvent{});
        QVERIFY(NotificationBar::barsOf(_window.get()).isEmpty());
        QVERIFY(openLoadingDialogs(_window.get()).isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUIListenerWidgets)
#include "tst_ui_listener_widgets.moc"
