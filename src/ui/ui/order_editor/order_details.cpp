/*
 * Stacks the amounts panel over the buttons in one scrollable column, both working on the same
 * editor.
 */
#include "ui/order_editor/order_details.h"

#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/orders_buttons.h"

#include <QBoxLayout>

namespace order_editor {

OrderDetails::OrderDetails(OrderEditor *editor, const QString &saveKey, QWidget *parent)
    : QScrollArea(parent) {
    setFocusPolicy(Qt::NoFocus); // Tab stops at the amounts' and buttons' controls
    // Made without a parent because setWidget below takes ownership of it.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 20);
    column->setSpacing(0);
    _amounts = new AmountDetails(editor, content);
    _buttons = new OrdersButtons(editor, saveKey, content);
    column->addWidget(_amounts);
    column->addSpacing(80);
    column->addWidget(_buttons);
    // In a tall window the spare height goes below the buttons.
    column->addStretch(1);
    setFrameShape(QFrame::NoFrame);
    // The content follows the area's width, which matters as there is no horizontal bar.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
}

} // namespace order_editor
