#pragma once

#include "domain/shared/app_context.h"
#include "platform/registry/locator.h"
#include "ui/shared/navigation/route.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// What a feature adds to the program: the rows of its pages and the state
// holders it keeps for a signed-in session. Each feature has one registration
// function, register<Feature>(FeatureRegistry &), beside its pages
// (ui/<feature>/<feature>_feature.h); start-up calls them all (app/features.cpp).
//
// The same function serves two readers: start-up gives a registry, and the
// feature's holders go there; the router asks for the rows alone and gives none.
// The rows make their pages with the run's context, which lives as long as they.
class FeatureRegistry {
public:
    explicit FeatureRegistry(const AppContext &context, Locator *holders = nullptr)
        : _context(context)
        , _holders(holders) {}

    const AppContext &context() const { return _context; }

    void addRoutes(std::vector<Route> routes) {
        _routes.insert(_routes.end(), std::make_move_iterator(routes.begin()),
                       std::make_move_iterator(routes.end()));
    }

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
    // The paths of the rows that make a page (redirects left out).
    QStringList pagePaths() const {
        QStringList paths;
        for (const Route &route : _routes) {
            if (route.builder)
                paths.append(route.path);
        }
        return paths;
    }

private:
    const AppContext &_context;
    Locator *_holders;
    std::vector<Route> _routes;
};
