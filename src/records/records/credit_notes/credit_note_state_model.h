#pragma once

#include "contract/shared/list_page_state_model.h"
#include "records/credit_notes/credit_note_model.h"

// One page of the credit-note list.
using CreditNoteStateModel = ListPageStateModel<CreditNoteModel, "creditNotes">;
