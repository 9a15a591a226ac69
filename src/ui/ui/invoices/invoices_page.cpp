#include "ui/invoices/invoices_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/shared/app_context.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/documents/document_list_binding.h"
#include "ui/invoices/invoices_search_bar.h"
#include "ui/invoices/invoices_table.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/navigation/list_query.h"

#include <QToolButton>

InvoicesPage::InvoicesPage(const AppContext &context, InvoicesBloc &bloc, const ListQuery &query,
                           QWidget *parent)
    : FramedListPage(route, query.record(), parent) {
    frame(context, QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
          QStringLiteral("Invoices"),
          new InvoicesSearchBar(query.query, bloc, InvoiceListMode::stored(context.vault),
                                RoutePermission(context.vault), context.ui, [&context] {
                                    return InvoiceCreationGate::refusal(
                                        context.auth.userData().get(),
                                        context.vault.getUserInformation());
                                }));
    keys::PageShortcuts::creating(this, searchBar()->createButton(), context.ui);

    showDocumentList<invoices::InvoiceListKind>(this, _list, bloc, context.ui, context.vault,
                                                QStringLiteral("Invalidate Invoice"));
}
