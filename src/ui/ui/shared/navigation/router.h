#pragma once

#include "ui/shared/navigation/route.h"
#include "ui/shared/navigation/router_state.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class PageFade;

// The path router and the view that shows its pages.
//
// Every part of the program navigates by location ("/home/clients?page=1"):
// go() replaces the current location and everything stacked on it; push() opens
// a page above the current one, which stays alive beneath it until pop() returns
// to it. Before each routing decision the global redirect (the sign-in rule) may
// send the target elsewhere; a route's own redirect applies after it, and the
// global rule looks again at where that leads. A path without a route shows the
// error page. Each page is built anew for its navigation. A navigation fades
// from what was shown to the new page over 300 ms; a page that leaves is hidden
// at once and deleted, together with everything it owns, when the fade ends.
//
// Pages reach their router through the widget tree: Router::go(this, "/login").
class Router : public QWidget {
    Q_OBJECT
public:
    using GlobalRedirect =
        std::function<std::optional<QString>(const RouterState &target, QWidget *context)>;

    static constexpr int transitionMs = 300;

    Router(std::vector<Route> routes, GlobalRedirect redirect, PageBuilder errorPage,
           QWidget *parent = nullptr);
    ~Router() override;

    // Replaces the whole stack with the page of `location`.
    void go(const QString &location);
    // Opens the page of `location` above the current one.
    void push(const QString &location);
    // Closes the top page and shows the one beneath; does nothing on the last page.
    void pop();
    bool canPop() const { return _stack.size() > 1; }

    // The state of the top page (its location after redirects).
    const RouterState &state() const;
    QString location() const { return state().location(); }
    QWidget *currentPage() const;
    // The pages from bottom to top (those that left are not listed).
    QList<QWidget *> pages() const;
    // True while a navigation's fade runs; the pages that left are deleted at its end.
    bool fading() const;
    // The location of the route's page that was on top before the latest
    // navigation to a route's page or the error page; error pages are skipped,
    // so it is where a way back from one leads. Empty before the second page.
    QString previousLocation() const { return _previous; }

    // The router that shows `context`, or null when it is shown by none.
    static Router *of(const QWidget *context);
    // Navigation from inside a page; nothing happens outside a router.
    static void go(const QWidget *context, const QString &location);
    static void push(const QWidget *context, const QString &location);
    static void pop(const QWidget *context);

Q_SIGNALS:
    // After each navigation, with the location now shown on top.
    void locationChanged(const QString &location);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry {
        RouterState state;
        QPointer<QWidget> page;
        bool routed = false; // made by a route's row, not the error page
    };
    enum class Mode { go, push, pop };

    void navigate(const QString &location, Mode mode);
    std::optional<RouterState> resolve(const QString &location);
    const Route *match(const QString &path) const;
    std::unique_ptr<QWidget> build(const RouterState &state);
    void present(QWidget *page);
    void dismiss(QWidget *page);
    QPixmap snapshot();
    void fadeFrom(const QPixmap &before);
    void fadeEnded();
    void runPending();

    std::vector<Route> _routes;
    GlobalRedirect _redirect;
    PageBuilder _errorPage;
    std::vector<Entry> _stack;
    quint64 _nextKey = 1;
    QString _previous;
    bool _navigating = false;
    std::vector<std::pair<Mode, QString>> _pending;
    PageFade *_fade;
    QList<QPointer<QWidget>> _leaving;
};
