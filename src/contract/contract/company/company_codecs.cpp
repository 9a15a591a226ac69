// The codecs of the company's requests, compiled once here (platform/json/json.h).
#include "contract/company/electronic_signature_request.h"
#include "contract/company/update_api_url_request.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(ElectronicSignatureRequest);
KELO_JSON_CODECS(UpdateApiUrlRequest);
