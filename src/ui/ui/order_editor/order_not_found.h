#pragma once

#include <QString>
#include <QWidget>

namespace order_editor {

// Where an order editor stands when its order cannot be had: a warning
// picture over "Order has not been found" (or another document's notice).
class OrderNotFound : public QWidget {
    Q_OBJECT
public:
    explicit OrderNotFound(QWidget *parent = nullptr);
    // `noticeKey`: the translation key of the notice under the picture.
    explicit OrderNotFound(const QString &noticeKey, QWidget *parent = nullptr);
};

} // namespace order_editor
