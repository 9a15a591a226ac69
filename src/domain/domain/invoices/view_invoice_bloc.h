#pragma once

#include "domain/documents/document_view_bloc.h"
#include "domain/invoices/view_invoice_events.h"
#include "domain/invoices/view_invoice_states.h"
#include "server/invoices/invoices_repository_interfaces.h"

// One stored invoice, read-only, with its payments and its printed document,
// which is named after the invoice's own number. Each visit to the invoice
// view makes its own and closes it when the page leaves.
class ViewInvoiceBloc : public DocumentViewBloc<ViewInvoiceStateModel> {
public:
    // What "Print" shows when the document cannot be had (not translated).
    static inline const QString printErrorText =
        QStringLiteral("Error Generating Invoice Template");

    ViewInvoiceBloc(UIBloc &ui, CurrentUserData &user,
                    std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                    DocumentRepositories documents);
};
