#pragma once

#include "domain/billing/billed_documents_events.h"
#include "domain/billing/billed_documents_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/billing/billed_documents_repository.h"

#include <memory>

// The page of billed documents (invoices, credit notes) that a list page
// shows, and the changes made from it: passing a document on to the tax
// authority (SRI) or to the ERP here; invalidating one and sending the whole
// list, each kind declares itself. Requests to open the invalidate
// confirmation or the ERP's report come back as one-shot states that the page
// answers.
//
// Progress and failures of changes go through the UI channel handed in; a
// successful change searches page 1 of the whole list again. `Kind` gives the
// records and the texts: `sriSentKey`, `erpSentKey` and `sendErrorKey`.
template <typename Kind>
class BilledDocumentsBloc
    : public ListBloc<billed::DocumentsStates<Kind>, billed::LoadingDocuments<Kind>,
                      billed::DocumentsMessage<Kind>> {
    using List = ListBloc<billed::DocumentsStates<Kind>, billed::LoadingDocuments<Kind>,
                          billed::DocumentsMessage<Kind>>;

public:
    using DocumentKind = Kind;

protected:
    BilledDocumentsBloc(UIBloc &ui, std::shared_ptr<BilledDocumentsRepository<Kind>> documents)
        : List(Kind::Page::empty(), ui) {
        using Search = billed::SearchDocumentsEvent<Kind>;
        using ToSri = billed::SendToSRIEvent<Kind>;
        using ToErp = billed::SendToERPEvent<Kind>;
        this->template searches<Search>(
            [documents](const PaginationMetadataModel &page) { return documents->list(page); });
        this->template opensDialog<billed::ShowCancelDocument<Kind>>(
            &billed::ShowCancelDocumentEvent<Kind>::document);
        this->template opensDialog<billed::ShowErrorErpState<Kind>>(
            &billed::ShowErrorERPEvent<Kind>::error);
        const auto sendFailure = ListFailure::fixed(Kind::sendErrorKey);
        this->template writes<ToSri>(
            [documents](const ToSri &event) { return documents->sendToSRI(event.id); },
            Kind::sriSentKey, sendFailure);
        this->template writes<ToErp>(
            [documents](const ToErp &event) { return documents->sendToERP(event.id); },
            Kind::erpSentKey, sendFailure);
    }
};
