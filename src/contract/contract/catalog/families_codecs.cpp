// The codecs of the families' records, compiled once here (platform/json/json.h).
#include "contract/catalog/families_state_model.h"
#include "contract/catalog/family_requests.h"
#include "contract/catalog/settings_family_state_model.h"
#include "platform/json/json.h"

// The delete and product-taxes requests are not declared in family_requests.h itself but arrive
// through the headers it includes, so trimming those includes would break their lines here.
KELO_JSON_CODECS(FamilyModel);
KELO_JSON_CODECS(FamilyTaxModel);
KELO_JSON_CODECS(FamiliesStateModel);
KELO_JSON_CODECS(SettingsFamilyStateModel);
KELO_JSON_CODECS(CreateFamilyRequest);
KELO_JSON_CODECS(UpdateFamilyRequest);
KELO_JSON_CODECS(DeleteFamilyRequest);
KELO_JSON_CODECS(UpdateFamilyProductsTaxesRequest);
