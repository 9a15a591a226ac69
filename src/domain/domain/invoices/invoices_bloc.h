#pragma once

#include "domain/billing/billed_documents_bloc.h"
#include "domain/invoices/invoices_events.h"
#include "domain/invoices/invoices_states.h"
#include "server/invoices/invoices_repository_interfaces.h"

#include <memory>

// The page of invoices that the invoices page shows, and the changes made from
// it (BilledDocumentsBloc); the invoice's own: invalidating one, which when
// refused names the invoice after the failure's text, and passing every
// pending invoice on to the tax authority (SRI) in one request.
class InvoicesBloc : public BilledDocumentsBloc<InvoiceKind> {
public:
    InvoicesBloc(UIBloc &ui, std::shared_ptr<InvoicesRepositoryInterfaces> repository);

    // The error bar's text of a refused invalidation of invoice `id`: the
    // failure's text, translated, a blank and the number of that invoice's row
    // among `rows`; the text alone when no row is that invoice.
    static QString cancelFailureText(const QString &failureText, qint64 id,
                                     const QList<InvoiceModel> &rows);
};
