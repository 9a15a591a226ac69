/*
 * Describes an invoice to the shared document view page and then asks for its data. The base takes
 * over the bloc, together with a function that turns the bloc into the page's parts; the
 * constructor then adds the fetch event to that bloc.
 */
#include "ui/invoices/view_invoice_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "records/invoices/invoices_permissions.h"
#include "ui/documents/client_info.h"
#include "ui/invoices/invoice_not_found.h"

ViewInvoicePage::ViewInvoicePage(const AppContext &context, std::unique_ptr<ViewInvoiceBloc> holder,
                                 std::optional<qint64> invoiceId, QWidget *parent)
    : OwnedDocumentViewPage(
          context, std::move(holder),
          [](ViewInvoiceBloc *bloc) -> Parts {
              return {.objectName = QStringLiteral("viewInvoicePage"),
                      .title = QStringLiteral("Invoice"),
                      .icon = QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
                      .returnRoute = RoutePaths::invoices,
                      .notFound = [] { return new view_invoice::InvoiceNotFound; },
                      .view = {.facts =
                                   [bloc] {
                                       // The model is read when the facts are asked for, not when
                                       // the parts are put together, so number and date follow
                                       // what the bloc holds by then.
                                       const ViewInvoiceStateModel &invoice = bloc->model();
                                       return document_view::ClientInfo::numberAndDay(
                                           QStringLiteral("Invoice Number"), invoice.invoiceNumber,
                                           QStringLiteral("Invoice Date"), invoice.invoiceDate);
                                   },
                               .payments = true}};
          },
          parent) {
    // This goes through bloc() because `holder` was moved into the base and may no longer be used
    // here.
    bloc()->add(FetchInvoice(SearchInvoiceRequest{invoiceId.value_or(0)}));
}
