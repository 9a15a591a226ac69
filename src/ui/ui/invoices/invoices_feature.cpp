/*
 * Registers the invoice pages through the helper shared by billed documents, giving it the page
 * types, menu entry, repositories and a factory for the new-invoice holder. One InvoicesRepository
 * serves both the helper and every NewInvoiceBloc made by the factory.
 */
#include "ui/invoices/invoices_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "server/invoices/invoices_repository.h"
#include "server/orders/orders_repository.h"
#include "ui/documents/billed_document_pages.h"
#include "ui/invoices/invoices_page.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/invoices/view_invoice_page.h"
#include "ui/order_editor/editor_repositories.h"

void registerInvoices(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // What the invoice pages' holders ask the server.
    const auto stored = std::make_shared<InvoicesRepository>();
    const OrderEditorRepositories editing = order_editor::editorRepositories(context);
    addBilledDocumentPages<InvoicesPage, InvoicesBloc, ViewInvoicePage, NewInvoicePage>(
        features,
        {.order = 60,
         .label = QStringLiteral("Invoices"),
         .icon = QStringLiteral("shopping_cart"),
         .editorOrder = 40,
         .viewOrder = 50},
        stored, editing.documents, editing.parameters, [&context, stored, editing] {
            // Runs when a holder is asked for, not at registration, so the user data is fetched
            // from the context at that moment. `stored` and `editing` are captured by value and
            // stay available after this function returns; `context` is a reference and has to
            // outlive the factory. Each holder gets an OrdersRepository of its own.
            return std::make_unique<NewInvoiceBloc>(context.ui, context.vault,
                                                    context.auth.userData(), stored,
                                                    std::make_shared<OrdersRepository>(), editing);
        });
}
