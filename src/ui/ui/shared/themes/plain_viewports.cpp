/*
 * Clears the styled-background mark from a scroll area's viewport as it is shown, and lets the
 * event go on.
 */
#include "ui/shared/themes/plain_viewports.h"

#include <QAbstractScrollArea>

bool PlainViewports::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A viewport with a style sheet of its own keeps the mark.
    if (!widget->testAttribute(Qt::WA_StyledBackground) || !widget->styleSheet().isEmpty())
        return false;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    if (area && area->viewport() == widget)
        widget->setAttribute(Qt::WA_StyledBackground, false);
    return false;
}
