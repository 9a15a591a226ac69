#include "ui/widgets/home/order_editor/orders_buttons.h"

#include "domain/blocs/order_editor/order_editor.h"
#include "domain/blocs/order_editor/order_editor_events.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/localization.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {
// Colours from the theme's button roles (plain and confirming), whose text
// reads well on them in both themes.
QPushButton *button(const QString &key, const QString &name, const QString &role, int height,
                    QWidget *parent) {
    auto *made = new QPushButton(i18n(key), parent);
    made->setObjectName(name);
    made->setProperty("role", role);
    made->setFixedHeight(height);
    made->setCursor(Qt::PointingHandCursor);
    made->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-radius: 6px; font-weight: bold; }"));
    return made;
}
} // namespace

namespace order_editor {

OrdersButtons::OrdersButtons(OrderEditor *editor, const QString &saveKey, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _clear(button(QStringLiteral("Clear"), QStringLiteral("clearButton"),
                    QStringLiteral("neutral"), 50, this))
    , _save(button(saveKey, QStringLiteral("saveButton"), QStringLiteral("positive"), 80, this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(_clear);
    column->addWidget(_save);

    connect(_clear, &QPushButton::clicked, this,
            [this] { _editor->holder().add(ClearOrderEvent()); });
    connect(_save, &QPushButton::clicked, this, [this] {
        // Off at once: a second press before the save starts is no second order.
        _save->setEnabled(false);
        if (!_editor->save())
            _save->setEnabled(_editor->canSave());
    });
    _editor->onChange(this, [this](OrderEditor::Signal) { _save->setEnabled(_editor->canSave()); });
}

} // namespace order_editor
