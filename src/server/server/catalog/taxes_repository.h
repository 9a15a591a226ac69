#pragma once

#include "server/catalog/taxes_repository_interface.h"
#include "server/shared/settings_list_requests.h"

extern template class SettingsListRequests<TaxesRepositoryInterface>;

// The "/taxes" resource.
class TaxesRepository : public SettingsListRequests<TaxesRepositoryInterface> {
public:
    TaxesRepository();
};
