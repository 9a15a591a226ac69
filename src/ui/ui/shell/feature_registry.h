#pragma once

#include "domain/shared/app_context.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/feature_pages.h"
#include "ui/shared/navigation/route.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

// A state holder of the signed-in session as a feature's rows and makers reach
// it: each reading gives the current session's instance (made at its first
// reading in the session, FeatureRegistry::addPerSession).
template <typename Holder> class SessionHolder {
public:
    explicit SessionHolder(const Locator &holders)
        : _holders(&holders) {}

    Holder &operator*() const { return *get(); }
    Holder *operator->() const { return get(); }
    Holder *get() const { return _holders->get<Holder>(); }
    // Whether it is registered at all (a test's registry may lack it).
    bool registered() const { return _holders->isRegistered<Holder>(); }

private:
    const Locator *_holders;
};

// What a feature adds to the program, declared once in its registration
// function, register<Feature>(FeatureRegistry &), beside its pages
// (ui/<feature>/<feature>_feature.h; start-up calls them all, app/features.cpp):
// each page of the home and settings areas with its place, its permission and
// its action keys (FeaturePage) and its row; the rows without such a place;
// and the state holders it keeps for a signed-in session. The rail, the
// settings tabs, the permission list, the sign-in rule, the roles editor's
// modules and the router's table are all derived from what is registered here.
//
// A feature reaches another feature's holders only through the typed handles
// of uses<Holder>(), which name the dependency in its registration; start-up
// refuses a program where a used holder is registered by no feature
// (checkUses), before anything is shown.
//
// Start-up registers every feature once, into the registry it keeps for the
// run; the rows make their pages with the run's context, which lives as long as
// they. A registry given no holders' registry keeps the rows and pages alone.
class FeatureRegistry {
public:
    explicit FeatureRegistry(const AppContext &context, Locator *holders = nullptr)
        : _context(context)
        , _holders(holders) {}

    const AppContext &context() const { return _context; }

    // A page with a place in the areas, and its row. Throws FeatureConflict,
    // registering nothing, when the page repeats a declared path, place or
    // action key (FeaturePages::add), when the row is not the page's, or when
    // another row has its path.
    void addPage(FeaturePage page, Route row);
    // Rows without a place in the areas (the welcome page, the frame's own).
    // Throws FeatureConflict when a path already has a row.
    void addRoutes(std::vector<Route> routes);
    // The account pages: rows open only while nobody is signed in.
    void addSignedOutRoutes(std::vector<Route> routes);

    // A state holder made for each signed-in session at its first use, and
    // replaced after a sign-out, so that no user sees the previous one's data;
    // the feature's rows read it through the handle returned.
    template <typename Holder>
    SessionHolder<Holder> addPerSession(std::function<std::unique_ptr<Holder>()> make = [] {
        return std::make_unique<Holder>();
    }) {
        if (_holders)
            _holders->registerPerSession<Holder>(std::move(make));
        return SessionHolder<Holder>(holders());
    }
    // A holder another feature registers, which this feature's rows use.
    template <typename Holder> SessionHolder<Holder> uses() {
        _used.emplace_back(typeid(Holder));
        return SessionHolder<Holder>(holders());
    }
    // Throws FeatureConflict when a feature uses a holder that no feature
    // registered in the holders' registry (nothing to check without one).
    void checkUses() const;

    const std::vector<Route> &routes() const { return _routes; }
    const FeaturePages &pages() const { return _pages; }
    // The paths of the rows that make a page (redirects left out).
    QStringList pagePaths() const;
    // The account pages' paths.
    const QStringList &signedOutPaths() const { return _signedOut; }

private:
    void checkFree(const std::vector<Route> &routes) const;
    // Where the handles read: the holders' registry, or the program's.
    const Locator &holders() const { return _holders ? *_holders : locator; }

    const AppContext &_context;
    Locator *_holders;
    std::vector<std::type_index> _used;
    std::vector<Route> _routes;
    FeaturePages _pages;
    QStringList _signedOut;
};
