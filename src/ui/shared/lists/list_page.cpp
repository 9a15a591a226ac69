/*
 * Lays out a list page: an optional header on top, an optional search bar, and a body that shows
 * either the table or the loading widget. Navigation from the table, the search bar and the sort
 * controls runs through navigate(), which calls whatever function is set at that moment. The
 * default goes to the page's router.
 */
#include "ui/shared/lists/list_page.h"

#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/navigation/router.h"

#include <QBoxLayout>
#include <QStackedWidget>

ListPage::ListPage(QString route, PaginationMetadataModel routeQuery, QWidget *parent)
    : QWidget(parent)
    , _route(std::move(route))
    , _routeQuery(std::move(routeQuery))
    , _layout(new QVBoxLayout(this))
    , _body(new QStackedWidget(this))
    , _table(new PagedTable(_route, _body))
    , _loading(new LoadingWidget(_body)) {
    _navigate = [this](const QString &location) { Router::go(this, location); };
    // Calls navigate() rather than handing over _navigate itself, so a later setNavigate() also
    // reaches the table.
    _table->setNavigate([this](const QString &location) { navigate(location); });
    _body->addWidget(_table);
    _body->addWidget(_loading);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _layout->addWidget(_body, 1);
    // Connected once and looked up at each tap, so setTap() can replace or clear the handler at
    // any time.
    connect(_table->table(), &CustomDataTable::rowTapped, this, [this](int row) {
        if (_tap)
            _tap(row);
    });
}

void ListPage::setHeader(QWidget *header) {
    Q_ASSERT(!_header);
    _header = header;
    _header->setParent(this);
    // Always at the very top, so the header can be set before or after the search bar.
    _layout->insertWidget(0, _header);
}

void ListPage::setSearchBar(ListSearchBar *searchBar) {
    Q_ASSERT(!_searchBar);
    _searchBar = searchBar;
    _searchBar->setParent(this);
    _searchBar->setNavigate([this](const QString &location) { navigate(location); });
    // The place is measured from the body, since a header may stand above it. With a header the
    // body is at 1, so the gap goes to 1, the bar to 2, the second gap to 3, and the body ends up
    // at 4.
    const int at = _layout->indexOf(_body);
    _layout->insertSpacing(at, searchGap);
    _layout->insertWidget(at + 1, _searchBar);
    _layout->insertSpacing(at + 2, searchGap);
}

void ListPage::setNavigate(ListNavigation::Navigate navigate) {
    _navigate = std::move(navigate);
}

void ListPage::navigate(const QString &location) const {
    if (_navigate)
        _navigate(location);
}

void ListPage::showLoading() {
    _table->showLoading();
    _body->setCurrentWidget(_loading);
}

bool ListPage::isLoading() const {
    return _body->currentWidget() == _loading;
}

void ListPage::setTap(std::function<void(int)> tap) {
    _tap = std::move(tap);
    // An empty handler brings back the arrow, so rows do not look clickable when a tap does
    // nothing.
    table()->viewport()->setCursor(_tap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ListPage::showList() {
    // The sort controls show the route's own sort, which the server may not
    // echo (a search after a change asks for page 1 of everything).
    ListNavigation(_route, _routeQuery, [this](const QString &location) {
        navigate(location);
    }).attach(table());
    _body->setCurrentWidget(_table);
}
