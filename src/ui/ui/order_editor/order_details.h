#pragma once

#include <QScrollArea>

class OrderEditor;

namespace order_editor {

class AmountDetails;
class OrdersButtons;

// The right-hand column of an order editor: the amounts panel, then the Clear
// and Save buttons, scrolling when the window is short.
class OrderDetails : public QScrollArea {
    Q_OBJECT
public:
    // `saveKey`: the caption of the save button.
    explicit OrderDetails(OrderEditor *editor, const QString &saveKey = QStringLiteral("Save"),
                          QWidget *parent = nullptr);

    AmountDetails *amounts() const { return _amounts; }
    OrdersButtons *buttons() const { return _buttons; }

private:
    AmountDetails *_amounts;
    OrdersButtons *_buttons;
};

} // namespace order_editor
