#pragma once

#include "contract/shared/identifier_requests.h"
#include "records/orders/orders_state_model.h"
#include "records/shared/search_requests.h"

#include <QString>

#include <QCoroTask>

struct CreateOrderRequest;
class EditOrderStateModel;
class PaginationMetadataModel;
struct UpdateOrderRequest;

// The orders on the server. Every operation fails by throwing RepositoryError
// with one text.
class OrdersRepositoryInterface {
public:
    virtual ~OrdersRepositoryInterface() = default;

    // One page of the order list.
    virtual QCoro::Task<OrdersStateModel> orders(const PaginationMetadataModel &metadata) = 0;
    // One page of the orders that may be invoiced.
    virtual QCoro::Task<OrdersStateModel>
    invoiceSearch(const PaginationMetadataModel &metadata) = 0;
    // One order, for editing or viewing.
    virtual QCoro::Task<EditOrderStateModel> order(const SearchOrderRequest &request) = 0;
    // The new order's identifier.
    // `requestKey`, when given, goes with the request: the server answers a
    // request sent again with it with the order the first one made.
    virtual QCoro::Task<qint64> create(const CreateOrderRequest &request,
                                       QString requestKey = {}) = 0;
    virtual QCoro::Task<> update(const UpdateOrderRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteOrderRequest &request) = 0;
    virtual QCoro::Task<> sendToERP(qint64 orderId) = 0;
    virtual QCoro::Task<> sendAllToERP() = 0;
    // "OK" when the user may start a new order, else the server's message for
    // the user; it fails with the server's words or the reason itself.
    virtual QCoro::Task<QString> checkOrderInvoiceNumber() = 0;
};
