/*
 * Binds the shared settings-list operations to the sellers' rows; the extern declaration leaves
 * their instantiation to one source file.
 */
#pragma once

#include "contract/sellers/sellers_api.h"
#include "server/sellers/sellers_repository_interface.h"
#include "server/shared/settings_list_requests.h"

extern template class SettingsListRequests<SellersRepositoryInterface, SellersApi>;

// The "/sellers" resource.
class SellersRepository : public SettingsListRequests<SellersRepositoryInterface, SellersApi> {
public:
    SellersRepository();
};
