/*
 * Puts the edit and delete buttons of a record's view at the end of a row. A press first closes
 * the dialog the row stands in and then runs the caller's action, so that whatever the action
 * opens does not land on top of the view.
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
    : QWidget(parent) {
    // Wraps an action so that the closing comes first; both buttons use it.
    const auto closingFirst = [this](std::function<void()> next) {
        return [this, next] {
            RecordDialog::closeDialogOf(this);
            next();
        };
    };
    _edit = IconActions::button(RecordActions::edit(keys.edit, closingFirst(std::move(onEdit))),
                                grants, buttonSize, this);
    _delete =
        IconActions::button(RecordActions::remove(keys.delete_, closingFirst(std::move(onDelete))),
                            grants, buttonSize, this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(buttonGap);
    row->addStretch(1);
    for (QToolButton *button : {_edit, _delete}) {
        // A button can be null, and the row then simply leaves it out.
        if (button)
            row->addWidget(button);
    }
}
