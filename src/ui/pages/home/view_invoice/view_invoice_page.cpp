/*
 * Shows one invoice by swapping a single body widget as the states of its bloc arrive. The
 * constructor puts up a loading body, subscribes to the bloc and then posts the fetch. A state
 * passes first through listen, which opens the printed document when the state asks for it, and
 * then through build, which picks the loading, not-found or invoice body. Once the invoice is up,
 * its own panels follow the bloc, and the page makes it anew when the window calls for another
 * arrangement.
 */
#include "ui/pages/home/view_invoice/view_invoice_page.h"

#include "ui/utilities/screen/host_window_watch.h"
#include "ui/views/view_invoice/view_invoice_main_view.h"
#include "ui/widgets/home/view_invoice/invoice_not_found.h"
#include "ui/widgets/misc/loading_widget.h"
#include "ui/widgets/misc/page_header.h"
#include "ui/widgets/settings/templates/show_document.h"

#include <QBoxLayout>

using view_invoice::ViewInvoiceMainView;

namespace {
// The invoice on show, under its header.
class InvoiceContent : public QWidget {
public:
    InvoiceContent(ViewInvoiceBloc *bloc, ViewInvoiceMainView::Arrangement arrangement,
                   QWidget *parent)
        : QWidget(parent)
        , _main(new ViewInvoiceMainView(bloc, arrangement, this)) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(20);
        column->addWidget(
            new PageHeader(QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
                           QStringLiteral("Invoice")));
        column->addWidget(_main, 1);
    }
    ViewInvoiceMainView *main() const { return _main; }

private:
    // Kept under its own type so that the page can ask the view which arrangement it was built
    // with.
    ViewInvoiceMainView *_main;
};
} // namespace

ViewInvoicePage::ViewInvoicePage(std::optional<qint64> invoiceId, QWidget *parent)
    : QWidget(parent)
    , _bloc(new ViewInvoiceBloc)
    , _layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("viewInvoicePage"));
    _layout->setContentsMargins(0, 0, 0, 0);
    // The fetch starts at once.
    replaceBody(new LoadingWidget);
    // Subscribed before the fetch is posted at the end of the constructor, so that no state of
    // that fetch is missed.
    _bloc->listen(this, [this](const ViewInvoiceBloc::StatePtr &state) {
        listen(state);
        build(state);
    });
    // The arrangement follows the window's width class.
    new HostWindowWatch(this, [this] {
        // While the loading or not-found body is up there is nothing to rearrange. A resize that
        // leaves the arrangement as it is keeps the widgets, since rebuilding would drop what they
        // hold.
        if (ViewInvoiceMainView *shown = mainView();
            shown && shown->arrangement() != ViewInvoiceMainView::arrangementFor(this))
            showInvoice();
    });
    _bloc->add(FetchInvoice(SearchInvoiceRequest{invoiceId.value_or(0)}));
}

// Returns null while the loading or not-found body is up, and build and the window watch use that
// as the test for an invoice on show. InvoiceContent has no Q_OBJECT, so qobject_cast would not do
// here.
ViewInvoiceMainView *ViewInvoicePage::mainView() const {
    const auto *content = dynamic_cast<const InvoiceContent *>(_body);
    return content ? content->main() : nullptr;
}

void ViewInvoicePage::build(const ViewInvoiceBloc::StatePtr &state) {
    const ViewInvoiceStates *shown = state.get();
    if (dynamic_cast<const LoadingInvoice *>(shown)) {
        if (!qobject_cast<LoadingWidget *>(_body))
            replaceBody(new LoadingWidget);
    } else if (dynamic_cast<const ::InvoiceNotFound *>(shown) ||
               dynamic_cast<const InvoiceErrorPage *>(shown)) {
        // A failed fetch and a missing invoice share this body, so going from one to the other
        // keeps the widget.
        if (!qobject_cast<view_invoice::InvoiceNotFound *>(_body))
            replaceBody(new view_invoice::InvoiceNotFound);
    } else if (!mainView()) {
        // Later states of the invoice change what the panels show; they follow
        // the holder themselves.
        showInvoice();
    }
}

void ViewInvoicePage::showInvoice() {
    // Made inside the page, so that its views know the window's width.
    replaceBody(new InvoiceContent(_bloc.get(), ViewInvoiceMainView::arrangementFor(this), this));
}

void ViewInvoicePage::listen(const ViewInvoiceBloc::StatePtr &state) {
    if (!dynamic_cast<const ShowViewInvoice *>(state.get()))
        return;
    const ViewInvoiceStateModel &model = state->model;
    ShowDocument::open(this, model.pdfFile.value_or(QByteArray()), RoutePaths::invoices,
                       model.fileName.value_or(QString()));
}

// Takes over `body`: the layout makes it a child of the page. Deleting the old widget also takes
// it out of the layout, so one body is in place at a time.
void ViewInvoicePage::replaceBody(QWidget *body) {
    delete _body;
    _body = body;
    _layout->addWidget(_body, 1);
}
