/*
 * Declares the tax repository, which adds only its constructor to the shared settings-list
 * operations.
 */
#pragma once

#include "contract/catalog/taxes_api.h"
#include "server/catalog/taxes_repository_interface.h"
#include "server/shared/settings_list_requests.h"

// Needs the matching instantiation in taxes_repository.cpp.
extern template class SettingsListRequests<TaxesRepositoryInterface, TaxesApi>;

// The "/taxes" resource.
class TaxesRepository : public SettingsListRequests<TaxesRepositoryInterface, TaxesApi> {
public:
    TaxesRepository();
};
