/*
 * Sets up the shared document view page for credit notes and asks for the one to show. The
 * constructor gives the base the holder and a function that describes the page's parts from the
 * holder's bloc. Only then does the body send the fetch, so the facts are read from the bloc's
 * model and not from the constructor's arguments.
 */
#include "ui/credit_notes/view_credit_note_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "ui/credit_notes/credit_note_not_found.h"
#include "ui/documents/client_info.h"

// The client panel stays on every window, centred where it is narrow; refund
// types are shown as the server wrote them.
ViewCreditNotePage::ViewCreditNotePage(const AppContext &context,
                                       std::unique_ptr<ViewCreditNoteBloc> holder,
                                       std::optional<qint64> creditNoteId, QWidget *parent)
    : OwnedDocumentViewPage(
          context, std::move(holder),
          [](ViewCreditNoteBloc *bloc) -> Parts {
              return {.objectName = QStringLiteral("viewCreditNotePage"),
                      .title = QStringLiteral("CreditNote"),
                      .icon = QStringLiteral(":/assets/icons/navigation/invoice.svg"),
                      .returnRoute = RoutePaths::creditNotes,
                      .notFound = [] { return new view_credit_note::CreditNoteNotFound; },
                      .view = {.facts =
                                   [bloc] {
                                       // Read from the bloc on each call, so the lines follow the
                                       // model as it then stands. A missing invoice number gives
                                       // an empty value, a missing date gives today.
                                       const ViewCreditNoteStateModel &creditNote = bloc->model();
                                       return document_view::ClientInfo::numberAndDay(
                                           QStringLiteral("Invoice Number"),
                                           creditNote.invoiceNumber.value_or(QString()),
                                           QStringLiteral("Date"), creditNote.invoiceDate);
                                   },
                               .clientWhenNarrow = true,
                               .documentShare = 2,
                               .detailsShare = 1,
                               .payments = true}};
          },
          parent) {
    // A missing id is still fetched, as 0.
    bloc()->add(FetchCreditNote(SearchCreditNoteRequest{creditNoteId.value_or(0)}));
}
