#pragma once

#include "contract/shared/list_page_state_model.h"
#include "records/orders/order_model.h"

// One page of the order list, or of the order search of the new-invoice page.
using OrdersStateModel = ListPageStateModel<OrderModel, "orders">;
