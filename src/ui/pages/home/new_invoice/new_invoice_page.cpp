/*
 * Runs the page that creates an invoice. It opens on a busy mark while InvoiceCreationGate checks
 * whether an invoice may be made, and start() then shows either the refusal or the editor with a
 * new NewInvoiceBloc. From there listen() turns the bloc's states into dialogs, documents and the
 * busy mark. The bloc and the main view exist only after the check has passed.
 */
#include "ui/pages/home/new_invoice/new_invoice_page.h"

#include "domain/blocs/ui/ui_bloc.h"
#include "domain/utilities/invoices/invoice_creation_gate.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "ui/views/new_invoice/search_invoice_order_view.h"
#include "ui/views/order_editor/editor_page_answers.h"
#include "ui/views/order_editor/order_editor_main_view.h"
#include "ui/views/order_editor/search_order_products_view.h"
#include "ui/views/payment/create_payment_view.h"
#include "ui/widgets/misc/loading_widget.h"
#include "ui/widgets/misc/page_header.h"
#include "ui/widgets/settings/templates/show_document.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedLayout>

using namespace new_invoice;

NewInvoicePage::NewInvoicePage(std::optional<QString> clientId, std::optional<QString> productId,
                               QWidget *parent)
    : QWidget(parent)
    , _clientId(std::move(clientId))
    , _productId(std::move(productId))
    , _stack(new QStackedLayout(this))
    , _busy(new LoadingWidget(this))
    , _content(new QWidget(this)) {
    setObjectName(QStringLiteral("newInvoicePage"));
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(new PageHeader(QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
                                     QStringLiteral("Create Invoice")));
    _stack->addWidget(_busy);
    _stack->addWidget(_content);
    _stack->setCurrentWidget(_busy);
    // The rest of the set-up waits for this answer; until start() runs, _bloc and _main are not
    // set.
    InvoiceCreationGate::check(
        this, [this](const std::optional<QString> &refusalKey) { start(refusalKey); });
}

bool NewInvoicePage::isBusy() const {
    return _stack->currentWidget() == _busy;
}

void NewInvoicePage::start(const std::optional<QString> &refusalKey) {
    // The cast holds because the constructor gives _content a QVBoxLayout.
    auto *column = static_cast<QVBoxLayout *>(_content->layout());
    _stack->setCurrentWidget(_content);
    // A value is the translation key of the reason for refusing; an empty optional means that the
    // invoice may be made.
    if (refusalKey) {
        // Nothing is searched or created: the page says why.
        locator.get<UIBloc>()->add(ErrorEvent(i18n(*refusalKey)));
        _refusal = new QLabel(i18n(*refusalKey), _content);
        _refusal->setObjectName(QStringLiteral("invoiceRefusal"));
        _refusal->setTextFormat(Qt::PlainText);
        _refusal->setAlignment(Qt::AlignCenter);
        _refusal->setWordWrap(true);
        _refusal->setStyleSheet(QStringLiteral("font-size: 24px;"));
        column->addWidget(_refusal, 1);
        // Leaves without a bloc, so listen() is not subscribed and the dialogs that need the bloc
        // cannot be opened.
        return;
    }
    _bloc.reset(new NewInvoiceBloc);
    // The option callbacks below capture this plain pointer, which does not keep the bloc alive,
    // so they must not be called after _bloc is reset.
    NewInvoiceBloc *bloc = _bloc.get();
    order_editor::OrderEditorMainView::Options options;
    // The callbacks read the bloc when they are called, so the search bar gets the order numbers
    // and loading state of that moment and not those of the set-up.
    options.search = {
        .clientText = _clientId,
        .productText = _productId,
        .passIdentification = false,
        .clientInfo = {.orderNumbers = [bloc] { return bloc->model().orderNumbers; }},
        .clientButtonCompleteList = true,
        .orderSearch = [bloc](const QString &text) { bloc->add(SearchInvoiceOrderEvent(text)); },
        .searchingOrders = [bloc] { return bloc->stateAs<InvoiceOrderLoading>(); }};
    options.lines.stockControl = true;
    options.saveKey = QStringLiteral("Pay");
    _main = new order_editor::OrderEditorMainView(bloc, std::move(options), _content);
    column->addWidget(_main, 1);
    // Subscribed last, when the editor is already in the column, so a state handled by listen()
    // finds the page complete.
    bloc->listen(this, [this](const NewInvoiceBloc::StatePtr &state) { listen(state); });
}

void NewInvoicePage::listen(const NewInvoiceBloc::StatePtr &state) {
    // Orders being made into the invoice: the busy mark alone, header included.
    _stack->setCurrentWidget(dynamic_cast<const InvoiceConvertingOrder *>(state.get()) ? _busy
                                                                                       : _content);
    const NewInvoiceStateModel &model = state->model;
    // The states are tried in turn and at most one branch runs; whatever is not named here goes to
    // EditorPageAnswers with the invoice rules for clients.
    if (dynamic_cast<const ShowInvoice *>(state.get())) {
        // A missing file or name becomes an empty one, so the call does not fail on an empty
        // optional.
        ShowDocument::open(this, model.pdfFile.value_or(QByteArray()), invoicesRoute,
                           model.fileName.value_or(QString()));
    } else if (const auto *payment = dynamic_cast<const ShowCreatePayment *>(state.get())) {
        openPayment(*payment);
    } else if (const auto *orders = dynamic_cast<const ShowSearchInvoiceOrder *>(state.get())) {
        openOrderSearch(*orders);
    } else if (const auto *products = dynamic_cast<const ShowSearchInvoiceProduct *>(state.get())) {
        // Quantities of an invoice are held within the stock.
        order_editor::SearchOrderProductsView::open(
            this, _bloc.get(), products->products(),
            order_editor::OrderProductsTable::invoiceRules());
    } else {
        order_editor::EditorPageAnswers::answer(this, _bloc.get(), *state,
                                                QStringLiteral("invoices"),
                                                order_editor::OrderClientsTable::invoiceRules());
    }
}

void NewInvoicePage::openPayment(const ShowCreatePayment &) {
    // Dereferencing _bloc relies on the call coming from listen(), which is subscribed only once
    // the bloc exists. The dialog gets the bloc itself, so the state is not needed.
    CreatePaymentView::open(this, *_bloc);
}

void NewInvoicePage::openOrderSearch(const ShowSearchInvoiceOrder &state) {
    // Passes on the orders found together with the bloc.
    SearchInvoiceOrderView::open(this, _bloc.get(), state.result());
}
