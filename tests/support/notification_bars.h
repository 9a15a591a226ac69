#pragma once

#include "ui/shared/feedback/notification_bar.h"

#include <QStringList>

// The texts of the error and message bars shown over `window`, oldest first.
inline QStringList barTexts(QWidget *window) {
    QStringList texts;
    for (const NotificationBar *bar : NotificationBar::barsOf(window))
        texts.append(bar->text());
    return texts;
}
