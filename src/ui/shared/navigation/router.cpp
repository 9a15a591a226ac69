/*
 * Keeps a stack of pages and shows the top one, cross-fading when it changes. A location goes
 * through resolve() for redirects, build() for the page and present() to show it; go() replaces
 * the whole stack, push() adds to it and pop() takes the top off. Requests made during a
 * navigation wait in _pending until it is finished. Dismissed pages leave the stack at once but
 * remain child widgets until their fade-out ends and deletes them.
 */
#include "ui/shared/navigation/router.h"

#include "platform/time/clock.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace {
// More hops than any route table needs; beyond it the redirects are taken to loop.
constexpr int maxRedirects = 8;
} // namespace

Router::Router(std::vector<Route> routes, GlobalRedirect redirect, PageBuilder errorPage,
               QWidget *parent)
    : QWidget(parent)
    , _routes(std::move(routes))
    , _redirect(std::move(redirect))
    , _errorPage(std::move(errorPage)) {
}

Router::~Router() = default;

void Router::go(const QString &location) {
    navigate(location, Mode::go);
}

void Router::push(const QString &location) {
    navigate(location, Mode::push);
}

void Router::pop() {
    if (_navigating) {
        // A pop needs no location, so the queue entry carries an empty one.
        _pending.emplace_back(Mode::pop, QString());
        return;
    }
    if (!canPop())
        return;
    QWidget *leaving = _stack.back().page;
    _stack.pop_back();
    // dismiss() puts the old page at the bottom and present() raises the one beneath, which may
    // have been hidden, so the two fade across each other.
    dismiss(leaving);
    present(_stack.back().page);
    Q_EMIT locationChanged(location());
}

const RouterState &Router::state() const {
    // The result is a reference, so an empty stack needs an object that outlives the call.
    static const RouterState none;
    return _stack.empty() ? none : _stack.back().state;
}

QWidget *Router::currentPage() const {
    return _stack.empty() ? nullptr : _stack.back().page;
}

QList<QWidget *> Router::pages() const {
    QList<QWidget *> result;
    for (const Entry &entry : _stack)
        result.append(entry.page);
    return result;
}

// Walks up from the widget itself to the nearest router, so a nested one wins over an outer one.
// The static functions below do nothing when there is none.
Router *Router::of(const QWidget *context) {
    for (QWidget *w = const_cast<QWidget *>(context); w; w = w->parentWidget()) {
        if (auto *router = qobject_cast<Router *>(w))
            return router;
    }
    return nullptr;
}

void Router::go(const QWidget *context, const QString &location) {
    if (Router *router = of(context))
        router->go(location);
}

void Router::push(const QWidget *context, const QString &location) {
    if (Router *router = of(context))
        router->push(location);
}

void Router::pop(const QWidget *context) {
    if (Router *router = of(context))
        router->pop();
}

void Router::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Goes through the child widgets rather than the stack, so pages that are still fading out are
    // resized as well.
    for (QWidget *page : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        page->setGeometry(rect());
}

void Router::navigate(const QString &location, Mode mode) {
    // A navigation asked for while one is being made (by a page being built or
    // shown) waits for it, so the stack is never changed under our feet.
    if (_navigating) {
        _pending.emplace_back(mode, location);
        return;
    }
    _navigating = true;
    const std::optional<RouterState> resolved = resolve(location);
    // Every navigation gets its own key, so pushing the same location twice gives two states that
    // can be told apart.
    const QString pageKey = QStringLiteral("page-%1").arg(_nextKey++);
    // After a redirect the state holds the final location; when the redirects did not settle it
    // holds the one asked for, which is what the error page then receives.
    const RouterState state =
        RouterState::fromLocation(resolved ? resolved->location() : location, pageKey);
    QWidget *page = resolved ? build(state).release() : nullptr;
    // Falls back in steps, from the route's page to the error page to a blank widget, so the stack
    // never holds a null page from here.
    if (!page && _errorPage)
        page = _errorPage(state).release();
    if (!page)
        page = new QWidget;

    if (mode == Mode::go) {
        for (const Entry &entry : _stack)
            dismiss(entry.page);
        _stack.clear();
    }
    _stack.push_back({state, page});
    present(page);
    // Cleared before the signal, so a listener that navigates is served at once instead of being
    // queued.
    _navigating = false;
    Q_EMIT locationChanged(state.location());
    runPending();
}

// Follows redirects until a location stays put. If /a redirects to /b, the first round ends with
// /b and the second puts /b before the global rule again, finds no further redirect and returns
// it. A path without a route is returned as well, and build() then yields no page. The result is
// empty only when the rounds run out.
std::optional<RouterState> Router::resolve(const QString &location) {
    RouterState state = RouterState::fromLocation(location);
    for (int hop = 0; hop < maxRedirects; ++hop) {
        // The global rule sees every target; where it sends us is taken as it is.
        if (_redirect) {
            if (const auto target = _redirect(state, this))
                state = RouterState::fromLocation(*target);
        }
        const Route *route = match(state.path());
        if (!route || !route->redirect)
            return state;
        const auto target = route->redirect(state);
        if (!target)
            return state;
        state = RouterState::fromLocation(*target);
    }
    qWarning("Too many redirects for %s", qPrintable(location));
    return std::nullopt;
}

// Paths are compared whole, and the first match in table order wins.
const Route *Router::match(const QString &path) const {
    for (const Route &route : _routes) {
        if (route.path == path)
            return &route;
    }
    return nullptr;
}

std::unique_ptr<QWidget> Router::build(const RouterState &state) {
    const Route *route = match(state.path());
    if (!route || !route->builder)
        return nullptr;
    // An exception from a page's builder ends here as a null page. Were it to escape, navigate()
    // would leave _navigating set and every later request would stay in the queue.
    try {
        return route->builder(state);
    } catch (const std::exception &e) {
        qWarning("The page of %s could not be built: %s", qPrintable(state.path()), e.what());
    } catch (...) {
        qWarning("The page of %s could not be built", qPrintable(state.path()));
    }
    return nullptr;
}

void Router::present(QWidget *page) {
    if (!page)
        return;
    // Setting a parent also hides a widget, which is why show() comes after this.
    if (page->parentWidget() != this)
        page->setParent(this);
    page->setAutoFillBackground(true); // opaque: nothing beneath shows through
    page->setGeometry(rect());
    page->show();
    page->raise();
    // Leaves the focus alone when the page has already placed it in one of its own fields.
    if (QWidget *focused = focusWidget(); !focused || !page->isAncestorOf(focused))
        page->setFocus(Qt::OtherFocusReason);

    QVariantAnimation *animation = fade(page, 1.0);
    // The page can be deleted before its animation is handled, so the callbacks hold a guarded
    // pointer.
    QPointer<QWidget> shown(page);
    connect(animation, &QVariantAnimation::finished, this, [this, shown] {
        if (!shown)
            return;
        // Full opacity needs no effect; drop it once the event that finished the
        // animation is done with it, unless the page has started to leave in the
        // meantime: its fade-out runs on the same effect and would die with it,
        // and the page would then never be deleted. Pages stacked beneath need no
        // painting.
        QMetaObject::invokeMethod(
            shown,
            [shown] {
                QGraphicsEffect *effect = shown->graphicsEffect();
                if (!effect)
                    return;
                for (const QVariantAnimation *running :
                     effect->findChildren<QVariantAnimation *>()) {
                    if (running->state() == QAbstractAnimation::Running)
                        return;
                }
                shown->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
        // The pages beneath stay visible during the fade and are hidden only now. The current page
        // is spared in case the stack has changed since the fade began.
        for (const Entry &entry : _stack) {
            if (entry.page && entry.page != shown && entry.page != currentPage())
                entry.page->hide();
        }
    });
}

void Router::dismiss(QWidget *page) {
    if (!page)
        return;
    page->lower();
    QVariantAnimation *animation = fade(page, 0.0);
    // A page that is leaving owns its own end: nothing in the stack refers to it by then, so the
    // end of the fade is what frees it.
    connect(animation, &QVariantAnimation::finished, page, &QObject::deleteLater);
}

QVariantAnimation *Router::fade(QWidget *page, qreal to) {
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(page->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(page);
        // A page without an effect starts from the opposite end: a new one fading to 1 begins at
        // 0, and a fully opaque one fading to 0 begins at 1.
        effect->setOpacity(1.0 - to);
        page->setGraphicsEffect(effect);
    }
    // Two animations must not drive the same opacity. One stopped before its end does not emit
    // finished, so the follow-up of an interrupted fade does not run.
    for (QVariantAnimation *running : effect->findChildren<QVariantAnimation *>())
        running->stop();
    auto *animation = new QPropertyAnimation(effect, "opacity", effect);
    // A deliberate wait of the program's clock: tests run it short.
    const std::chrono::milliseconds length = Clock::scaled(std::chrono::milliseconds(transitionMs));
    animation->setDuration(static_cast<int>(length.count()));
    // Continues from the present value: a page dismissed when it has reached 0.4 fades from 0.4 to
    // 0 without a jump.
    animation->setStartValue(effect->opacity());
    animation->setEndValue(to);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void Router::runPending() {
    while (!_pending.empty() && !_navigating) {
        const auto [mode, location] = _pending.front();
        // Taken off the queue before it runs, because navigate() calls this function again at its
        // end and would otherwise repeat the same entry.
        _pending.erase(_pending.begin());
        if (mode == Mode::pop)
            pop();
        else
            navigate(location, mode);
    }
}
