#pragma once

#include <QWidget>

class OrderEditor;
class FlowLayout;
class QToolButton;

namespace order_editor {

// The order's sellers as chips; the delete control of a chip takes the seller
// off the order. A seller without a name gets no chip. A read-only view's
// chips have no delete control. Chips that do not fit the width go on to a
// new line.
class OrderSellers : public QWidget {
    Q_OBJECT
public:
    explicit OrderSellers(OrderEditor *editor, QWidget *parent = nullptr);

    // Whether the chips have their delete control (by default they have).
    void setRemovable(bool removable);

    // The names on the chips, in order.
    QStringList names() const;
    // The delete control of chip `index`.
    QToolButton *removeButton(int index) const;

private:
    void rebuild();

    OrderEditor *_editor;
    FlowLayout *_row;
    bool _removable = true;
};

} // namespace order_editor
