// The codecs of the lines every document sends, compiled once here (platform/json/json.h).
#include "contract/documents/document_product_request.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(OrderProductRequest);
KELO_JSON_CODECS(InvoiceProductRequest);
KELO_JSON_CODECS(CreditNoteProductRequest);
