#pragma once

#include "contract/api_operation.h"
#include "contract/orders/create_order_request.h"
#include "contract/orders/update_order_request.h"
#include "contract/shared/identifier_requests.h"

#include <array>

// The orders' writes: a new order, answered with its identifier; an edited
// one; a cancellation; and the passing on of one order, or of every order
// still to pass, to the ERP. (The lists and one order are not typed yet: their
// answers carry the clients, sellers and products, records of other resources.)
struct OrdersApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<CreateOrderRequest, qint64> create{
        Post, "/orders/create", SignedIn, "/home/orders/create", "create_order_error"};
    static constexpr ApiOperationOf<UpdateOrderRequest, void> update{
        Post, "/orders/update", SignedIn, "/home/orders/edit", "update_order_error"};
    static constexpr ApiOperationOf<DeleteOrderRequest, void> remove{
        Post, "/orders/delete", SignedIn, "Action/orders/delete", "delete_order_error"};
    static constexpr ApiOperationOf<PathId, void> sendToErp{Post, "/orders/send/{id}", SignedIn,
                                                            "/home/orders", "send_order_error"};
    static constexpr ApiOperationOf<void, void> sendAllToErp{
        Post, "/orders/sendAll", SignedIn, "/home/orders", "send_all_order_error"};

    static constexpr std::array<const ApiOperation *, 5> operations{&create, &update, &remove,
                                                                    &sendToErp, &sendAllToErp};
};
