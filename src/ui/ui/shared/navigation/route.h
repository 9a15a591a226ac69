#pragma once

#include "ui/shared/navigation/router_state.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// Builds the page of a location; the router owns the page from then on.
using PageBuilder = std::function<std::unique_ptr<QWidget>(const RouterState &state)>;
// Sends a location elsewhere: the location to go to instead, or nothing to keep it.
using RedirectBuilder = std::function<std::optional<QString>(const RouterState &state)>;

// One row of a route table: a full path (the query is not part of it) with the
// builder of its page, or a redirect for a path that has no page of its own.
struct Route {
    QString path;
    PageBuilder builder;
    RedirectBuilder redirect;

    static Route page(QString path, PageBuilder builder) {
        return Route{std::move(path), std::move(builder), {}};
    }
    // A page made without values from the location.
    template <typename Page> static Route of(QString path) {
        return page(std::move(path), [](const RouterState &) { return std::make_unique<Page>(); });
    }
    static Route redirectTo(QString path, QString target) {
        return Route{std::move(path), {}, [target = std::move(target)](const RouterState &) {
                         return std::optional<QString>(target);
                     }};
    }
};
