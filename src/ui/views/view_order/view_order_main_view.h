#pragma once

#include <QWidget>

class ViewOrderBloc;

namespace order_editor {
class AmountDetails;
}

namespace view_order {

class ClientInfo;
class OrderButtons;
class OrdersTable;

// The order view under its header, in two columns (five to two): on the left
// the client panel (left out on a mobile or small-tablet window) over the
// lines; on the right the amounts over Edit and Print. On a mobile window the
// columns stand one under the other, so that nothing is squeezed.
class ViewOrderMainView : public QWidget {
    Q_OBJECT
public:
    // How the window's width class arranges the view.
    enum class Arrangement { Stacked, WithoutClient, Full };

    ViewOrderMainView(ViewOrderBloc *bloc, Arrangement arrangement, QWidget *parent = nullptr);

    // The arrangement for the window of `context`.
    static Arrangement arrangementFor(const QWidget *context);
    Arrangement arrangement() const { return _arrangement; }

    ClientInfo *clientInfo() const { return _client; } // null on a narrow window
    OrdersTable *lines() const { return _lines; }
    order_editor::AmountDetails *amounts() const { return _amounts; }
    OrderButtons *buttons() const { return _buttons; }

private:
    Arrangement _arrangement;
    ClientInfo *_client = nullptr;
    OrdersTable *_lines;
    order_editor::AmountDetails *_amounts;
    OrderButtons *_buttons;
};

} // namespace view_order
