#pragma once

#include "domain/orders/view_order_bloc.h"
#include "records/orders/orders_permissions.h"
#include "ui/documents/document_view_page.h"

#include <optional>

// The page of "/home/orders/view": one stored order (order 0 when the
// location names none) with Edit, which opens it in the order edit page (whose
// route checks the grant) unless it is completed, or "Order has not been
// found". A printed order returns to the order list.
class ViewOrderPage : public OwnedDocumentViewPage<ViewOrderBloc> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewOrder;

    ViewOrderPage(const AppContext &context, std::unique_ptr<ViewOrderBloc> holder,
                  std::optional<qint64> orderId, QWidget *parent = nullptr);
};
