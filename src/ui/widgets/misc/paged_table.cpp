/*
 * Stacks a table over a footer that is either a placeholder, while loading, or the page controls
 * built from the latest metadata.
 */
#include "ui/widgets/misc/paged_table.h"

#include "router/router.h"
#include "ui/widgets/misc/number_pagination.h"

#include <QBoxLayout>

PagedTable::PagedTable(QString route, QWidget *parent)
    : QWidget(parent)
    , _route(std::move(route))
    , _table(new CustomDataTable(this))
    , _layout(new QVBoxLayout(this))
    , _placeholder(new QWidget(this)) {
    _navigate = [this](const QString &location) { Router::go(this, location); };
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->addWidget(_table, 1);
    _layout->addWidget(_placeholder);
}

void PagedTable::showLoading() {
    delete _pagination.data();
    _placeholder->show();
}

void PagedTable::showPagination(const PaginationMetadataModel &metadata) {
    _navigation.emplace(_route, metadata, [this](const QString &location) {
        // Looked up at each use, so a replaced _navigate takes effect without rebuilding the
        // controls.
        if (_navigate)
            _navigate(location);
    });
    _navigation->attach(_table);
    // The old controls go first; otherwise each new page would add another row of them.
    delete _pagination.data();
    _pagination = _navigation->pagination(this);
    _placeholder->hide();
    _layout->addWidget(_pagination);
}
