#pragma once

#include "domain/blocs/view_order/view_order_bloc.h"
#include "ui/pages/home/document_view/document_view_page.h"
#include "utilities/user_roles/route_paths.h"

#include <optional>

// The page of "/home/orders/view": one stored order (order 0 when the
// location names none) with Edit, which opens it in the order edit page (whose
// route checks the grant) unless it is completed, or "Order has not been
// found". A printed order returns to the order list.
class ViewOrderPage : public DocumentViewPage {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewOrder;

    explicit ViewOrderPage(std::optional<qint64> orderId, QWidget *parent = nullptr);

    ViewOrderBloc *bloc() const { return _bloc; }

private:
    ViewOrderPage(ViewOrderBloc *bloc, std::optional<qint64> orderId, QWidget *parent);

    ViewOrderBloc *_bloc;
};
