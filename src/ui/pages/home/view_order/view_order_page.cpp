/*
 * Shows one order in a body that is replaced as the bloc reports loading, failure or a found
 * order. The constructor sets the loading body, registers the listener and posts the fetch last.
 * For a state, listen comes first and opens the document when one is to be shown, then build
 * decides whether the body has to change. An order already on show is left to its own panels, and
 * a change of the window's width class rebuilds it through showOrder.
 */
#include "ui/pages/home/view_order/view_order_page.h"

#include "ui/utilities/screen/host_window_watch.h"
#include "ui/views/view_order/view_order_main_view.h"
#include "ui/widgets/home/order_editor/order_not_found.h"
#include "ui/widgets/misc/loading_widget.h"
#include "ui/widgets/misc/page_header.h"
#include "ui/widgets/settings/templates/show_document.h"

#include <QBoxLayout>

using view_order::ViewOrderMainView;

namespace {
// The order on show, under its header.
class OrderContent : public QWidget {
public:
    OrderContent(ViewOrderBloc *bloc, ViewOrderMainView::Arrangement arrangement, QWidget *parent)
        : QWidget(parent)
        , _main(new ViewOrderMainView(bloc, arrangement, this)) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(20);
        column->addWidget(new PageHeader(
            QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"), QStringLiteral("Order")));
        // The stretch gives the main view the height that the header leaves over.
        column->addWidget(_main, 1);
    }
    ViewOrderMainView *main() const { return _main; }

private:
    ViewOrderMainView *_main;
};
} // namespace

ViewOrderPage::ViewOrderPage(std::optional<qint64> orderId, QWidget *parent)
    : QWidget(parent)
    , _bloc(new ViewOrderBloc)
    , _layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("viewOrderPage"));
    _layout->setContentsMargins(0, 0, 0, 0);
    // The fetch starts at once.
    replaceBody(new LoadingWidget);
    // The listener has to be in place before FetchOrder is added below, or the first states of the
    // fetch could pass unseen.
    _bloc->listen(this, [this](const ViewOrderBloc::StatePtr &state) {
        listen(state);
        build(state);
    });
    // The arrangement follows the window's width class.
    new HostWindowWatch(this, [this] {
        // Compares arrangements, not widths: resizing within one width class must not throw away
        // the panels and their contents.
        if (ViewOrderMainView *shown = mainView();
            shown && shown->arrangement() != ViewOrderMainView::arrangementFor(this))
            showOrder();
    });
    _bloc->add(view_order::FetchOrder(SearchOrderRequest{orderId.value_or(0)}));
}

// The type of the body is the page's only record of what is on show; null here means that no order
// is. The plain dynamic_cast is needed because OrderContent has no Q_OBJECT.
ViewOrderMainView *ViewOrderPage::mainView() const {
    const auto *content = dynamic_cast<const OrderContent *>(_body);
    return content ? content->main() : nullptr;
}

// Each branch looks at the present body first, so a repeated state does not rebuild it. A loading
// state after an order was shown does replace the order, and the next order state then builds it
// afresh.
void ViewOrderPage::build(const ViewOrderBloc::StatePtr &state) {
    const ViewOrderStates *shown = state.get();
    if (dynamic_cast<const view_order::LoadingOrder *>(shown)) {
        if (!qobject_cast<LoadingWidget *>(_body))
            replaceBody(new LoadingWidget);
    } else if (dynamic_cast<const view_order::OrderNotFound *>(shown) ||
               dynamic_cast<const view_order::OrderErrorPage *>(shown)) {
        if (!qobject_cast<order_editor::OrderNotFound *>(_body))
            replaceBody(new order_editor::OrderNotFound);
    } else if (!mainView()) {
        // Later states of the order change what the panels show; they follow
        // the holder themselves.
        showOrder();
    }
}

void ViewOrderPage::showOrder() {
    // Made inside the page, so that its views know the window's width.
    replaceBody(new OrderContent(_bloc.get(), ViewOrderMainView::arrangementFor(this), this));
}

// Acts on ShowViewOrder alone. A missing file or file name is passed on as an empty value, not
// held back.
void ViewOrderPage::listen(const ViewOrderBloc::StatePtr &state) {
    if (!dynamic_cast<const view_order::ShowViewOrder *>(state.get()))
        return;
    const ViewOrderStateModel &model = state->model;
    ShowDocument::open(this, model.pdfFile.value_or(QByteArray()), RoutePaths::orders,
                       model.fileName.value_or(QString()));
}

// The old body goes before the new one enters the layout. Pointers to it or its children, such as
// one from mainView, are dead after this call.
void ViewOrderPage::replaceBody(QWidget *body) {
    delete _body;
    _body = body;
    _layout->addWidget(_body, 1);
}
