/*
 * Stacks the two buttons that end work on an order and turns a press on each into a call on the
 * editor: the clear button adds an event to the editor's holder, the save button calls save().
 * Whether saving is possible is read from canSave() after each signal of the editor and after a
 * save that did not start.
 */
#include "ui/order_editor/orders_buttons.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "platform/bloc/bloc.h"
#include "ui/shared/layout/button_row.h"

#include <QBoxLayout>
#include <QPushButton>

namespace order_editor {

OrdersButtons::OrdersButtons(OrderEditor *editor, const QString &saveKey, QWidget *parent)
    : QWidget(parent)
    , _editor(editor) {
    auto *buttons = new ButtonRow(Qt::Vertical,
                                  {{.key = QStringLiteral("Clear"),
                                    .name = QStringLiteral("clearButton"),
                                    .role = QStringLiteral("neutral"),
                                    .height = 50},
                                   {.key = saveKey,
                                    .name = QStringLiteral("saveButton"),
                                    .role = QStringLiteral("positive"),
                                    .height = 80}},
                                  this);
    // The indexes follow the order of the list above: 0 is the clear button, 1 the save button.
    _clear = buttons->button(0);
    _save = buttons->button(1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buttons);

    connect(_clear, &QPushButton::clicked, this,
            [this] { _editor->holder().add(ClearOrderEvent()); });
    connect(_save, &QPushButton::clicked, this, [this] {
        // Off at once: a second press before the save starts is no second order.
        _save->setEnabled(false);
        // A save that started leaves the button to the editor's signals.
        if (!_editor->save())
            _save->setEnabled(_editor->canSave());
    });
    _editor->onChange(this, [this](OrderEditor::Signal) { _save->setEnabled(_editor->canSave()); });
}

} // namespace order_editor
