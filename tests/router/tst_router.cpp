/*
 * Drives a Router through a small fixed table of label pages and checks its stack of pages, its
 * redirects, its error page and the fade between pages. Going somewhere replaces the whole stack,
 * pushing keeps the page beneath, and a page that is left lives on until its fade ends. Tests
 * therefore watch pages through QPointer and wait for them to become null. The redirect rule is a
 * lambda that logs each target it is asked about and answers from a hash the test fills. Tests
 * that look at pictures or clicks need a window that is really on screen.
 */
#include "platform/bloc/bloc.h"
#include "platform/time/clock.h"
#include "ui/shared/navigation/page_fade.h"
#include "ui/shared/navigation/router.h"

#include "program_window.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {
class PageEvents {};
class PageStates : public BlocState {};
// Has no handlers; the tests are interested in its lifetime alone.
class PageBloc : public Bloc<PageStates> {
public:
    PageBloc()
        : Bloc(PageStates{}) {}
};

// A page that owns a state holder and a timer, as feature pages do.
class OwningPage : public QLabel {
public:
    // The timer is a child of the page and dies with it. The bloc has no parent and depends on its
    // owner member to be released.
    OwningPage()
        : QLabel(QStringLiteral("owner"))
        , bloc(new PageBloc)
        , timer(new QTimer(this)) {
        // Left running, so that the page is left with a live timer, which must not keep it or
        // outlast it.
        timer->start(1000);
    }
    // Ends the bloc's life when the page is destroyed. The bloc itself may go a little later, so
    // tests wait for it separately.
    BlocOwner<PageBloc> bloc;
    QTimer *timer;
};

// A page that moves on as soon as it is shown.
class BouncingPage : public QLabel {
public:
    BouncingPage()
        : QLabel(QStringLiteral("bounce")) {}

protected:
    // The navigation starts inside the router's own act of showing this page, which is the nested
    // case the test is after.
    void showEvent(QShowEvent *event) override {
        QLabel::showEvent(event);
        if (!_done) {
            // Set before navigating, so that another show event arriving meanwhile cannot start a
            // second navigation.
            _done = true;
            Router::go(this, QStringLiteral("/a"));
        }
    }

private:
    bool _done = false;
};

// The text is captured by value because the builder is kept in the table and called again for each
// visit. The location goes into the object name, which helps to tell pages of the same text apart.
PageBuilder label(const QString &text) {
    return [text](const RouterState &state) {
        auto page = std::make_unique<QLabel>(text);
        page->setObjectName(state.location());
        return page;
    };
}

// An empty text stands for null or a page that is no label, so the comparison fails without a
// crash.
QString textOf(QWidget *page) {
    auto *label = qobject_cast<QLabel *>(page);
    return label ? label->text() : QString();
}
} // namespace

class TestRouter : public QObject {
    Q_OBJECT
private:
    // Targets in the order in which the rule was asked about them, with their queries.
    QStringList _ruleSaw;
    // From a path to the location the rule answers with. A path that is not in it is let through.
    QHash<QString, QString> _ruleSends;

    Router *makeRouter(QWidget *parent) {
        // Beside plain pages the table has a redirect, two redirects that form a loop, and a
        // builder that throws. Locations such as "/nowhere" are left out on purpose, to reach the
        // error page.
        std::vector<Route> routes = {
            Route::page("/a", label("A")),
            Route::page("/b", label("B")),
            Route::page("/owner",
                        [](const RouterState &) { return std::make_unique<OwningPage>(); }),
            Route::of<BouncingPage>("/bounce"),
            Route::page("/query",
                        [](const RouterState &state) {
                            // Shows the decoded token as the page's text, so a test can see what a
                            // builder gets from the state.
                            return std::make_unique<QLabel>(state.queryText("token"));
                        }),
            Route::redirectTo("/old", "/b"),
            Route::redirectTo("/loop1", "/loop2"),
            Route::redirectTo("/loop2", "/loop1"),
            Route::page("/throws",
                        [](const RouterState &) -> std::unique_ptr<QWidget> {
                            // The lambda has to name its return type: with no return statement it
                            // would be deduced as void and would not fit a page builder.
                            throw std::runtime_error("broken");
                        }),
        };
        auto *router = new Router(
            std::move(routes),
            [this](const RouterState &target, QWidget *) -> std::optional<QString> {
                // Logged before the answer is looked up, so the list also holds targets that are
                // sent elsewhere.
                _ruleSaw.append(target.location());
                // Looked up by path, so a query on the target makes no difference to the answer.
                if (_ruleSends.contains(target.path()))
                    return _ruleSends.value(target.path());
                return std::nullopt;
            },
            label("error"), parent);
        // A size of its own, because the router is a plain child here and no layout gives it one.
        router->resize(400, 300);
        return router;
    }

    // A router in a window on screen, where a fade has a picture to show; null
    // when the window does not show.
    Router *makeShownRouter(QWidget *window) {
        // Sized like the router, which then covers the window exactly from its top left corner.
        window->resize(400, 300);
        Router *router = makeRouter(window);
        window->show();
        // Callers check the result with QVERIFY before they use it, so a platform that shows no
        // window fails the test cleanly.
        return QTest::qWaitForWindowExposed(window) ? router : nullptr;
    }

private Q_SLOTS:
    void init() {
        // One test object serves all the tests, so what an earlier one logged or redirected has to
        // be dropped.
        _ruleSaw.clear();
        _ruleSends.clear();
    }

    void goReplacesTheLocation() {
        QWidget window;
        Router *router = makeRouter(&window);
        // Connected before the first navigation, so it counts that one too.
        QSignalSpy changed(router, &Router::locationChanged);
        router->go("/a");
        // Turns null when the page is deleted, which a plain pointer could not show.
        QPointer<QWidget> a = router->currentPage();
        router->go("/b");
        QCOMPARE(router->location(), QStringLiteral("/b"));
        QCOMPARE(textOf(router->currentPage()), QStringLiteral("B"));
        QCOMPARE(router->pages().size(), 1);
        QVERIFY(!router->canPop());
        router->pop(); // back goes nowhere
        QCOMPARE(router->location(), QStringLiteral("/b"));
        // One change for each of the two go calls; the pop that had nowhere to go adds none.
        QCOMPARE(changed.size(), 2);
        // The page is deleted when its fade is over, not within go, hence the waiting.
        QTRY_VERIFY(a.isNull());
    }

    void pushKeepsThePageBeneathAlive() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        router->push("/b");
        QPointer<QWidget> b = router->currentPage();
        QCOMPARE(router->location(), QStringLiteral("/b"));
        QVERIFY(router->canPop());
        // The list runs from the bottom of the stack to the page on top.
        QCOMPARE(router->pages(), (QList<QWidget *>{a, b}));
        // Wait for the fade first, so that the checks on the page beneath describe the settled
        // state and not a moment of the transition.
        QVERIFY(ProgramWindow::waitForFades(router));
        QVERIFY(!a.isNull());
        QVERIFY(a->isHidden()); // beneath: not painted

        router->pop();
        QCOMPARE(router->location(), QStringLiteral("/a"));
        QCOMPARE(router->currentPage(), a.data()); // the same page, not rebuilt
        QVERIFY(!router->canPop());
        // The popped page is deleted while the one beneath stays, the opposite of what go does.
        QTRY_VERIFY(b.isNull());
        QVERIFY(!a.isNull());
    }

    void goAfterPushReplacesEverything() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        router->push("/b");
        QPointer<QWidget> b = router->currentPage();
        router->go("/a");
        QCOMPARE(router->pages().size(), 1);
        // The same path gives a newly built page, even though a page of that path was in the
        // stack.
        QVERIFY(router->currentPage() != a.data());
        // Both the page on top and the one beneath it are released, not just the visible one.
        QTRY_VERIFY(a.isNull() && b.isNull());
    }

    void pagesAndTheirHoldersDieWhenLeft() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/owner");
        // OwningPage has no Q_OBJECT macro; the cast is valid because the route of "/owner" builds
        // this type.
        auto *page = static_cast<OwningPage *>(router->currentPage());
        // The pointers are taken while the page lives, since its members cannot be reached once it
        // is gone.
        QPointer<PageBloc> bloc = page->bloc.get();
        QPointer<QTimer> timer = page->timer;
        QPointer<QWidget> guard = page;
        router->go("/a");
        // It stays for its fade-out only.
        QVERIFY(!guard.isNull());
        QTRY_VERIFY(guard.isNull());
        // The bloc gets a wait of its own because it need not be deleted in the same moment as the
        // page.
        QTRY_VERIFY(bloc.isNull());
        // Needs no wait: a child timer is deleted together with the page.
        QVERIFY(timer.isNull());
    }

    // A navigation fades from the picture of what was shown to the new page,
    // which is there at once beneath it; the page that left is hidden and goes
    // when the fade ends. No page is painted through a graphics effect.
    void pagesFadeInAndOut() {
        QWidget window;
        Router *router = makeShownRouter(&window);
        QVERIFY(router);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        QVERIFY(ProgramWindow::waitForFades(router));
        // Taken when the first fade has ended, so the image holds page A alone and can be compared
        // with what the next fade starts from.
        const QImage before = router->grab().toImage();

        router->go("/b");
        QWidget *b = router->currentPage();
        // Child lookup finds the fade whether it is visible or hidden, so the pointer can still be
        // checked after the transition.
        auto *fade = router->findChild<PageFade *>();
        QVERIFY(fade);
        QVERIFY(router->fading());
        QVERIFY(fade->isVisible());
        // Hardly any time has passed since go, so the old picture must still be mostly opaque.
        QVERIFY(fade->opacity() > 0.5);
        QCOMPARE(fade->picture().toImage(), before);
        // The picture covers the whole router; a smaller one would let part of the new page show
        // at once.
        QCOMPARE(fade->geometry(), router->rect());
        QVERIFY(!a.isNull());
        QVERIFY(a->isHidden());
        QVERIFY(b->isVisible());
        QVERIFY(!a->graphicsEffect());
        QVERIFY(!b->graphicsEffect());
        QTRY_VERIFY(a.isNull());
        QVERIFY(!router->fading());
        // The fade widget is hidden after use and not deleted, so reading it here is valid.
        QVERIFY(fade->isHidden());
        // The page paints its own background and fills the router, so nothing beneath shows
        // through.
        QVERIFY(b->autoFillBackground());
        QCOMPARE(b->geometry(), router->rect());
    }

    // The fade lies over the new page but a click goes through it.
    void clicksReachThePageWhileItFadesIn() {
        QWidget window;
        Router *router = makeShownRouter(&window);
        QVERIFY(router);
        router->go("/a");
        // Added to a page that is already visible, so it has to be shown explicitly.
        auto *button = new QPushButton(QStringLiteral("press"), router->currentPage());
        button->setGeometry(10, 10, 100, 40);
        button->show();
        QSignalSpy pressed(button, &QPushButton::clicked);
        // Going away and back without waiting leaves page A on top with a fade in progress above
        // it.
        router->push("/b");
        router->pop();
        QVERIFY(router->fading());
        // Sent to the window and not to the button, so that Qt itself finds the widget under the
        // point. A click given to the button directly would pass even with the fade in the way.
        // The centre of the button is (49, 19) in itself and so (59, 29) in the window.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&window, button->rect().center()));
        QCOMPARE(pressed.size(), 1);
    }

    // A fade is 300 ms long in the program; tests run it at their time scale.
    void fadesLastTheTransitionAtTheClocksScale() {
        // Puts the scale back on every way out, since a failing QCOMPARE returns from the function
        // early. The old scale is captured here, before the test changes it.
        const auto restore =
            qScopeGuard([scale = Clock::timeScale()] { Clock::setTimeScale(scale); });
        QWidget window;
        Router *router = makeRouter(&window);
        // Asks for the fade anew at each call and reads the length set by the latest navigation.
        const auto fadeLength = [router] { return router->findChild<PageFade *>()->duration(); };
        router->go("/a");
        QCOMPARE(fadeLength(),
                 Clock::scaled(std::chrono::milliseconds(Router::transitionMs)).count());
        // At scale 1 the length must be the plain 300; the next navigation picks the scale up
        // without a new router.
        Clock::setTimeScale(1.0);
        router->go("/b");
        QCOMPARE(fadeLength(), 300);
    }

    void aPageLeftJustAsItsFadeInEndsIsStillDeleted() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        auto *fade = router->findChild<PageFade *>();
        QVERIFY(fade);
        // Leaves in the very turn of the event loop in which the fade-in ends.
        connect(
            fade, &PageFade::finished, router, [router] { router->go("/b"); },
            Qt::SingleShotConnection);
        // The connection fires once. The fade to "/b" ends with the same signal, and a lasting
        // connection would navigate again at the end of each fade.
        QTRY_COMPARE(router->location(), QStringLiteral("/b"));
        QTRY_VERIFY(a.isNull());
    }

    // A navigation in the middle of a fade starts from what is on screen then,
    // and every page that left on the way is deleted.
    void navigationsDuringAFadeDeleteEveryPageLeft() {
        QWidget window;
        Router *router = makeShownRouter(&window);
        QVERIFY(router);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        // No wait between the navigations, so each one begins while the fade before it is still
        // running.
        router->push("/b");
        QPointer<QWidget> b = router->currentPage();
        router->go("/owner");
        QVERIFY(router->fading());
        QCOMPARE(router->pages().size(), 1);
        // Hidden at once although not yet deleted; neither may show beside the new page.
        QVERIFY(a->isHidden() && b->isHidden());
        // Page A was beneath and page B on top when go came, so both ways of leaving are covered.
        QTRY_VERIFY(a.isNull() && b.isNull());
        QVERIFY(ProgramWindow::waitForFades(router));
        QVERIFY(router->currentPage()->isVisible());
    }

    void pathsWithoutARouteShowTheErrorPage_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        // The second column is the location that the router reports afterwards, not the one asked
        // for.
        QTest::newRow("final slash") << "/a/"
                                     << "/a"
                                     << "A";
        QTest::newRow("slash before query") << "/a/?x=1"
                                            << "/a?x=1"
                                            << "A";
        QTest::newRow("unknown") << "/nowhere"
                                 << "/nowhere"
                                 << "error";
        QTest::newRow("no leading slash") << "a"
                                          << "a"
                                          << "error";
        // Paths are compared with case, so "/A" does not find the route "/a".
        QTest::newRow("case differs") << "/A"
                                      << "/A"
                                      << "error";
        // The redirect leads to its own target, and the query of the old location is not carried
        // over.
        QTest::newRow("route redirect") << "/old?x=1"
                                        << "/b"
                                        << "B";
        // The loop has to be noticed and ended with the error page, and the location reported is
        // the one first asked for.
        QTest::newRow("redirect loop") << "/loop1"
                                       << "/loop1"
                                       << "error";
        // An exception in a builder must not leave the router: the error page takes the place of
        // the page, under the same location.
        QTest::newRow("builder fails") << "/throws"
                                       << "/throws"
                                       << "error";
    }
    void pathsWithoutARouteShowTheErrorPage() {
        QFETCH(QString, location);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QWidget window;
        Router *router = makeRouter(&window);
        router->go(location);
        QCOMPARE(router->location(), shown);
        QCOMPARE(textOf(router->currentPage()), text);
    }

    // The way back from an error page leads to the last page a route made;
    // error pages in between are passed over.
    void thePreviousLocationSkipsErrorPages_data() {
        QTest::addColumn<QStringList>("visited");
        QTest::addColumn<QString>("previous");
        QTest::newRow("first page") << QStringList{"/a"} << QString();
        // The query belongs to the remembered location, so going back restores it.
        QTest::newRow("page, page") << QStringList{"/a?x=1", "/b"} << "/a?x=1";
        QTest::newRow("page, error") << QStringList{"/a", "/nowhere"} << "/a";
        // Three failures of different kinds in a row: no route, a throwing builder and a redirect
        // loop. None of them replaces "/b".
        QTest::newRow("page, error, error")
            << QStringList{"/b", "/nowhere", "/throws", "/loop1"} << "/b";
        // The error page is not remembered, so the first good page has nothing before it.
        QTest::newRow("error first") << QStringList{"/nowhere", "/a"} << QString();
        // What is remembered is where the redirect ended, "/b", not the "/old" that was asked for.
        QTest::newRow("redirected page") << QStringList{"/old", "/nowhere"} << "/b";
    }
    void thePreviousLocationSkipsErrorPages() {
        QFETCH(QStringList, visited);
        QFETCH(QString, previous);
        QWidget window;
        Router *router = makeRouter(&window);
        for (const QString &location : visited)
            router->go(location);
        QCOMPARE(router->previousLocation(), previous);
    }

    void theRuleIsAskedAtEveryDecision() {
        QWidget window;
        Router *router = makeRouter(&window);
        // Overrides the route "/b", which exists and would otherwise show page B.
        _ruleSends.insert("/b", "/a?from=b");
        router->go("/a?x=1");
        // A push goes through the rule just as go does, and ends at the location that the rule
        // names.
        router->push("/b");
        QCOMPARE(router->location(), QStringLiteral("/a?from=b"));
        QCOMPARE(textOf(router->currentPage()), QStringLiteral("A"));
        router->go("/old"); // the route's own redirect leads to /b, which the rule sees again
        QCOMPARE(router->location(), QStringLiteral("/a?from=b"));
        // Two questions for "/old": the location itself, then "/b", where its route leads. The
        // rule's own answer, "/a?from=b", is not put to it again.
        QCOMPARE(_ruleSaw, (QStringList{"/a?x=1", "/b", "/old", "/b"}));
    }

    void queryReachesThePageDecodedOnce() {
        QWidget window;
        Router *router = makeRouter(&window);
        // One pass turns %2B into a plus and %25 into a percent sign, and leaves the bare plus
        // alone. The slash before the query must not keep the route from matching.
        router->go("/query/?token=a+b%2Bc%25d");
        QCOMPARE(textOf(router->currentPage()), QStringLiteral("a+b+c%d"));
        QCOMPARE(router->state().queryText("token"), QStringLiteral("a+b+c%d"));
    }

    void pagesNavigateThroughTheWidgetTree() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        auto *button = new QPushButton(router->currentPage());
        // The static calls take any widget and find the router above it, so a page needs no
        // pointer to its router.
        connect(button, &QPushButton::clicked, button, [button] { Router::push(button, "/b"); });
        QCOMPARE(Router::of(button), router);
        button->click();
        QCOMPARE(router->location(), QStringLiteral("/b"));
        Router::pop(router->currentPage());
        QCOMPARE(router->location(), QStringLiteral("/a"));

        // Has no router among its parents, so the lookup gives null and the call below must do
        // nothing.
        QLabel outside;
        QCOMPARE(Router::of(&outside), nullptr);
        Router::go(&outside, "/b"); // nothing to navigate
        QCOMPARE(router->location(), QStringLiteral("/a"));
    }

    void navigationFromAPageBeingShownWaits() {
        QWidget window;
        window.show();
        Router *router = makeRouter(&window);
        // The router was made after its window was shown, so it is hidden until this call. Only in
        // a visible router does the new page get its show event during go.
        router->show();
        router->go("/bounce");
        // The page's own navigation has already run when the outer go returns; no event loop is
        // needed in between.
        QCOMPARE(router->location(), QStringLiteral("/a"));
        // The bounce page was replaced, not left beneath in the stack.
        QCOMPARE(router->pages().size(), 1);
    }

    void pagesFollowTheRoutersSize() {
        QWidget window;
        Router *router = makeRouter(&window);
        window.show();
        router->go("/a");
        router->push("/b");
        router->resize(640, 480);
        // Goes through the whole stack, so the hidden page beneath must follow too and has the
        // right size when a pop shows it again.
        for (QWidget *page : router->pages())
            QCOMPARE(page->size(), QSize(640, 480));
    }
};

// Widgets need the full application object, which this macro creates.
QTEST_MAIN(TestRouter)
#include "tst_router.moc"
