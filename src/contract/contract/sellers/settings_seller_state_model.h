#pragma once

#include "contract/sellers/seller_model.h"
#include "contract/shared/list_page_state_model.h"

// One page of the seller settings list.
using SettingsSellerStateModel = ListPageStateModel<SellerModel, "sellers">;
