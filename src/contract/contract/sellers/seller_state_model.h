#pragma once

#include "contract/sellers/seller_model.h"
#include "contract/shared/list_state_model.h"

// Every seller of the company, for the seller pickers.
using SellerStateModel = ListStateModel<SellerModel, "sellers">;
