#pragma once

#include "platform/json/json_record.h"
#include "records/credit_notes/credit_note_model.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

// One page of the credit-note list.
class CreditNoteStateModel {
public:
    QList<CreditNoteModel> creditNotes{};
    PaginationMetadataModel metadata{};

    // No creditNotes, on the initial page.
    static CreditNoteStateModel initial() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "creditNotes" and "metadata", both required.
    static CreditNoteStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<CreditNoteModel>>("creditNotes"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const CreditNoteStateModel &) const = default;
};
