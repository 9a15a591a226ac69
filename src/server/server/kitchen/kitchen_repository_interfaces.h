#pragma once

#include <QCoroTask>

struct KitchenOrderRequest;
class KitchenStateModel;
struct UpdateKitchenOrderRequest;

// The kitchen board on the server. Every operation fails by throwing
// RepositoryError with one text.
class KitchenRepositoryInterfaces {
public:
    virtual ~KitchenRepositoryInterfaces() = default;

    virtual QCoro::Task<KitchenStateModel> fetchOrders(const KitchenOrderRequest &request) = 0;
    // Marks one unit of an order line delivered.
    virtual QCoro::Task<> updateOrderDetail(const UpdateKitchenOrderRequest &request) = 0;
};
