// The codecs of the sellers' records, compiled once here (platform/json/json.h).
#include "contract/sellers/seller_requests.h"
#include "contract/sellers/seller_state_model.h"
#include "contract/sellers/settings_seller_state_model.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(SellerModel);
KELO_JSON_CODECS(SellerStateModel);
KELO_JSON_CODECS(SettingsSellerStateModel);
KELO_JSON_CODECS(CreateSellerRequest);
KELO_JSON_CODECS(UpdateSellerRequest);
KELO_JSON_CODECS(DeleteSellerRequest);
