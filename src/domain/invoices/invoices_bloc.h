#pragma once

#include "domain/invoices/invoices_events.h"
#include "domain/invoices/invoices_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/invoices/invoices_repository.h"

#include <memory>

// The page of invoices that the invoices page shows, and the changes made from
// it: invalidating an invoice and passing invoices on to the tax authority
// (SRI) or to the ERP. Requests to open the invalidate confirmation or the
// ERP's report come back as one-shot states that the page answers.
//
// Progress and failures of changes go through the UI channel handed in; a
// successful change searches page 1 of the whole list again. A refused
// invalidation names the invoice after the failure's text.
class InvoicesBloc : public ListBloc<InvoicesStates, LoadingInvoices, InvoicesMessage> {
public:
    explicit InvoicesBloc(UIBloc &ui, std::shared_ptr<InvoicesRepositoryInterfaces> repository =
                                          std::make_shared<InvoicesRepository>());

    // The error bar's text of a refused invalidation of invoice `id`: the
    // failure's text, translated, a blank and the number of that invoice's row
    // among `rows`; the text alone when no row is that invoice.
    static QString cancelFailureText(const QString &failureText, qint64 id,
                                     const QList<InvoiceModel> &rows);
};
