/*
 * Assembles the credit-note list page from shared parts: a framed page, a search bar with a create
 * button, and a document list bound to the bloc. The frame comes first because the steps after it
 * use what it sets up. The page itself only supplies the credit-note texts, routes and creation
 * check.
 */
#include "ui/credit_notes/credit_notes_page.h"
#include "ui/credit_notes/credit_notes_table.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/shared/app_context.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/documents/billed_documents_search_bar.h"
#include "ui/documents/document_list_binding.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/navigation/list_query.h"

#include <QToolButton>

CreditNotesPage::CreditNotesPage(const AppContext &context, CreditNotesBloc &bloc,
                                 const ListQuery &query, QWidget *parent)
    : FramedListPage(route, query.record(), parent) {
    frame(context, QStringLiteral(":/assets/icons/navigation/invoice.svg"),
          QStringLiteral("Credit Notes"),
          // No send-all: the server's one send-all goes to the ERP, not to
          // the tax authority.
          new BilledDocumentsSearchBar(
              {.listRoute = route,
               .title = QStringLiteral("CreditNotes"),
               .createKey = QStringLiteral("Create CreditNote"),
               .createRoute = RoutePaths::createCreditNote},
              query.query, RoutePermission(context.vault), context.ui, [&context] {
                  // Reads the user data and stored user information anew on each call, so a change
                  // made while the page is open counts. `context` is held by reference and must
                  // outlive the search bar.
                  return InvoiceCreationGate::refusal(context.auth.userData().get(),
                                                      context.vault.getUserInformation(),
                                                      InvoiceCreationGate::creditNote);
              }));
    // Needs the search bar that was handed to frame() above, since the shortcut is tied to its
    // create button.
    keys::PageShortcuts::creating(this, searchBar()->createButton(), context.ui);

    showDocumentList<CreditNoteKind>(this, _list, bloc, context.ui, context.vault,
                                     QStringLiteral("Invalidate Credit Note"));
}
