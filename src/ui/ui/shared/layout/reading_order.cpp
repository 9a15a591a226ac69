/*
 * Walks the layout tree depth first, two collect() overloads calling each other for widgets and
 * layouts, and links the controls found into Qt's tab chain pair by pair. Widgets that are in no
 * layout are not found.
 */
#include "ui/shared/layout/reading_order.h"

#include <QLayout>
#include <QWidget>

namespace ReadingOrder {

namespace {
void collect(QLayout *layout, QList<QWidget *> &controls);

void collect(QWidget *widget, QList<QWidget *> &controls) {
    if (QLayout *layout = widget->layout()) {
        // A control with a layout of its own (a field with its message) counts
        // for its parts.
        if (widget->focusPolicy() & Qt::TabFocus)
            controls.append(widget);
        // The widget itself, if Tab stops at it, comes before its parts.
        collect(layout, controls);
        return;
    }
    if (widget->focusPolicy() & Qt::TabFocus)
        controls.append(widget);
}

void collect(QLayout *layout, QList<QWidget *> &controls) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            collect(widget, controls);
        else if (QLayout *inner = item->layout())
            collect(inner, controls);
    }
}
} // namespace

QList<QWidget *> controlsOf(QWidget *container) {
    QList<QWidget *> controls;
    // The container itself is not listed, and one without a layout gives an empty list.
    if (QLayout *layout = container->layout())
        collect(layout, controls);
    return controls;
}

void chain(const QList<QWidget *> &controls) {
    // For A, B, C this sets A to B, then B to C; fewer than two controls change nothing.
    for (int i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

void apply(QWidget *container) {
    chain(controlsOf(container));
}

} // namespace ReadingOrder
