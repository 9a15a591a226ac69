#include "ui/invoices/invoices_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/shared/app_context.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/documents/document_list_binding.h"
#include "ui/invoices/invoices_search_bar.h"
#include "ui/invoices/invoices_table.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/navigation/list_query.h"

#include <QToolButton>
#include <QVBoxLayout>

InvoicesPage::InvoicesPage(const AppContext &context, InvoicesBloc &bloc, const ListQuery &query,
                           QWidget *parent)
    : QWidget(parent)
    , _list(new ListPage(route, query.record(), this)) {
    _searchBar = new InvoicesSearchBar(query.query, bloc, InvoiceListMode::stored(context.vault),
                                       RoutePermission(context.vault), context.ui, [&context] {
                                           return InvoiceCreationGate::refusal(
                                               context.auth.userData().get(),
                                               context.vault.getUserInformation());
                                       });
    _list->setHeader(new PageHeader(context,
                                    QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
                                    QStringLiteral("Invoices")));
    _list->setSearchBar(_searchBar);
    keys::PageShortcuts::creating(this, _searchBar->createButton(), context.ui);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    showDocumentList<invoices::InvoiceListKind>(this, _list, bloc, context.ui, context.vault,
                                                QStringLiteral("Invalidate Invoice"));
}
