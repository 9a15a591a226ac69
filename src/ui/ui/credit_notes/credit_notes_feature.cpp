/*
 * Registers the credit-note list, view and editor through the helper shared by billed documents.
 * One credit-notes repository serves the pages and every editor bloc, while the function passed
 * last builds a new bloc on each call.
 */
#include "ui/credit_notes/credit_notes_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/credit_notes/credit_notes_bloc.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"
#include "ui/credit_notes/credit_notes_page.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/credit_notes/view_credit_note_page.h"
#include "ui/documents/billed_document_pages.h"
#include "ui/order_editor/editor_repositories.h"

void registerCreditNotes(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // What the credit-note pages' holders ask the server.
    const auto stored = std::make_shared<CreditNotesRepository>();
    const OrderEditorRepositories editing = order_editor::editorRepositories(context);
    // The function keeps `context` by reference, so the registry's context must outlive the
    // registered pages. The repositories are captured by copy, and the shared pointer keeps
    // `stored` alive after this function returns.
    addBilledDocumentPages<CreditNotesPage, CreditNotesBloc, ViewCreditNotePage, NewCreditNotePage>(
        features,
        {.order = 70,
         .label = QStringLiteral("Credit Notes"),
         .icon = QStringLiteral("invoice"),
         .editorOrder = 60,
         .viewOrder = 70},
        stored, editing.documents, editing.parameters, [&context, stored, editing] {
            // A credit note is made from a completed invoice.
            auto invoices = std::make_shared<InvoicesRepository>();
            // User data is read when an editor is made, not at registration. The search callback
            // owns the invoices repository, which therefore lives as long as the callback does.
            return std::make_unique<NewCreditNoteBloc>(
                context.ui, context.vault, context.auth.userData(), stored,
                [invoices](const PaginationMetadataModel &search) {
                    return invoices->completedInvoices(search);
                },
                editing);
        });
}
