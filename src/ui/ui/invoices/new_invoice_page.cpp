/*
 * Fits the shared paid-document page to invoices by overriding its hooks for the editor options,
 * the payment dialog, the order pop-up and the products found. The starting client and product
 * texts are kept in the page and reach the editor through editorOptions(). The dialog and both
 * pop-ups are given the page's own bloc, so they work on the same invoice.
 */
#include "ui/invoices/new_invoice_page.h"

#include "domain/account/auth_bloc.h"
#include "ui/invoices/invoice_orders_table.h"
#include "ui/order_editor/search_order_products_view.h"
#include "ui/payments/create_payment_view.h"

using namespace new_invoice;

// `_clientId` and `_productId` are set only after the base constructor has finished, so
// editorOptions(), which reads them, must not be needed before then.
NewInvoicePage::NewInvoicePage(const AppContext &context, SellersBloc &sellers,
                               ClientsBloc &clients, HolderMaker<NewInvoiceBloc> make,
                               std::optional<QString> clientId, std::optional<QString> productId,
                               QWidget *parent)
    : PaidDocumentPage(context, sellers, clients, std::move(make),
                       QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
                       QStringLiteral("Create Invoice"), InvoiceCreationGate::invoice, parent)
    , _clientId(std::move(clientId))
    , _productId(std::move(productId)) {
    setObjectName(QStringLiteral("newInvoicePage"));
}

order_editor::OrderEditorMainView::Options
NewInvoicePage::editorOptions(NewInvoiceBloc *bloc) const {
    order_editor::OrderEditorMainView::Options options;
    // The order numbers are fetched by a callback, so they are those of the model at the time of
    // asking. The callback holds a plain pointer, so the bloc must outlive these options.
    options.search = {.clientText = _clientId,
                      .productText = _productId,
                      .passIdentification = false,
                      .clientInfo = {.orderNumbers = [bloc] { return bloc->model().orderNumbers; }},
                      .clientButtonCompleteList = true};
    options.lines.stockControl = true;
    options.saveKey = QStringLiteral("Pay");
    return options;
}

CustomDialogDesktop *NewInvoicePage::openPaymentDialog() {
    return CreatePaymentView::open(this, services().ui, *bloc(), context().auth.userData());
}

void NewInvoicePage::openSources(const SourcesFound &state) {
    SearchInvoiceOrderView::open(this, bloc(), state.result());
}

bool NewInvoicePage::answers(const StatePtr &state) {
    // The cast further down is unchecked and relies on this test: no state with another status may
    // reach it.
    if (state->status != order_editor::EditorStatus::ProductsFound)
        return false;
    // Quantities of an invoice are held within the stock.
    order_editor::EditorPageAnswers::closeSearchPopups(this);
    order_editor::SearchOrderProductsView::open(
        this, bloc(), services(), static_cast<const ShowSearchInvoiceProduct &>(*state).result(),
        order_editor::OrderProductsTable::invoiceRules());
    return true;
}
