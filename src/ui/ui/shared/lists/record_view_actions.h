#pragma once

#include "ui/shared/pictures/icon_actions.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QToolButton;
class RoutePermission;

// The "Edit" and "Delete" buttons at the bottom right of a record's view
// dialog, each shown only when `grants` hold its action key ("Delete" only
// with an `onDelete`). A press closes the dialog first, then asks for the
// next one.
class RecordViewActions : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonSize = 35;
    static constexpr int buttonGap = 20;

    struct Keys {
        QString edit;
        QString delete_;
    };

    RecordViewActions(const RoutePermission &grants, const Keys &keys, std::function<void()> onEdit,
                      std::function<void()> onDelete, QWidget *parent = nullptr);

    QToolButton *editButton() const { return _edit; }     // null when not granted
    QToolButton *deleteButton() const { return _delete; } // null when not granted

    // Adds a further button before "Delete", when `grants` hold its key; it
    // too closes the dialog first. Returns it, or null.
    QToolButton *addAction(IconAction action, const RoutePermission &grants);

private:
    std::function<void()> closingFirst(std::function<void()> next);

    QHBoxLayout *_row;
    QToolButton *_edit = nullptr;
    QToolButton *_delete = nullptr;
};
