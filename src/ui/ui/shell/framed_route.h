#pragma once

#include "domain/shared/app_context.h"
#include "records/shared/permissions/feature_page.h"
#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/holder_maker.h"
#include "ui/shared/navigation/list_query.h"
#include "ui/shared/navigation/route.h"

#include <functional>
#include <memory>

// Makes a route's page once its permission is known.
using PageFactory = std::function<std::unique_ptr<QWidget>()>;

// The pieces of the rows of the home and settings areas, whose builders all run
// the same steps: read the query, post the page's first events, test the
// permission, make the page or NoAccess, and frame it with the rail entry current.
// A row is made for its declared page (FeaturePage): its path is the page's,
// the permission tested, and the page names its rail entry or tab.
//
// Both areas test the role stored in the vault, so only the stored grants decide;
// a settings page does not depend on whether a page header has fetched the
// current user yet in this run. The frames and the test work with `context`,
// which lives as long as the rows.
class FramedRoute {
public:
    // Reads the query, posts the page's first events and returns the page's maker.
    using Start = std::function<PageFactory(const RouterState &)>;

    // A row of the home area (a home or document page). `start` reads the query
    // and posts the page's first events (before the permission test, whatever
    // its outcome) and returns the maker of the page. The page is made only when
    // the stored role grants its path, otherwise NoAccess stands in its place;
    // either sits in the home frame with the page's rail entry current.
    static Route home(const AppContext &context, const FeaturePage &page, Start start);

    // The home row of the list page `Page`: reads the list query ("page",
    // "orderBy", "orderType", "query"), hands it to `search`, which posts the
    // page's search, and has `make` make the page at that query.
    template <typename Page>
    static Route list(const AppContext &context, const FeaturePage &page,
                      std::function<void(const ListQuery &)> search,
                      std::function<std::unique_ptr<Page>(const ListQuery &)> make) {
        return home(context, page, listStart(std::move(search), std::move(make)));
    }
    // The same for a list tab of the settings, in the tab page `TabPage`.
    template <typename TabPage>
    static Route settingsList(const AppContext &context, const FeaturePage &page,
                              std::function<void(const ListQuery &)> search,
                              std::function<std::unique_ptr<QWidget>(const ListQuery &)> make) {
        return settings<TabPage>(context, page, listStart(std::move(search), std::move(make)));
    }

    // The home row of the stored-document view `Page`, made for the document
    // that the query's `idKey` numbers, with the holder `make` makes. Without a
    // number the view asks for document 0, which the server does not know.
    template <typename Page>
    static Route documentView(const AppContext &context, const FeaturePage &page, QString idKey,
                              HolderMaker<typename Page::Holder> make) {
        return home(context, page,
                    [&context, idKey = std::move(idKey), make](const RouterState &state) {
                        const std::optional<int> id = state.queryInt(idKey);
                        return PageFactory([&context, id, make] {
                            return std::make_unique<Page>(
                                context, make(), id ? std::optional<qint64>(*id) : std::nullopt);
                        });
                    });
    }

    // A row of the settings area: as home(), but the page (or NoAccess) sits in
    // the settings tab page `TabPage`, made from (context, content, tab) with
    // the page's tab marked, inside the home frame with the settings entry current.
    template <typename TabPage>
    static Route settings(const AppContext &context, const FeaturePage &page, Start start) {
        return Route::page(page.path, [&context, path = page.path,
                                       start = std::move(start)](const RouterState &state) {
            const PageFactory made = start(state);
            return inSettingsFrame<TabPage>(
                context, grantedOrNoAccess(context, storedRole(context), path, made), path);
        });
    }

    // The row of the general settings page: it posts nothing; when the stored
    // role grants its path the page sits in both frames, otherwise NoAccess
    // alone fills the window.
    template <typename TabPage>
    static Route settingsEntry(const AppContext &context, const FeaturePage &declared,
                               PageFactory page) {
        return Route::page(declared.path, [&context, path = declared.path,
                                           page = std::move(page)](const RouterState &) {
            std::unique_ptr<QWidget> content =
                page && isGranted(context, storedRole(context), path) ? page() : nullptr;
            return content ? inSettingsFrame<TabPage>(context, std::move(content), path)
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
    // `content` in a new home frame with the rail entry `entry` current (a home
    // page's path, "/settings" for the settings button, empty for none).
    static std::unique_ptr<QWidget> inHomeFrame(const AppContext &context,
                                                std::unique_ptr<QWidget> content, QString entry);
    // `content` in a new settings tab page with the tab of the page at `tab`
    // marked, in a new home frame.
    template <typename TabPage>
    static std::unique_ptr<QWidget> inSettingsFrame(const AppContext &context,
                                                    std::unique_ptr<QWidget> content, QString tab) {
        return inHomeFrame(context,
                           std::make_unique<TabPage>(context, content.release(), std::move(tab)),
                           RoutePaths::settings);
    }
    // Reads the list query, hands it to `search` and makes the page with `make`.
    static Start listStart(std::function<void(const ListQuery &)> search,
                           std::function<std::unique_ptr<QWidget>(const ListQuery &)> make);
    // The role of the stored user information, which both areas test.
    static QString storedRole(const AppContext &context);
};
