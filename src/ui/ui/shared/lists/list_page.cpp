/*
 * Stacks the optional header, search bar and chips above a body that shows either the table or the
 * loading indicator. Sorting, paging and searching all end in navigate(), which calls the one
 * replaceable callback. New rows arrive through showPage(), which sets the tap handler, fills the
 * table and then has showList() bring it to the front.
 */
#include "ui/shared/lists/list_page.h"

#include "platform/localization/i18n.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/lists/chip_strip.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/navigation/router.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>

// The members are initialised in the order of their declaration: _table reads _route and is a
// child of _body, so both must stay declared before it.
ListPage::ListPage(QString route, PaginationMetadataModel routeQuery, QWidget *parent)
    : QWidget(parent)
    , _route(std::move(route))
    , _routeQuery(std::move(routeQuery))
    , _layout(new QVBoxLayout(this))
    , _notCurrent(new QLabel(this))
    , _body(new QStackedWidget(this))
    , _table(new PagedTable(_route, _body))
    , _loading(new LoadingWidget(_body)) {
    _navigate = [this](const QString &location) { Router::go(this, location); };
    // Calls navigate() instead of copying _navigate, so a later setNavigate() reaches the table
    // too.
    _table->setNavigate([this](const QString &location) { navigate(location); });
    _body->addWidget(_table);
    _body->addWidget(_loading);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _notCurrent->setObjectName(QStringLiteral("notCurrentNote"));
    _notCurrent->setProperty("role", QStringLiteral("notCurrent"));
    _notCurrent->setTextFormat(Qt::PlainText);
    _notCurrent->setWordWrap(true);
    _notCurrent->setAlignment(Qt::AlignCenter);
    _notCurrent->hide();
    _layout->addWidget(_notCurrent);
    _layout->addWidget(_body, 1);
    // Connected once; each tap looks up the handler of the rows now on show.
    connect(_table->table(), &CustomDataTable::rowTapped, this, [this](int row) {
        if (_tap)
            _tap(row);
    });
}

void ListPage::setHeader(QWidget *header) {
    Q_ASSERT(!_header);
    _header = header;
    _header->setParent(this);
    _layout->insertWidget(0, _header);
}

void ListPage::setSearchBar(ListSearchBar *searchBar) {
    Q_ASSERT(!_searchBar);
    _searchBar = searchBar;
    _searchBar->setParent(this);
    _searchBar->setNavigate([this](const QString &location) { navigate(location); });
    // The bar goes above the chips if they are already there, otherwise above the note, so chips
    // and bar can be set in either order. With a header at 0 and the note at 1, the gap takes 1,
    // the bar 2 and the second gap 3, which moves the note to 4.
    const int at = _layout->indexOf(_chips ? static_cast<QWidget *>(_chips) : _notCurrent);
    _layout->insertSpacing(at, searchGap);
    _layout->insertWidget(at + 1, _searchBar);
    _layout->insertSpacing(at + 2, searchGap);
}

void ListPage::setChips(ChipStrip *chips) {
    Q_ASSERT(!_chips);
    _chips = chips;
    _chips->setParent(this);
    const int at = _layout->indexOf(_notCurrent);
    _layout->insertWidget(at, _chips);
    _layout->insertSpacing(at + 1, chipsGap);
}

void ListPage::setNavigate(ListNavigation::Navigate navigate) {
    _navigate = std::move(navigate);
}

void ListPage::navigate(const QString &location) const {
    if (_navigate)
        _navigate(location);
}

void ListPage::showLoading() {
    _notCurrent->hide();
    _table->showLoading();
    _body->setCurrentWidget(_loading);
}

void ListPage::markNotCurrent() {
    _notCurrent->setText(i18n("list_not_current"));
    _notCurrent->show();
}

bool ListPage::showsNotCurrent() const {
    // Asks for the note's own hidden flag, since isVisible() would also be false while the page
    // itself is not shown.
    return !_notCurrent->isHidden();
}

bool ListPage::isLoading() const {
    return _body->currentWidget() == _loading;
}

void ListPage::setTap(std::function<void(int)> tap) {
    _tap = std::move(tap);
    table()->viewport()->setCursor(_tap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ListPage::showList() {
    // The sort controls show the route's own sort, which the server may not
    // echo (a search after a change asks for page 1 of everything).
    ListNavigation(_route, _routeQuery, [this](const QString &location) {
        navigate(location);
    }).attach(table());
    // Comes last, so the loading indicator gives way to a table that is already filled.
    _body->setCurrentWidget(_table);
}
