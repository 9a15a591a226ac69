/*
 * Turns typing in a pop-up's field into delayed searches and lets that field drive a list by
 * keyboard. Each edit hands the debouncer a new call, while the editor's signals switch the
 * progress ring on and off. The pop-up places the field with layOut and may name a table with
 * steer; until then the field's keys are left alone.
 */
#include "ui/order_editor/popup_search_field.h"

#include "domain/order_editor/order_editor_events.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/i18n.h"
#include "platform/time/debouncer.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace order_editor {

PopupSearchField::PopupSearchField(OrderEditor *editor, OrderEditor::Signal running,
                                   std::function<void(const QString &)> search, QWidget *parent)
    : PopupSearchField(
          editor, [running](OrderEditor::Signal signal) { return signal == running; },
          std::move(search), parent) {
}

PopupSearchField::PopupSearchField(OrderEditor *editor,
                                   std::function<bool(OrderEditor::Signal)> running,
                                   std::function<void(const QString &)> search, QWidget *parent)
    : QWidget(parent)
    , _field(new FormTextField(this))
    , _wait(new Debouncer(wait, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_field);
    _field->edit()->setObjectName(QStringLiteral("popupSearchField"));
    _field->edit()->setPlaceholderText(i18n("Search"));
    _field->edit()->setAccessibleName(i18n("Search"));
    // textEdited comes from the user's edits, not from setText, so a text set by code starts no
    // search. The text is read when the wait ends, not when the key is pressed.
    connect(_field->edit(), &QLineEdit::textEdited, this, [this, search = std::move(search)] {
        _wait->trigger([this, search] { search(text()); });
    });
    // Each signal sets the ring anew: the first one that `running` does not accept stops it.
    editor->onChange(this, [this, running = std::move(running)](OrderEditor::Signal signal) {
        _field->setBusy(running(signal));
    });
}

PopupSearchField *PopupSearchField::forProducts(OrderEditor *editor,
                                                std::function<PaginationMetadataModel()> shown,
                                                QWidget *parent) {
    return new PopupSearchField(
        editor, OrderEditor::Signal::ProductLoading,
        [editor, shown = std::move(shown)](const QString &text) {
            // shown() is asked when the search is posted, so a sort changed during the wait still
            // counts.
            editor->holder().add(SearchOrderProductPopupEvent(text, shown()));
        },
        parent);
}

// `owner` must not have a layout yet, as Qt refuses a second one. The stack starts on `empty`, its
// first page; the caller switches pages through the returned pointer.
QStackedLayout *PopupSearchField::layOut(QWidget *owner, QWidget *empty, QWidget *content) {
    auto *stack = new QStackedLayout;
    stack->addWidget(empty);
    stack->addWidget(content);
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(this);
    column->addLayout(stack, 1);
    return stack;
}

void PopupSearchField::steer(CustomDataTable *table) {
    _steered = table;
    table->setPicksRows(true);
    // The field keeps the focus the pop-up opens with, rows or not.
    table->setTakesFocusWhenShown(false);
    _field->edit()->installEventFilter(this);
}

// The table's answer decides who gets the key: on false, the line edit handles it as usual. A
// hidden table gets no keys.
bool PopupSearchField::eventFilter(QObject *watched, QEvent *event) {
    if (watched != _field->edit() || event->type() != QEvent::KeyPress || !_steered ||
        !_steered->isVisible())
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
        return _steered->moveCurrentRow(-1);
    case Qt::Key_Down:
        return _steered->moveCurrentRow(1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return _steered->tapCurrentRow();
    default:
        return QWidget::eventFilter(watched, event);
    }
}

QString PopupSearchField::text() const {
    return _field->text();
}

void PopupSearchField::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Only the first show takes the focus; a later one leaves it where it is.
    if (!_focused) {
        _focused = true;
        _field->edit()->setFocus(Qt::PopupFocusReason);
    }
}

} // namespace order_editor
