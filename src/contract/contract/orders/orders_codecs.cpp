// The codecs of the orders' requests, compiled once here (platform/json/json.h).
#include "contract/orders/create_order_request.h"
#include "contract/orders/update_order_request.h"
#include "contract/shared/identifier_requests.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(CreateOrderRequest);
KELO_JSON_CODECS(UpdateOrderRequest);
KELO_JSON_CODECS(DeleteOrderRequest);
