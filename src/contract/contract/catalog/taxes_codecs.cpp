// The codecs of the taxes' records, compiled once here (platform/json/json.h).
#include "contract/catalog/settings_taxes_state_model.h"
#include "contract/catalog/tax_requests.h"
#include "contract/catalog/taxes_state_model.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(TaxModel);
KELO_JSON_CODECS(TaxesStateModel);
KELO_JSON_CODECS(SettingsTaxesStateModel);
KELO_JSON_CODECS(CreateTaxRequest);
KELO_JSON_CODECS(UpdateTaxRequest);
KELO_JSON_CODECS(DeleteTaxRequest);
