#pragma once

#include "domain/shared/app_context.h"
#include "ui/shared/navigation/list_query.h"
#include "ui/shared/navigation/route.h"
#include "ui/shell/navigation_items.h"

#include <functional>
#include <memory>

// Makes a route's page once its permission is known.
using PageFactory = std::function<std::unique_ptr<QWidget>()>;

// The pieces of the rows of the home and settings areas, whose builders all run
// the same steps: read the query, post the page's first events, test the
// permission, make the page or NoAccess, and frame it with the rail entry current.
//
// Both areas test the role stored in the vault, so only the stored grants decide;
// a settings page does not depend on whether a page header has fetched the
// current user yet in this run. The frames and the test work with `context`,
// which lives as long as the rows.
class FramedRoute {
public:
    // Reads the query, posts the page's first events and returns the page's maker.
    using Start = std::function<PageFactory(const RouterState &)>;

    // A row of the home area. `start` reads the query and posts the page's first
    // events (before the permission test, whatever its outcome) and returns the
    // maker of the page. The page is made only when the stored role grants `path`,
    // otherwise NoAccess stands in its place; either sits in the home frame with
    // `entry` current.
    static Route home(const AppContext &context, QString path, NavigationItems entry, Start start);

    // The home row of the list page `Page` at Page::route: reads the list query
    // ("page", "orderBy", "orderType", "query"), hands it to `search`, which
    // posts the page's search, and has `make` make the page at that query.
    template <typename Page>
    static Route list(const AppContext &context, NavigationItems entry,
                      std::function<void(const ListQuery &)> search,
                      std::function<std::unique_ptr<Page>(const ListQuery &)> make) {
        return home(context, Page::route, entry,
                    [search = std::move(search), make = std::move(make)](const RouterState &state) {
                        const ListQuery query = ListQuery::read(state);
                        search(query);
                        return PageFactory([make, query] { return make(query); });
                    });
    }

    // The home row of the stored-document view `Page` at Page::route, made for
    // the document that the query's `idKey` numbers. Without a number the view
    // asks for document 0, which the server does not know.
    template <typename Page>
    static Route documentView(const AppContext &context, NavigationItems entry, QString idKey) {
        return home(context, Page::route, entry,
                    [&context, idKey = std::move(idKey)](const RouterState &state) {
                        const std::optional<int> id = state.queryInt(idKey);
                        return PageFactory([&context, id] {
                            return std::make_unique<Page>(context, id ? std::optional<qint64>(*id)
                                                                      : std::nullopt);
                        });
                    });
    }

    // A row of the settings area: as home(), but the page (or NoAccess) sits in
    // the settings tab page `TabPage`, made from (context, content, tab) with
    // `tab` marked, inside the home frame with the settings entry current.
    template <typename TabPage>
    static Route settings(const AppContext &context, QString path, NavigationSettingsItems tab,
                          Start start) {
        return Route::page(
            path, [&context, path, tab, start = std::move(start)](const RouterState &state) {
                const PageFactory page = start(state);
                return inSettingsFrame<TabPage>(
                    context, grantedOrNoAccess(context, storedRole(context), path, page), tab);
            });
    }

    // The row of the general settings page at `path`: it posts nothing; when the
    // stored role grants `path` the page sits in both frames, otherwise NoAccess
    // alone fills the window.
    template <typename TabPage>
    static Route settingsEntry(const AppContext &context, QString path, NavigationSettingsItems tab,
                               PageFactory page) {
        return Route::page(
            path, [&context, path, tab, page = std::move(page)](const RouterState &) {
                std::unique_ptr<QWidget> content =
                    page && isGranted(context, storedRole(context), path) ? page() : nullptr;
                return content ? inSettingsFrame<TabPage>(context, std::move(content), tab)
                               : noAccess();
            });
    }

    // The error page, for every location without a page: for a signed-in user
    // in the home frame, under a page header, with no rail entry current.
    static PageBuilder errorPage(const AppContext &context);

    // The page when `role` may open `permissionPath`, otherwise NoAccess.
    static std::unique_ptr<QWidget> grantedOrNoAccess(const AppContext &context,
                                                      const QString &role,
                                                      const QString &permissionPath,
                                                      const PageFactory &page);
    static bool isGranted(const AppContext &context, const QString &role,
                          const QString &permissionPath);
    static std::unique_ptr<QWidget> noAccess();
    // `content` in a new home frame with `entry` current.
    static std::unique_ptr<QWidget>
    inHomeFrame(const AppContext &context, std::unique_ptr<QWidget> content, NavigationItems entry);
    // `content` in a new settings tab page with `tab` marked, in a new home frame.
    template <typename TabPage>
    static std::unique_ptr<QWidget> inSettingsFrame(const AppContext &context,
                                                    std::unique_ptr<QWidget> content,
                                                    NavigationSettingsItems tab) {
        return inHomeFrame(context, std::make_unique<TabPage>(context, content.release(), tab),
                           NavigationItems::settings);
    }
    // The role of the stored user information, which both areas test.
    static QString storedRole(const AppContext &context);
};
