#pragma once

#include "router/route.h"
#include "ui/pages/home/navigation_items.h"

#include <functional>
#include <memory>

// Makes a route's page once its permission is known.
using PageFactory = std::function<std::unique_ptr<QWidget>()>;

// The pieces of the rows of the home and settings areas, whose builders all run
// the same steps: read the query, post the page's first events, test the
// permission, make the page or NoAccess, and frame it with the rail entry current.
class FramedRoute {
public:
    // A row of the home area. `start` reads the query and posts the page's first
    // events (before the permission test, whatever its outcome) and returns the
    // maker of the page. The page is made only when the stored role grants `path`,
    // otherwise NoAccess stands in its place; either sits in the home frame with
    // `entry` current.
    static Route home(QString path, NavigationItems entry,
                      std::function<PageFactory(const RouterState &)> start);

    // The page when `role` may open `permissionPath`, otherwise NoAccess.
    static std::unique_ptr<QWidget>
    grantedOrNoAccess(const QString &role, const QString &permissionPath, const PageFactory &page);
    // `content` in a new home frame with `entry` current.
    static std::unique_ptr<QWidget> inHomeFrame(std::unique_ptr<QWidget> content,
                                                NavigationItems entry);
    // The role of the stored user information, which the home area tests.
    static QString storedRole();
};
