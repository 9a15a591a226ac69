/*
 * A press adds an OrderDeliveredEvent for the button's line to the bloc. The button keeps no
 * count: its owner switches it on or off, and that change picks the fill colour.
 */
#include "ui/kitchen/order_card_button.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QEvent>

namespace {
const QColor waiting(0x21, 0x96, 0xF3); // blue
const QColor done(0x9E, 0x9E, 0x9E);    // grey: nothing left on the line
constexpr int iconSide = 22;
} // namespace

OrderCardButton::OrderCardButton(KitchenBloc &bloc, UpdateKitchenOrderRequest line,
                                 const QString &product, QWidget *parent)
    : QPushButton(parent)
    , _line(line) {
    setObjectName(QStringLiteral("deliverButton"));
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(i18n(QStringLiteral("kitchen_deliver_one"), {product}));
    setToolTip(accessibleName());
    setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/fastfood.svg"), Qt::white,
                                    iconSide));
    setIconSize(QSize(iconSide, iconSide));
    // The first paint is made by hand, since an EnabledChange event comes only when the state
    // later flips.
    paintState();
    // The handler holds a plain pointer, so the bloc must outlive the button.
    KitchenBloc *holder = &bloc;
    connect(this, &QPushButton::clicked, this,
            [holder, line] { holder->add(OrderDeliveredEvent(line)); });
}

void OrderCardButton::changeEvent(QEvent *event) {
    QPushButton::changeEvent(event);
    // Setting a style sheet sends change events of its own; reacting to EnabledChange alone keeps
    // paintState from calling itself through them.
    if (event->type() == QEvent::EnabledChange)
        paintState();
}

void OrderCardButton::paintState() {
    const QString fill = AppTheme::css(isEnabled() ? waiting : done);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %1;"
                                 " border-radius: 5px; padding: 0; }")
                      .arg(fill));
}
