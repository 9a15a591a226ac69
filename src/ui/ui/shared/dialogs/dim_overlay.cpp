/*
 * Counts the dialogs above a window on one dark child widget. The first hold() creates it, later
 * ones find it among the window's direct children and raise it again. Each hold() needs one
 * matching release(). An event filter on the window keeps the veil as large as the window.
 */
#include "ui/shared/dialogs/dim_overlay.h"

#include <QEvent>
#include <QPainter>

DimOverlay::DimOverlay(QWidget *window)
    : QWidget(window) {
    setObjectName(QStringLiteral("dimOverlay"));
    setGeometry(window->rect());
    window->installEventFilter(this);
}

DimOverlay *DimOverlay::of(const QWidget *window) {
    return window ? window->findChild<DimOverlay *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void DimOverlay::hold(QWidget *window) {
    if (!window)
        return;
    DimOverlay *veil = of(window);
    if (!veil)
        veil = new DimOverlay(window);
    ++veil->_holders;
    veil->raise();
    veil->show();
}

void DimOverlay::release(QWidget *window) {
    DimOverlay *veil = of(window);
    // With two holders the first release counts down to 1 and returns; the second reaches 0 and
    // goes on.
    if (!veil || --veil->_holders > 0)
        return;
    // Out of the window at once, so a dialog opening meanwhile gets a new veil.
    window->removeEventFilter(veil);
    veil->hide();
    veil->setParent(nullptr);
    veil->deleteLater();
}

void DimOverlay::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, alpha));
}

bool DimOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
