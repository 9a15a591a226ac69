#include "server/catalog/taxes_repository.h"

#include "records/catalog/settings_taxes_state_model.h"
#include "records/catalog/tax_requests.h"
#include "records/catalog/taxes_state_model.h"
#include "server/network/api_call.h"

template class SettingsListRequests<TaxesRepositoryInterface>;

// A tax has no duplicate text: a 406 is the own key like any other status.
TaxesRepository::TaxesRepository()
    : SettingsListRequests(SettingsListRoutes::under("/taxes")) {
}
