/*
 * Sets up a frame whose look comes from its own style sheet and whose content goes into a padded
 * column.
 */
#include "ui/shared/layout/rounded_panel.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

RoundedPanel::RoundedPanel(int maxWidth, QWidget *parent, int radius, bool raised)
    : QFrame(parent)
    , _column(new QVBoxLayout(this)) {
    // The style sheet selects by this name, so the background and radius do not reach child
    // widgets.
    setObjectName(QStringLiteral("roundedPanel"));
    setAttribute(Qt::WA_StyledBackground);
    // Zero or less means no limit.
    if (maxWidth > 0)
        setMaximumWidth(maxWidth);
    // Maximum makes the hinted height the upper limit, so spare height does not stretch the panel.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setStyleSheet(QStringLiteral("#roundedPanel { background: palette(window); "
                                 "border-radius: %1px; }")
                      .arg(radius));
    if (raised) {
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(12);
        shadow->setOffset(0, 2);
        shadow->setColor(QColor(0, 0, 0, 60));
        setGraphicsEffect(shadow);
    }
    _column->setContentsMargins(30, 30, 30, 30);
    _column->setSpacing(0);
}
