#pragma once

#include "server/sellers/sellers_repository_interface.h"
#include "server/shared/settings_list_requests.h"

extern template class SettingsListRequests<SellersRepositoryInterface>;

// The "/sellers" resource.
class SellersRepository : public SettingsListRequests<SellersRepositoryInterface> {
public:
    SellersRepository();
};
