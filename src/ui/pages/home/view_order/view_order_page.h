#pragma once

#include "domain/blocs/view_order/view_order_bloc.h"
#include "utilities/user_roles/route_paths.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace view_order {
class ViewOrderMainView;
}

// The page of "/home/orders/view", which shows one stored order read-only. It
// owns a fresh ViewOrderBloc for the visit, asks it for the order (order 0
// when the location names none) and shows the loading indicator, the order,
// or "Order has not been found". A printed document opens in the document
// view, which returns to the order list. An answer that arrives after the
// page has gone finds its holder closed and does nothing.
class ViewOrderPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewOrder;

    explicit ViewOrderPage(std::optional<qint64> orderId, QWidget *parent = nullptr);

    ViewOrderBloc *bloc() const { return _bloc.get(); }
    // The order on show; null while loading or when there is none.
    view_order::ViewOrderMainView *mainView() const;
    QWidget *body() const { return _body; }

private:
    void build(const ViewOrderBloc::StatePtr &state);
    void listen(const ViewOrderBloc::StatePtr &state);
    void showOrder();
    void replaceBody(QWidget *body);

    BlocOwner<ViewOrderBloc> _bloc;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
};
