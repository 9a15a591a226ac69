/*
 * Puts the invoice list page together: the search bar first, then the frame around it, then the
 * binding of the list to the InvoicesBloc. The bar is completed before `frame` takes it, and
 * `searchBar()` is read only after that. The page keeps using `context` and `bloc` by reference
 * through its callbacks, so both have to outlive it.
 */
#include "ui/invoices/invoices_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/shared/app_context.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/documents/billed_documents_search_bar.h"
#include "ui/documents/document_list_binding.h"
#include "ui/invoices/invoices_table.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/navigation/list_query.h"

#include <QToolButton>

InvoicesPage::InvoicesPage(const AppContext &context, InvoicesBloc &bloc, const ListQuery &query,
                           QWidget *parent)
    : FramedListPage(route, query.record(), parent) {
    const RoutePermission grants(context.vault);
    auto *bar = new BilledDocumentsSearchBar({.listRoute = route,
                                              .title = QStringLiteral("Invoices"),
                                              .createKey = QStringLiteral("Create Invoice"),
                                              .createRoute = RoutePaths::createInvoice},
                                             query.query, grants, context.ui, [&context] {
                                                 // Evaluated when the bar asks, not when the page is
                                                 // built, so the answer follows the user data and
                                                 // stored user information of that moment.
                                                 return InvoiceCreationGate::refusal(
                                                     context.auth.userData().get(),
                                                     context.vault.getUserInformation());
                                             });
    // Where the company bills electronically and the server does not send by itself.
    if (InvoiceListMode::stored(context.vault).sendsAllToSri())
        bar->offerSendAll([&bloc] { bloc.add(SendAllToSRIEvent()); }, grants);
    frame(context, QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
          QStringLiteral("Invoices"), bar);
    // Takes the create button from the bar, so it has to follow `frame`.
    keys::PageShortcuts::creating(this, searchBar()->createButton(), context.ui);

    showDocumentList<InvoiceKind>(this, _list, bloc, context.ui, context.vault,
                                  QStringLiteral("Invalidate Invoice"));
}
