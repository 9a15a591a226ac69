#pragma once

#include "server/kitchen/kitchen_repository_interfaces.h"

// The "/Kitchen" resource. Both operations fail with "create_invoice_error"
// beside the shared 404 and 422 texts.
class KitchenRepository : public KitchenRepositoryInterfaces {
public:
    QCoro::Task<KitchenStateModel> fetchOrders(const KitchenOrderRequest &request) override;
    QCoro::Task<> updateOrderDetail(const UpdateKitchenOrderRequest &request) override;
};
