/*
 * Lays out the order editor in two columns whose parts all work on the same OrderEditor. The
 * search bar sits in a scroll area of its own, and an event filter on the bar keeps that area's
 * height in step with the bar's content.
 */
#include "ui/views/order_editor/order_editor_main_view.h"

#include "ui/widgets/home/order_editor/order_details.h"
#include "ui/widgets/home/order_editor/orders_table.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>

namespace order_editor {

OrderEditorMainView::OrderEditorMainView(OrderEditor *editor, SearchBar::Options searchOptions,
                                         QWidget *parent)
    : QWidget(parent)
    , _searchBar(new SearchBar(editor, std::move(searchOptions)))
    , _lines(new OrdersTable(editor, this))
    , _details(new OrderDetails(editor, this)) {
    auto *searchScroll = new QScrollArea(this);
    searchScroll->setFrameShape(QFrame::NoFrame);
    searchScroll->setWidgetResizable(true);
    searchScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    searchScroll->setWidget(_searchBar);
    // Maximum caps the area at its size hint, so the spare height goes to the order lines, which
    // have the stretch.
    searchScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The bar grows when a client is chosen; its scroll area then asks for the
    // room again, so the seller row stays in view.
    _searchBar->installEventFilter(this);
    // eventFilter uses this pointer unchecked, so it has to be set before the bar's first
    // LayoutRequest is delivered.
    _searchScroll = searchScroll;

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(20);
    left->addWidget(searchScroll);
    left->addWidget(_lines, 1);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 0, 20);
    row->setSpacing(0);
    // With 1400 pixels left after the margin, the stretches 5 and 2 give 1000 and 400, as far as
    // the minimum widths allow.
    row->addLayout(left, 5);
    row->addWidget(_details, 2);
}

bool OrderEditorMainView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _searchBar && event->type() == QEvent::LayoutRequest)
        _searchScroll->updateGeometry();
    // The event is passed on, so the bar still handles its own layout request.
    return QWidget::eventFilter(watched, event);
}

} // namespace order_editor
