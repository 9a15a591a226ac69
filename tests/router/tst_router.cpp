#include "platform/bloc/bloc.h"
#include "platform/time/clock.h"
#include "ui/shared/navigation/router.h"

#include "program_window.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <stdexcept>

namespace {
class PageEvents {};
class PageStates : public BlocState {};
class PageBloc : public Bloc<PageStates> {
public:
    PageBloc()
        : Bloc(PageStates{}) {}
};

// A page that owns a state holder and a timer, as feature pages do.
class OwningPage : public QLabel {
public:
    OwningPage()
        : QLabel(QStringLiteral("owner"))
        , bloc(new PageBloc)
        , timer(new QTimer(this)) {
        timer->start(1000);
    }
    BlocOwner<PageBloc> bloc;
    QTimer *timer;
};

// A page that moves on as soon as it is shown.
class BouncingPage : public QLabel {
public:
    BouncingPage()
        : QLabel(QStringLiteral("bounce")) {}

protected:
    void showEvent(QShowEvent *event) override {
        QLabel::showEvent(event);
        if (!_done) {
            _done = true;
            Router::go(this, QStringLiteral("/a"));
        }
    }

private:
    bool _done = false;
};

PageBuilder label(const QString &text) {
    return [text](const RouterState &state) {
        auto page = std::make_unique<QLabel>(text);
        page->setObjectName(state.location());
        return page;
    };
}

QString textOf(QWidget *page) {
    auto *label = qobject_cast<QLabel *>(page);
    return label ? label->text() : QString();
}
} // namespace

class TestRouter : public QObject {
    Q_OBJECT
private:
    QStringList _ruleSaw;
    QHash<QString, QString> _ruleSends;

    Router *makeRouter(QWidget *parent) {
        std::vector<Route> routes = {
            Route::page("/a", label("A")),
            Route::page("/b", label("B")),
            Route::page("/owner",
                        [](const RouterState &) { return std::make_unique<OwningPage>(); }),
            Route::of<BouncingPage>("/bounce"),
            Route::page("/query",
                        [](const RouterState &state) {
                            return std::make_unique<QLabel>(state.queryText("token"));
                        }),
            Route::redirectTo("/old", "/b"),
            Route::redirectTo("/loop1", "/loop2"),
            Route::redirectTo("/loop2", "/loop1"),
            Route::page("/throws",
                        [](const RouterState &) -> std::unique_ptr<QWidget> {
                            throw std::runtime_error("broken");
                        }),
        };
        auto *router = new Router(
            std::move(routes),
            [this](const RouterState &target, QWidget *) -> std::optional<QString> {
                _ruleSaw.append(target.location());
                if (_ruleSends.contains(target.path()))
                    return _ruleSends.value(target.path());
                return std::nullopt;
            },
            label("error"), parent);
        router->resize(400, 300);
        return router;
    }

private Q_SLOTS:
    void init() {
        _ruleSaw.clear();
        _ruleSends.clear();
    }

    void goReplacesTheLocation() {
        QWidget window;
        Router *router = makeRouter(&window);
        QSignalSpy changed(router, &Router::locationChanged);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        router->go("/b");
        QCOMPARE(router->location(), QStringLiteral("/b"));
        QCOMPARE(textOf(router->currentPage()), QStringLiteral("B"));
        QCOMPARE(router->pages().size(), 1);
        QVERIFY(!router->canPop());
        router->pop(); // back goes nowhere
        QCOMPARE(router->location(), QStringLiteral("/b"));
        QCOMPARE(changed.size(), 2);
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
        QCOMPARE(router->pages(), (QList<QWidget *>{a, b}));
        QVERIFY(ProgramWindow::waitForFades(router));
        QVERIFY(!a.isNull());
        QVERIFY(a->isHidden()); // beneath: not painted

        router->pop();
        QCOMPARE(router->location(), QStringLiteral("/a"));
        QCOMPARE(router->currentPage(), a.data()); // the same page, not rebuilt
        QVERIFY(!router->canPop());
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
        QVERIFY(router->currentPage() != a.data());
        QTRY_VERIFY(a.isNull() && b.isNull());
    }

    void pagesAndTheirHoldersDieWhenLeft() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/owner");
        auto *page = static_cast<OwningPage *>(router->currentPage());
        QPointer<PageBloc> bloc = page->bloc.get();
        QPointer<QTimer> timer = page->timer;
        QPointer<QWidget> guard = page;
        router->go("/a");
        // It stays for its fade-out only.
        QVERIFY(!guard.isNull());
        QTRY_VERIFY(guard.isNull());
        QTRY_VERIFY(bloc.isNull());
        QVERIFY(timer.isNull());
    }

    void pagesFadeInAndOut() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        QTRY_VERIFY(a->graphicsEffect() == nullptr); // opaque once shown

        router->go("/b");
        QWidget *b = router->currentPage();
        auto *in = qobject_cast<QGraphicsOpacityEffect *>(b->graphicsEffect());
        auto *out = qobject_cast<QGraphicsOpacityEffect *>(a->graphicsEffect());
        QVERIFY(in && out);
        QVERIFY(in->opacity() < 0.5);
        QVERIFY(out->opacity() > 0.5);
        QTRY_VERIFY(a.isNull());
        QTRY_VERIFY(b->graphicsEffect() == nullptr);
        QVERIFY(b->autoFillBackground());
        QCOMPARE(b->geometry(), router->rect());
    }

    // A fade is 300 ms long in the program; tests run it at their time scale.
    void fadesLastTheTransitionAtTheClocksScale() {
        const auto restore =
            qScopeGuard([scale = Clock::timeScale()] { Clock::setTimeScale(scale); });
        const auto fadeOf = [](const QWidget *page) {
            return page->graphicsEffect()->findChild<QVariantAnimation *>()->duration();
        };
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        QCOMPARE(fadeOf(router->currentPage()),
                 Clock::scaled(std::chrono::milliseconds(Router::transitionMs)).count());
        Clock::setTimeScale(1.0);
        router->go("/b");
        QCOMPARE(fadeOf(router->currentPage()), 300);
    }

    void aPageLeftJustAsItsFadeInEndsIsStillDeleted() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        QPointer<QWidget> a = router->currentPage();
        auto *fadeIn = a->graphicsEffect()->findChild<QVariantAnimation *>();
        QVERIFY(fadeIn);
        // Leaves in the very turn of the event loop in which the fade-in ends.
        connect(fadeIn, &QVariantAnimation::finished, router, [router] { router->go("/b"); });
        QTRY_COMPARE(router->location(), QStringLiteral("/b"));
        QTRY_VERIFY(a.isNull());
    }

    void pathsWithoutARouteShowTheErrorPage_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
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
        QTest::newRow("case differs") << "/A"
                                      << "/A"
                                      << "error";
        QTest::newRow("route redirect") << "/old?x=1"
                                        << "/b"
                                        << "B";
        QTest::newRow("redirect loop") << "/loop1"
                                       << "/loop1"
                                       << "error";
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

    void theRuleIsAskedAtEveryDecision() {
        QWidget window;
        Router *router = makeRouter(&window);
        _ruleSends.insert("/b", "/a?from=b");
        router->go("/a?x=1");
        router->push("/b");
        QCOMPARE(router->location(), QStringLiteral("/a?from=b"));
        QCOMPARE(textOf(router->currentPage()), QStringLiteral("A"));
        router->go("/old"); // the route's own redirect leads to /b, which the rule sees again
        QCOMPARE(router->location(), QStringLiteral("/a?from=b"));
        QCOMPARE(_ruleSaw, (QStringList{"/a?x=1", "/b", "/old", "/b"}));
    }

    void queryReachesThePageDecodedOnce() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/query/?token=a+b%2Bc%25d");
        QCOMPARE(textOf(router->currentPage()), QStringLiteral("a+b+c%d"));
        QCOMPARE(router->state().queryText("token"), QStringLiteral("a+b+c%d"));
    }

    void pagesNavigateThroughTheWidgetTree() {
        QWidget window;
        Router *router = makeRouter(&window);
        router->go("/a");
        auto *button = new QPushButton(router->currentPage());
        connect(button, &QPushButton::clicked, button, [button] { Router::push(button, "/b"); });
        QCOMPARE(Router::of(button), router);
        button->click();
        QCOMPARE(router->location(), QStringLiteral("/b"));
        Router::pop(router->currentPage());
        QCOMPARE(router->location(), QStringLiteral("/a"));

        QLabel outside;
        QCOMPARE(Router::of(&outside), nullptr);
        Router::go(&outside, "/b"); // nothing to navigate
        QCOMPARE(router->location(), QStringLiteral("/a"));
    }

    void navigationFromAPageBeingShownWaits() {
        QWidget window;
        window.show();
        Router *router = makeRouter(&window);
        router->show();
        router->go("/bounce");
        QCOMPARE(router->location(), QStringLiteral("/a"));
        QCOMPARE(router->pages().size(), 1);
    }

    void pagesFollowTheRoutersSize() {
        QWidget window;
        Router *router = makeRouter(&window);
        window.show();
        router->go("/a");
        router->push("/b");
        router->resize(640, 480);
        for (QWidget *page : router->pages())
            QCOMPARE(page->size(), QSize(640, 480));
    }
};

QTEST_MAIN(TestRouter)
#include "tst_router.moc"
