#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

// The widget of kind W named `name` in a window on show; null when none is.
template <typename W> W *shown(const QString &name = {}) {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        W *found = window->isVisible() ? window->findChild<W *>(name) : nullptr;
        if (found && found->isVisible())
            return found;
    }
    return nullptr;
}
