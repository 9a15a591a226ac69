/*
 * Lines up a record's buttons at the right and wraps each handler with closingFirst(), so a press
 * closes the surrounding dialog before the handler runs. IconActions::button returns null for a
 * key that isn't granted, and such a button is left out of the row.
 */
#include "ui/shared/lists/record_view_actions.h"

#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"

#include <QHBoxLayout>
#include <QToolButton>

RecordViewActions::RecordViewActions(const RoutePermission &grants, const Keys &keys,
                                     std::function<void()> onEdit, std::function<void()> onDelete,
                                     QWidget *parent)
    : QWidget(parent)
    , _row(new QHBoxLayout(this)) {
    _edit = IconActions::button(RecordActions::edit(keys.edit, closingFirst(std::move(onEdit))),
                                grants, buttonSize, this);
    if (onDelete)
        _delete = IconActions::button(
            RecordActions::remove(keys.delete_, closingFirst(std::move(onDelete))), grants,
            buttonSize, this);
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(buttonGap);
    // The stretch takes index 0 and pushes the buttons to the right.
    _row->addStretch(1);
    for (QToolButton *button : {_edit, _delete}) {
        if (button)
            _row->addWidget(button);
    }
}

std::function<void()> RecordViewActions::closingFirst(std::function<void()> next) {
    return [this, next] {
        RecordDialog::closeDialogOf(this);
        next();
    };
}

QToolButton *RecordViewActions::addAction(IconAction action, const RoutePermission &grants) {
    action.onPressed = closingFirst(std::move(action.onPressed));
    QToolButton *button = IconActions::button(action, grants, buttonSize, this);
    // With Edit at index 1 and Delete at 2, the new button goes in at 2 and Delete moves to 3.
    // Without Delete it goes at the end.
    if (button)
        _row->insertWidget(_delete ? _row->indexOf(_delete) : _row->count(), button);
    return button;
}
