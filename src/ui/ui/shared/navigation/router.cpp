/*
 * Keeps a stack of pages and moves between them by location. A navigation takes a picture of the
 * screen, resolves redirects, builds the page, changes the stack, shows the new page and fades the
 * picture out over it. Pages that leave are only hidden and collected until the fade reports its
 * end. While a page is being made, further requests queue up and run afterwards in the order they
 * came.
 */
#include "ui/shared/navigation/router.h"

#include "platform/time/clock.h"

#include "ui/shared/navigation/page_fade.h"

#include <QResizeEvent>

namespace {
// More hops than any route table needs; beyond it the redirects are taken to loop.
constexpr int maxRedirects = 8;
} // namespace

Router::Router(std::vector<Route> routes, GlobalRedirect redirect, PageBuilder errorPage,
               QWidget *parent)
    : QWidget(parent)
    , _routes(std::move(routes))
    , _redirect(std::move(redirect))
    , _errorPage(std::move(errorPage))
    , _fade(new PageFade(this)) {
    connect(_fade, &PageFade::finished, this, &Router::fadeEnded);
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
        _pending.emplace_back(Mode::pop, QString());
        return;
    }
    if (!canPop())
        return;
    // The picture must be taken before the stack changes, while the leaving page is still on
    // screen.
    const QPixmap before = snapshot();
    QWidget *leaving = _stack.back().page;
    _stack.pop_back();
    present(_stack.back().page);
    dismiss(leaving);
    fadeFrom(before);
    Q_EMIT locationChanged(location());
}

const RouterState &Router::state() const {
    // With no page yet, callers get a default state, whose path is "/". Otherwise the reference
    // points into the stack, so it holds only until the stack next changes.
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

Router *Router::of(const QWidget *context) {
    // The walk starts at `context` itself, so a router finds itself, and of nested routers the
    // nearest wins.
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
    // The pages, and the fade over them.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setGeometry(rect());
}

void Router::navigate(const QString &location, Mode mode) {
    // A navigation asked for while one is being made (by a page being built or
    // shown) waits for it, so the stack is never changed under our feet.
    if (_navigating) {
        _pending.emplace_back(mode, location);
        return;
    }
    _navigating = true;
    const QPixmap before = snapshot();
    const std::optional<RouterState> resolved = resolve(location);
    const QString pageKey = QStringLiteral("page-%1").arg(_nextKey++);
    // The resolved state is parsed again to give it the page key. If the redirects loop, the
    // location asked for is kept and shown with the error page.
    const RouterState state =
        RouterState::fromLocation(resolved ? resolved->location() : location, pageKey);
    QWidget *page = resolved ? build(state).release() : nullptr;
    const bool routed = page != nullptr;
    if (!page && _errorPage)
        page = _errorPage(state).release();
    // An empty widget stands in when neither builder gives a page, so a new stack entry starts
    // with a real one.
    if (!page)
        page = new QWidget;

    // This has to run before the stack is emptied below, since it reads the page that is still on
    // top.
    if (!_stack.empty() && _stack.back().routed)
        _previous = _stack.back().state.location();
    std::vector<Entry> left;
    // The old entries move out first but are dismissed only after the new page is shown. A push
    // leaves them stacked, and present() hides them.
    if (mode == Mode::go)
        left = std::exchange(_stack, {});
    _stack.push_back({state, page, routed});
    present(page);
    for (const Entry &entry : left)
        dismiss(entry.page);
    fadeFrom(before);
    // Cleared before the signal, so a slot that navigates is served at once instead of being
    // queued.
    _navigating = false;
    Q_EMIT locationChanged(state.location());
    runPending();
}

std::optional<RouterState> Router::resolve(const QString &location) {
    RouterState state = RouterState::fromLocation(location);
    // If "/a" redirects to "/b", the first hop ends with "/b" and the second puts "/b" to the
    // global rule before matching it. A path without a route is returned too, and build() then
    // finds no page for it.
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

const Route *Router::match(const QString &path) const {
    for (const Route &route : _routes) {
        // The comparison is exact and the first matching row wins. Locations arrive without a
        // final "/", so a route's path must be written without one.
        if (route.path == path)
            return &route;
    }
    return nullptr;
}

std::unique_ptr<QWidget> Router::build(const RouterState &state) {
    const Route *route = match(state.path());
    if (!route || !route->builder)
        return nullptr;
    // An exception must not escape into navigate(): it would leave _navigating set, and every
    // later request would only be queued. A failed build counts as no page, which leads to the
    // error page.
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
    // Reparenting hands the page to the router and hides it, so show() has to come after.
    if (page->parentWidget() != this)
        page->setParent(this);
    page->setAutoFillBackground(true); // opaque: nothing beneath shows through
    page->setGeometry(rect());
    page->show();
    page->raise();
    // A page that has already focused one of its own widgets keeps that choice.
    if (QWidget *focused = focusWidget(); !focused || !page->isAncestorOf(focused))
        page->setFocus(Qt::OtherFocusReason);
    // Pages stacked beneath need no painting.
    for (const Entry &entry : _stack) {
        if (entry.page && entry.page != page)
            entry.page->hide();
    }
}

void Router::dismiss(QWidget *page) {
    if (!page)
        return;
    // Its picture fades out over the new page; the page itself lives until then,
    // since it may be the one whose handler is navigating.
    page->hide();
    _leaving.append(page);
}

QPixmap Router::snapshot() {
    // The null picture still starts the fade's timing, so pages that left are deleted even when
    // the router is hidden.
    if (!isVisible() || size().isEmpty())
        return {};
    // What is on screen now, a fade under way included.
    return grab();
}

void Router::fadeFrom(const QPixmap &before) {
    // A deliberate wait of the program's clock: tests run it short.
    const std::chrono::milliseconds length = Clock::scaled(std::chrono::milliseconds(transitionMs));
    _fade->start(before, static_cast<int>(length.count()));
}

void Router::fadeEnded() {
    // The list is taken whole and may hold pages from several navigations, if their fades were
    // replaced. The guarded pointers skip pages already destroyed by other means.
    const QList<QPointer<QWidget>> leaving = std::exchange(_leaving, {});
    for (const QPointer<QWidget> &page : leaving) {
        if (page)
            page->deleteLater();
    }
}

bool Router::fading() const {
    return _fade->isRunning();
}

void Router::runPending() {
    while (!_pending.empty() && !_navigating) {
        // The entry is copied before it is erased. The navigate() call drains the queue itself
        // when it ends, so this loop may find nothing left.
        const auto [mode, location] = _pending.front();
        _pending.erase(_pending.begin());
        if (mode == Mode::pop)
            pop();
        else
            navigate(location, mode);
    }
}
