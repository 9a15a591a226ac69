#pragma once

#include "server/billing/billed_documents_requests.h"
#include "server/credit_notes/credit_notes_repository_interfaces.h"

// The "/creditnotes" resource. Unlike an invoice, a credit note maps no
// status of its own when it is invalidated.
class CreditNotesRepository : public BilledDocumentsRequests<CreditNotesRepositoryInterfaces> {
public:
    CreditNotesRepository();

    QCoro::Task<> sendAllToERP() override;
};
