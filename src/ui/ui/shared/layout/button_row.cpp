#include "ui/shared/layout/button_row.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {
constexpr int iconSize = 22;
constexpr int gap = 12;
constexpr int columnGap = 20;
} // namespace

QPushButton *ButtonRow::make(const Button &button, QWidget *parent) {
    auto *made = new QPushButton(i18n(button.key), parent);
    made->setObjectName(button.name);
    if (!button.role.isEmpty())
        made->setProperty("role", button.role);
    made->setFixedHeight(button.height);
    // The row gives the width; a long caption never widens the page.
    made->setMinimumWidth(0);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(button.keepsPlace);
    made->setSizePolicy(policy);
    made->setCursor(Qt::PointingHandCursor);
    if (!button.icon.isEmpty()) {
        // Only plain buttons carry icons: drawn in their text colour.
        made->setIconSize(QSize(iconSize, iconSize));
        made->setIcon(SvgPictures::tintedIcon(button.icon, AppTheme::onPrimary, iconSize));
    }
    // The colours are the theme's for the role; only the shape is the row's.
    made->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 10px;"
                                       " font-weight: bold; padding: 0 6px; }"));
    return made;
}

ButtonRow::ButtonRow(Qt::Orientation orientation, const QList<Button> &buttons, QWidget *parent)
    : QWidget(parent) {
    const bool across = orientation == Qt::Horizontal;
    auto *layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(across ? gap : columnGap);
    for (const Button &button : buttons) {
        _buttons.append(make(button, this));
        layout->addWidget(_buttons.last(), across ? 1 : 0);
    }
}
