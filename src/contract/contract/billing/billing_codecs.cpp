// The codecs of the billed documents' requests, compiled once here (platform/json/json.h).
#include "contract/shared/identifier_requests.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(CancelInvoiceRequest);
KELO_JSON_CODECS(CancelCreditNoteRequest);
