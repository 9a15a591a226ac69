#pragma once

#include "ui/views/view_order/view_order_main_view.h"

#include <QWidget>

class ViewInvoiceBloc;

namespace order_editor {
class AmountDetails;
}

namespace view_order {
class ClientInfo;
class OrdersTable;
} // namespace view_order

namespace view_invoice {

class InvoiceButtons;
class PaymentDetails;

// The invoice view under its header, in two columns (five to two): on the
// left the client panel (left out on a window narrower than 720 logical
// pixels) over the lines; on the right the amounts, the payment history and
// Print. On a mobile window the columns stand one under the other, so that
// nothing is squeezed.
class ViewInvoiceMainView : public QWidget {
    Q_OBJECT
public:
    // Arranged by the window's width class as the order view is.
    using Arrangement = view_order::ViewOrderMainView::Arrangement;

    ViewInvoiceMainView(ViewInvoiceBloc *bloc, Arrangement arrangement, QWidget *parent = nullptr);

    // The arrangement for the window of `context`.
    static Arrangement arrangementFor(const QWidget *context);
    Arrangement arrangement() const { return _arrangement; }

    view_order::ClientInfo *clientInfo() const { return _client; } // null on a narrow window
    view_order::OrdersTable *lines() const { return _lines; }
    order_editor::AmountDetails *amounts() const { return _amounts; }
    PaymentDetails *payments() const { return _payments; }
    InvoiceButtons *buttons() const { return _buttons; }

private:
    Arrangement _arrangement;
    view_order::ClientInfo *_client = nullptr;
    view_order::OrdersTable *_lines;
    order_editor::AmountDetails *_amounts;
    PaymentDetails *_payments;
    InvoiceButtons *_buttons;
};

} // namespace view_invoice
