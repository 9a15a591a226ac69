/*
 * Assembles the credit-notes page: a list with header and search bar, a table that draws the
 * bloc's model, and the dialogs its states open. Dependencies come from the context and the bloc
 * passed in, not from the locator. The binding joins them, sending models to the table and the two
 * dialog states to their openers.
 */
#include "ui/credit_notes/credit_notes_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/shared/app_context.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/credit_notes/credit_notes_search_bar.h"
#include "ui/credit_notes/credit_notes_table.h"
#include "ui/invoices/invalidate_document_view.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/navigation/list_query.h"

#include <QToolButton>
#include <QVBoxLayout>

CreditNotesPage::CreditNotesPage(const AppContext &context, CreditNotesBloc &bloc,
                                 const ListQuery &query, QWidget *parent)
    : QWidget(parent)
    , _list(new ListPage(route, query.record(), this)) {
    // The gate is passed as a callback, so the user data and the vault are read when it is called
    // and not when the page is built. It holds the context by reference.
    _searchBar = new CreditNotesSearchBar(
        query.query, RoutePermission(context.vault), context.ui, [&context] {
            return InvoiceCreationGate::refusal(context.auth.userData().get(),
                                                context.vault.getUserInformation(),
                                                InvoiceCreationGate::creditNote);
        });
    _list->setHeader(new PageHeader(context,
                                    QStringLiteral(":/assets/icons/navigation/invoice.svg"),
                                    QStringLiteral("Credit Notes")));
    _list->setSearchBar(_searchBar);
    // The shortcut is tied to the create button, so the search bar must exist before this line.
    keys::PageShortcuts::creating(this, _searchBar->createButton(), context.ui);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    // The binding's callback shares ownership of the table, which therefore lives on after the
    // constructor returns.
    const auto table = std::make_shared<credit_notes::CreditNotesTable>(this, bloc, context.vault);
    auto *binding = new ListBinding<CreditNotesBloc>(
        this, _list, bloc, context.ui,
        [this, table](const CreditNoteStateModel &model) { table->show(_list, model); });
    // The client's identification shows only on a wide window.
    binding->followLayout([this] { return int(credit_notes::CreditNotesTable::isWide(this)); });
    // The ERP's report on a credit note reads as the one on an order.
    binding
        ->opens<ShowCancelCreditNote>([this, &bloc](const ShowCancelCreditNote &state) {
            const CreditNoteModel &row = state.record;
            // The dialog shows the invoice number and the client's name, but the callback keeps a
            // copy of the id alone, because `state` is only a reference for the length of this
            // call.
            InvalidateDocumentView::open(
                this, QStringLiteral("Invalidate Credit Note"), row.creditNote.invoiceNumber,
                row.clientName, [&bloc, id = row.creditNote.id] {
                    bloc.add(CancelCreditNoteEvent(CancelCreditNoteRequest{id}));
                });
        })
        .opens<credit_notes::ShowErrorErpState>(
            orders::ShowErrorERP::opener<credit_notes::ShowErrorErpState>(this, context.vault));
    // Started after both openers are registered, so that no dialog state meets a half-configured
    // binding.
    binding->start();
}
