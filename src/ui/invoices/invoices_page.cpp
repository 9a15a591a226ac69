/*
 * Builds the invoice list page from a ListPage with a header, a search bar and a table, and ties
 * it to the bloc through a ListBinding. The binding redraws the table from each InvoiceStateModel
 * it passes on, and opens a dialog for two special states. Cancelling takes two steps: a
 * ShowCancelInvoice state opens the dialog, and the dialog's callback posts CancelInvoiceEvent to
 * the same bloc.
 */
#include "ui/invoices/invoices_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/shared/app_context.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/invoices/invalidate_document_view.h"
#include "ui/invoices/invoices_search_bar.h"
#include "ui/invoices/invoices_table.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/navigation/list_query.h"

#include <QToolButton>
#include <QVBoxLayout>

InvoicesPage::InvoicesPage(const AppContext &context, InvoicesBloc &bloc, const ListQuery &query,
                           QWidget *parent)
    : QWidget(parent)
    , _list(new ListPage(route, query.record(), this)) {
    _searchBar = new InvoicesSearchBar(query.query, bloc, InvoiceListMode::stored(context.vault),
                                       RoutePermission(context.vault), context.ui, [&context] {
                                           // Evaluated at each call, so a change to the user or
                                           // the stored user information after the page was built
                                           // still counts.
                                           return InvoiceCreationGate::refusal(
                                               context.auth.userData().get(),
                                               context.vault.getUserInformation());
                                       });
    _list->setHeader(new PageHeader(context,
                                    QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
                                    QStringLiteral("Invoices")));
    _list->setSearchBar(_searchBar);
    // The shortcut needs the create button, so the search bar has to exist by this point.
    keys::PageShortcuts::creating(this, _searchBar->createButton(), context.ui);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    // The callback below outlives this constructor; its copy of the shared pointer is what keeps
    // the table alive.
    const auto table = std::make_shared<invoices::InvoicesTable>(this, bloc, context.vault);
    auto *binding = new ListBinding<InvoicesBloc>(
        this, _list, bloc, context.ui,
        [this, table](const InvoiceStateModel &model) { table->show(_list, model); });
    // The client's identification shows only on a wide window.
    binding->followLayout([this] { return int(invoices::InvoicesTable::isWide(this)); });
    // The ERP's report on an invoice reads as the one on an order.
    binding
        ->opens<ShowCancelInvoice>([this, &bloc](const ShowCancelInvoice &state) {
            // `row` points into the state, which may be gone when the dialog calls back, so the
            // callback takes its own copy of the id.
            const InvoiceModel &row = state.record;
            InvalidateDocumentView::open(this, QStringLiteral("Invalidate Invoice"),
                                         row.invoice.invoiceNumber, row.clientName,
                                         [&bloc, id = row.invoice.id] {
                                             bloc.add(CancelInvoiceEvent(CancelInvoiceRequest{id}));
                                         });
        })
        .opens<invoices::ShowErrorErpState>(
            orders::ShowErrorERP::opener<invoices::ShowErrorErpState>(this, context.vault));
    // Comes last, so the layout watch and both dialog openers are in place before the binding
    // starts.
    binding->start();
}
