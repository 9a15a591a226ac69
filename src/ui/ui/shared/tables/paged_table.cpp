/*
 * Stacks the table, an empty placeholder and the strip of the page bar, and shows either the
 * placeholder or the strip. showLoading() deletes the bar; showPagination() builds a new
 * navigation and bar from the page's metadata, then sizes the strip. Later size changes reach
 * fitStrip() through eventFilter().
 */
#include "ui/shared/tables/paged_table.h"

#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/number_pagination.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

PagedTable::PagedTable(QString route, QWidget *parent)
    : QWidget(parent)
    , _route(std::move(route))
    , _table(new CustomDataTable(this))
    , _layout(new QVBoxLayout(this))
    , _strip(new QScrollArea(this))
    , _placeholder(new QWidget(this)) {
    _navigate = [this](const QString &location) { Router::go(this, location); };
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->addWidget(_table, 1);
    _layout->addWidget(_placeholder);
    _layout->addWidget(_strip);

    auto *stripContent = new QWidget;
    _stripLayout = new QHBoxLayout(stripContent);
    _stripLayout->setContentsMargins(0, 0, 0, 0);
    // The bar goes in at index 1, between these two stretches, which centre it.
    _stripLayout->addStretch(1);
    _stripLayout->addStretch(1);
    _strip->setFrameShape(QFrame::NoFrame);
    _strip->setWidgetResizable(true);
    _strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _strip->setWidget(stripContent);
    _strip->viewport()->installEventFilter(this);
    _strip->hide();
}

void PagedTable::showLoading() {
    delete _pagination.data();
    _strip->hide();
    _placeholder->show();
}

void PagedTable::showPagination(const PaginationMetadataModel &metadata) {
    _navigation.emplace(_route, metadata, [this](const QString &location) {
        // Read at each call, so a setNavigate() made after the page is shown still takes effect.
        if (_navigate)
            _navigate(location);
    });
    _navigation->attach(_table);
    // Deleting the old bar also takes it out of the layout, so index 1 lies between the stretches
    // again. On the first page the pointer is null and the delete does nothing.
    delete _pagination.data();
    _pagination = _navigation->pagination(_strip->widget());
    _stripLayout->insertWidget(1, _pagination);
    // Its buttons may grow as they are shown (TouchTargets): the strip follows.
    _pagination->installEventFilter(this);
    _watchedBar = _pagination.data();
    _placeholder->hide();
    _strip->show();
    fitStrip();
}

void PagedTable::fitStrip() {
    if (!_pagination)
        return;
    const int barWidth = _pagination->sizeHint().width();
    const bool scrolls = barWidth > _strip->viewport()->width();
    // A bar 500 wide and 40 high in a viewport 400 wide scrolls: with a scroll bar 12 high the
    // strip becomes 52 high, otherwise 40.
    const int scrollBar = scrolls ? _strip->horizontalScrollBar()->sizeHint().height() : 0;
    _strip->setFixedHeight(_pagination->sizeHint().height() + scrollBar);
}

bool PagedTable::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == _strip->viewport() && event->type() == QEvent::Resize) ||
        (watched == _watchedBar.data() && event->type() == QEvent::LayoutRequest))
        fitStrip();
    return QWidget::eventFilter(watched, event);
}
