#include "server/sellers/sellers_repository.h"

#include "records/sellers/seller_requests.h"
#include "records/sellers/seller_state_model.h"
#include "records/sellers/settings_seller_state_model.h"
#include "server/network/api_call.h"

template class SettingsListRequests<SellersRepositoryInterface>;

SellersRepository::SellersRepository()
    : SettingsListRequests(SettingsListRoutes::under("/sellers"),
                           {{406, "This_seller_already_exists"}}) {
}
