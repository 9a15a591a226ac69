#pragma once

#include "records/credit_notes/credit_note_model.h"
#include "records/shared/identifier_requests.h"
#include "records/shared/pagination_metadata_model.h"

#include <QString>

// What the credit-notes page, its tables and its dialogs ask of
// CreditNotesBloc. The identifier in them is always the id of the row's credit
// note header.
class CreditNotesEvents {};

// One page of the credit-note list: page number, sort and search text all come
// from the record.
class SearchCreditNoteEvent : public CreditNotesEvents {
public:
    explicit SearchCreditNoteEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

// Asks for the invalidate confirmation of a row.
class ShowCancelCreditNoteEvent : public CreditNotesEvents {
public:
    explicit ShowCancelCreditNoteEvent(CreditNoteModel creditNote)
        : creditNote(std::move(creditNote)) {}
    CreditNoteModel creditNote;
};

// Invalidates a credit note: the server's cancel of credit notes.
class CancelCreditNoteEvent : public CreditNotesEvents {
public:
    explicit CancelCreditNoteEvent(CancelCreditNoteRequest request)
        : request(request) {}
    CancelCreditNoteRequest request;
};

// The order and invoice lists have events of these names too.
namespace credit_notes {

// Passes one credit note on to the tax authority (SRI).
class SendToSRIEvent : public CreditNotesEvents {
public:
    explicit SendToSRIEvent(qint64 id)
        : id(id) {}
    qint64 id;
};

// Passes one credit note on to the ERP.
class SendToERPEvent : public CreditNotesEvents {
public:
    explicit SendToERPEvent(qint64 id)
        : id(id) {}
    qint64 id;
};

// Passes every pending credit note on to the ERP in one request. The list
// offers no button for it: the server's one send-all goes to the ERP, not to
// the tax authority.
class SendAllToERPEvent : public CreditNotesEvents {};

// Asks for the dialog of the ERP's report on a row (empty when it has none).
class ShowErrorERPEvent : public CreditNotesEvents {
public:
    explicit ShowErrorERPEvent(QString error)
        : error(std::move(error)) {}
    QString error;
};

} // namespace credit_notes
