#pragma once

#include "records/sellers/seller_requests.h"
#include "records/sellers/seller_state_model.h"
#include "records/sellers/settings_seller_state_model.h"
#include "records/shared/identifier_requests.h"
#include "server/shared/settings_list_repository.h"

#include <QCoroTask>

// The sellers on the server. Every operation fails by throwing RepositoryError
// with one text.
class SellersRepositoryInterface
    : public SettingsListRepository<SellerStateModel, SettingsSellerStateModel, CreateSellerRequest,
                                    UpdateSellerRequest, DeleteSellerRequest> {};
