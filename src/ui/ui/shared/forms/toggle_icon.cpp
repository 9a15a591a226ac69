/*
 * Makes a checkable tool button look like a switch by swapping its icon. The button's checked
 * state is the only value kept: a toggle, a palette change or an enabled change leads to the same
 * routine, which picks the picture, its colour and the tooltip from that state.
 */
#include "ui/shared/forms/toggle_icon.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QEvent>

ToggleIcon::ToggleIcon(bool on, const QString &accessibleKey, QWidget *parent)
    : QToolButton(parent) {
    setCheckable(true);
    setChecked(on);
    setAutoRaise(true);
    setAccessibleName(i18n(accessibleKey));
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(iconSize, iconSize));
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // The checked state was set before the connection below exists, so the first icon has to be
    // painted by a direct call.
    paintIcon();
    connect(this, &QToolButton::toggled, this, &ToggleIcon::paintIcon);
}

void ToggleIcon::setReadOnly(bool readOnly) {
    // A read-only switch keeps its value and takes no presses.
    setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
    // Ignoring the mouse is not enough: with the focus, the switch could still be flipped by the
    // space key.
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void ToggleIcon::changeEvent(QEvent *event) {
    QToolButton::changeEvent(event);
    // The off colour follows the theme.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        paintIcon();
}

void ToggleIcon::paintIcon() {
    const bool on = isChecked();
    setIcon(on ? SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/toggle_on.svg"),
                                         AppTheme::positive, iconSize)
               : SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/toggle_off.svg"),
                                         AppTheme::active().unselected, iconSize));
    setToolTip(i18n(on ? "On" : "Off"));
}
