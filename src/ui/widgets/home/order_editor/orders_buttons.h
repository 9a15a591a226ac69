#pragma once

#include <QWidget>

class OrderEditor;
class QPushButton;

namespace order_editor {

// "Clear" and "Save" of an order editor. "Save" is disabled while a save is
// under way and once the order was written, so a double press writes one order.
class OrdersButtons : public QWidget {
    Q_OBJECT
public:
    explicit OrdersButtons(OrderEditor *editor, QWidget *parent = nullptr);

    QPushButton *clearButton() const { return _clear; }
    QPushButton *saveButton() const { return _save; }

private:
    OrderEditor *_editor;
    QPushButton *_clear;
    QPushButton *_save;
};

} // namespace order_editor
