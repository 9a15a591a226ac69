/*
 * Builds the body of the order view once, for the Arrangement handed to the constructor; nothing
 * here rearranges it afterwards. The panels are all given the same bloc, and this code only
 * creates them and lays them out.
 */
#include "ui/views/view_order/view_order_main_view.h"

#include "domain/blocs/view_order/view_order_bloc.h"
#include "ui/utilities/screen/screen_utilities.h"
#include "ui/widgets/home/order_editor/amount_details.h"
#include "ui/widgets/home/view_order/client_info.h"
#include "ui/widgets/home/view_order/order_buttons.h"
#include "ui/widgets/home/view_order/orders_table.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace {
constexpr int gap = 20;

// Vertical scrolling only: the content follows the area's width, and the area takes ownership of
// it through setWidget.
QScrollArea *scrolling(QWidget *content, QWidget *parent) {
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}
} // namespace

namespace view_order {

// The first match wins, so a window that passed both tests would be stacked.
ViewOrderMainView::Arrangement ViewOrderMainView::arrangementFor(const QWidget *context) {
    if (ScreenUtilities::isMobile(context))
        return Arrangement::Stacked;
    if (ScreenUtilities::isSmallTablet(context))
        return Arrangement::WithoutClient;
    return Arrangement::Full;
}

ViewOrderMainView::ViewOrderMainView(ViewOrderBloc *bloc, Arrangement arrangement, QWidget *parent)
    : QWidget(parent)
    , _arrangement(arrangement)
    , _lines(new OrdersTable(bloc, this)) {
    const bool mobile = arrangement == Arrangement::Stacked;
    // Stacked counts as narrow too, so only Full gets the client panel and _client stays null
    // otherwise.
    const bool narrow = arrangement != Arrangement::Full;

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(gap);
    if (!narrow) {
        // Made inside this view, so that its lines know the window's width.
        _client = new ClientInfo(bloc, this);
        QScrollArea *clientArea = scrolling(_client, this);
        // Maximum makes the size hint the upper limit: a long panel shrinks and scrolls, while the
        // lines take the remaining height.
        clientArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        left->addWidget(clientArea);
    }
    left->addWidget(_lines, 1);

    auto *details = new QWidget(this);
    auto *amountsColumn = new QVBoxLayout(details);
    amountsColumn->setContentsMargins(mobile ? 0 : gap, 0, 0, 0);
    _amounts = new order_editor::AmountDetails(bloc, details);
    amountsColumn->addWidget(_amounts);
    amountsColumn->addStretch(1);
    _buttons = new OrderButtons(bloc, this);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(gap);
    // The amounts at their own size, never narrower than their figures: the
    // lines give way (their table scrolls sideways).
    right->addWidget(details, mobile ? 0 : 1);
    auto *buttonsBox = new QVBoxLayout;
    buttonsBox->setContentsMargins(mobile ? 0 : gap, 0, 0, 0);
    buttonsBox->addWidget(_buttons);
    buttonsBox->addStretch(1);
    right->addLayout(buttonsBox, mobile ? 0 : 1);

    auto *columns =
        new QBoxLayout(mobile ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    columns->setContentsMargins(gap, 0, gap, gap);
    // Side by side, the gap comes from the right column's left margins instead, so it is 20 in
    // both forms.
    columns->setSpacing(mobile ? gap : 0);
    columns->addLayout(left, 5);
    // A 1440 wide view less its two margins of 20 leaves 1400, shared as 1000 and 400 if the
    // minimum widths allow. Stacked, the right part takes no spare height.
    columns->addLayout(right, mobile ? 0 : 2);
}

} // namespace view_order
