#pragma once

#include "domain/utilities/sellers/seller_labels.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class OrderEditor;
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
// client. The invoice view shows its invoice the same way, with its own facts.
class ClientInfo : public QWidget {
    Q_OBJECT
public:
    // "label: value" lines of the document after the client's.
    using Facts = std::function<QList<std::pair<QString, QString>>()>;

    explicit ClientInfo(ViewOrderBloc *bloc, QWidget *parent = nullptr);
    ClientInfo(OrderEditor *document, Facts facts, QWidget *parent = nullptr);

    order_editor::ClientInfo *lines() const { return _lines; }
    order_editor::OrderSellers *sellers() const { return _sellers; }
    QLabel *sellerLabels() const { return _labels; }

private:
    void rebuild();

    OrderEditor *_document;
    order_editor::ClientInfo *_lines;
    QWidget *_sellerRow;
    QLabel *_labels;
    order_editor::OrderSellers *_sellers;
    SellerLabels _known{};
};

} // namespace view_order
