#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "ui/shared/lists/list_page.h"

#include <QWidget>

struct AppContext;

// Puts `list` (a child of `page`), with `searchBar` and, when given, `header`
// above it, filling `page`.
void frameListPage(QWidget *page, ListPage *list, QWidget *header, ListSearchBar *searchBar);
// A home page's header with `iconPath` and `title` (PageHeader).
QWidget *homePageHeader(const AppContext &context, const QString &iconPath, const QString &title);

// A list page with a search bar of its own `SearchBar` (the home lists of
// clients, products, orders, invoices and credit notes, the sellers tab): a
// ListPage at the page's route and query, filling the page.
template <typename SearchBar> class FramedListPage : public QWidget {
public:
    ListPage *list() const { return _list; }
    SearchBar *searchBar() const { return _searchBar; }

protected:
    FramedListPage(const QString &route, const PaginationMetadataModel &query, QWidget *parent)
        : QWidget(parent)
        , _list(new ListPage(route, query, this)) {}

    // Once, in the page's constructor: `searchBar` over the list.
    void frame(SearchBar *searchBar) { frame(nullptr, searchBar); }
    // The same under a home page's header with `iconPath` and `title`.
    void frame(const AppContext &context, const QString &iconPath, const QString &title,
               SearchBar *searchBar) {
        frame(homePageHeader(context, iconPath, title), searchBar);
    }

    ListPage *const _list;

private:
    void frame(QWidget *header, SearchBar *searchBar) {
        _searchBar = searchBar;
        frameListPage(this, _list, header, searchBar);
    }

    SearchBar *_searchBar = nullptr;
};
