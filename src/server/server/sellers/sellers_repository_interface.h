#pragma once

#include "contract/sellers/seller_requests.h"
#include "contract/sellers/seller_state_model.h"
#include "contract/sellers/settings_seller_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "server/shared/settings_list_repository.h"

#include <QCoroTask>

// The sellers on the server. Every operation fails by throwing RepositoryError
// with one text.
class SellersRepositoryInterface
    : public SettingsListRepository<SellerStateModel, SettingsSellerStateModel, CreateSellerRequest,
                                    UpdateSellerRequest, DeleteSellerRequest> {};
