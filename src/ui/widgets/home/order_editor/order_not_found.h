#pragma once

#include <QWidget>

namespace order_editor {

// Where an order editor stands when its order cannot be had: a warning
// picture over "Order has not been found".
class OrderNotFound : public QWidget {
    Q_OBJECT
public:
    explicit OrderNotFound(QWidget *parent = nullptr);
};

} // namespace order_editor
