#pragma once

#include "domain/shared/app_context.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/feature_pages.h"
#include "ui/shared/navigation/route.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// What a feature adds to the program, declared once in its registration
// function, register<Feature>(FeatureRegistry &), beside its pages
// (ui/<feature>/<feature>_feature.h; start-up calls them all, app/features.cpp):
// each page of the home and settings areas with its place, its permission and
// its action keys (FeaturePage) and its row; the rows without such a place;
// and the state holders it keeps for a signed-in session. The rail, the
// settings tabs, the permission list, the sign-in rule, the roles editor's
// modules and the router's table are all derived from what is registered here.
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
    // replaced after a sign-out, so that no user sees the previous one's data.
    template <typename Holder>
    void addPerSession(std::function<std::unique_ptr<Holder>()> make = [] {
        return std::make_unique<Holder>();
    }) {
        if (_holders)
            _holders->registerPerSession<Holder>(std::move(make));
    }

    const std::vector<Route> &routes() const { return _routes; }
    const FeaturePages &pages() const { return _pages; }
    // The paths of the rows that make a page (redirects left out).
    QStringList pagePaths() const;
    // The account pages' paths.
    const QStringList &signedOutPaths() const { return _signedOut; }

private:
    void checkFree(const std::vector<Route> &routes) const;

    const AppContext &_context;
    Locator *_holders;
    std::vector<Route> _routes;
    FeaturePages _pages;
    QStringList _signedOut;
};
