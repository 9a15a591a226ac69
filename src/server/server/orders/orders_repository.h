/*
 * Declares the implementation of the orders interface that talks to the server; it has no fields,
 * so an instance carries nothing from one call to the next.
 */
#pragma once

#include "server/orders/orders_repository_interface.h"

// The "/orders" resource, and the order-number check under "/parameters".
class OrdersRepository : public OrdersRepositoryInterface {
public:
    QCoro::Task<OrdersStateModel> orders(const PaginationMetadataModel &metadata) override;
    QCoro::Task<OrdersStateModel> invoiceSearch(const PaginationMetadataModel &metadata) override;
    QCoro::Task<EditOrderStateModel> order(const SearchOrderRequest &request) override;
    // A default argument follows the static type of the caller's object, so this one must stay
    // equal to the interface's.
    QCoro::Task<qint64> create(const CreateOrderRequest &request, QString requestKey = {}) override;
    QCoro::Task<> update(const UpdateOrderRequest &request) override;
    QCoro::Task<> delete_(const DeleteOrderRequest &request) override;
    QCoro::Task<> sendToERP(qint64 orderId) override;
    QCoro::Task<> sendAllToERP() override;
    QCoro::Task<QString> checkOrderInvoiceNumber() override;
};
