#pragma once

#include "domain/utilities/sellers/seller_labels.h"

#include <QWidget>

class QLabel;
class ViewOrderBloc;

namespace order_editor {
class ClientInfo;
class OrderSellers;
} // namespace order_editor

namespace view_order {

// The client panel of the order view: the editors' client lines with the
// order's number and date, then the seller slots' labels and the order's
// sellers as chips without a delete control. Nothing while the order has no
// client.
class ClientInfo : public QWidget {
    Q_OBJECT
public:
    explicit ClientInfo(ViewOrderBloc *bloc, QWidget *parent = nullptr);

    order_editor::ClientInfo *lines() const { return _lines; }
    order_editor::OrderSellers *sellers() const { return _sellers; }
    QLabel *sellerLabels() const { return _labels; }

private:
    void rebuild();

    ViewOrderBloc *_bloc;
    order_editor::ClientInfo *_lines;
    QWidget *_sellerRow;
    QLabel *_labels;
    order_editor::OrderSellers *_sellers;
    SellerLabels _known{};
};

} // namespace view_order
