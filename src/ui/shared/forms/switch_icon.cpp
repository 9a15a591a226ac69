/*
 * Draws a checkable tool button as an on/off icon whose picture, colour and tooltip follow the
 * checked state. Each toggle repaints it, and so does a change of palette or of the enabled state.
 */
#include "ui/shared/forms/switch_icon.h"

#include "platform/localization/localization.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QEvent>

SwitchIcon::SwitchIcon(bool on, const QString &accessibleKey, QWidget *parent)
    : QToolButton(parent) {
    setCheckable(true);
    setChecked(on);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(iconSide, iconSide));
    setAccessibleName(i18n(accessibleKey));
    connect(this, &QToolButton::toggled, this, &SwitchIcon::paintIcon);
    // The initial state was set before the connection above, and setting a button to off emits
    // nothing, so the first icon has to be painted by hand.
    paintIcon();
}

void SwitchIcon::changeEvent(QEvent *event) {
    QToolButton::changeEvent(event);
    // The colour is baked into the icon, so a theme change shows only once the icon is made anew.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        paintIcon();
}

void SwitchIcon::paintIcon() {
    const bool on = isChecked();
    const QColor colour = on ? ActionColors::green() : AppTheme::active().unselected;
    setIcon(SvgPictures::tintedIcon(on ? QStringLiteral(":/assets/icons/toggle_on.svg")
                                       : QStringLiteral(":/assets/icons/toggle_off.svg"),
                                    colour, iconSide));
    setToolTip(i18n(on ? "On" : "Off"));
}
