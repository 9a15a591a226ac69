#include "ui/invoices/new_invoice_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "domain/till/cash_drawer.h"
#include "ui/documents/show_document.h"
#include "ui/invoices/search_invoice_order_view.h"
#include "ui/order_editor/draft_offer.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/search_order_products_view.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_draft.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/till/customer_display_observer.h"

#include <QBoxLayout>

using namespace new_invoice;

NewInvoicePage::NewInvoicePage(const AppContext &context, SellersBloc &sellers,
                               ClientsBloc &clients, HolderMaker<NewInvoiceBloc> make,
                               std::optional<QString> clientId, std::optional<QString> productId,
                               QWidget *parent)
    : DocumentEditorPage(context, sellers, clients,
                         QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
                         QStringLiteral("Create Invoice"), InvoiceCreationGate::invoice, parent)
    , _make(std::move(make))
    , _clientId(std::move(clientId))
    , _productId(std::move(productId)) {
    setObjectName(QStringLiteral("newInvoicePage"));
}

void NewInvoicePage::startEditor(QVBoxLayout *column) {
    _bloc.reset(_make().release());
    NewInvoiceBloc *bloc = _bloc.get();
    order_editor::OrderEditorMainView::Options options;
    options.search = {
        .clientText = _clientId,
        .productText = _productId,
        .passIdentification = false,
        .clientInfo = {.orderNumbers = [bloc] { return bloc->model().orderNumbers; }},
        .clientButtonCompleteList = true,
        .orderSearch = [bloc](const QString &text) { bloc->add(SearchInvoiceOrderEvent(text)); },
        .searchingOrders =
            [bloc] { return bloc->status() == order_editor::EditorStatus::SourceLoading; }};
    options.lines.stockControl = true;
    options.saveKey = QStringLiteral("Pay");
    options.saveShortcut = keys::ShortcutId::Pay;
    _main = new order_editor::OrderEditorMainView(bloc, services(), std::move(options), content());
    // The till's cash drawer opens once for each payment in cash.
    bloc->whenPaid([&drawer = context().cashDrawer](const QString &type) { drawer.paid(type); });
    column->addWidget(_main, 1);
    bloc->listen(this, [this](const NewInvoiceBloc::StatePtr &state) { listen(state); });
    // Nothing typed is lost to a crash or an outage: kept until the server has it.
    _drafts = order_editor::keepDrafts(this, *bloc, context().vault, QStringLiteral("invoice"),
                                       QStringLiteral("restore_invoice_draft"));
}

void NewInvoicePage::listen(const NewInvoiceBloc::StatePtr &state) {
    using order_editor::EditorStatus;
    // Orders being made into the invoice: the busy mark alone, header included.
    setBusy(state->status == EditorStatus::Converting);
    const NewInvoiceStateModel &model = state->model;
    switch (state->status) {
    case EditorStatus::ShowDocument:
        ShowDocument::open(this, services().ui, services().user, services().vault,
                           model.pdfFile.value_or(QByteArray()), invoicesRoute,
                           model.fileName.value_or(QString()));
        break;
    case EditorStatus::ShowCreatePayment:
        openPayment(static_cast<const ShowCreatePayment &>(*state));
        break;
    case EditorStatus::SourcesFound:
        openOrderSearch(static_cast<const ShowSearchInvoiceOrder &>(*state));
        break;
    case EditorStatus::ProductsFound:
        // Quantities of an invoice are held within the stock.
        order_editor::EditorPageAnswers::closeSearchPopups(this);
        order_editor::SearchOrderProductsView::open(
            this, _bloc.get(), services(),
            static_cast<const ShowSearchInvoiceProduct &>(*state).result(),
            order_editor::OrderProductsTable::invoiceRules());
        break;
    default:
        order_editor::EditorPageAnswers::answer(this, _bloc.get(), services(), *state,
                                                QStringLiteral("invoices"),
                                                order_editor::OrderClientsTable::invoiceRules());
    }
}

void NewInvoicePage::openPayment(const ShowCreatePayment &) {
    CustomDialogDesktop *dialog =
        CreatePaymentView::open(this, services().ui, *_bloc, context().auth.userData());
    payment_draft::follow(dialog ? dialog->findChild<CreatePaymentForm *>() : nullptr, _drafts);
    CustomerDisplayObserver::followPayment(dialog, context().customerDisplay);
}

void NewInvoicePage::openOrderSearch(const ShowSearchInvoiceOrder &state) {
    SearchInvoiceOrderView::open(this, _bloc.get(), state.result());
}
