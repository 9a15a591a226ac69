#include "ui/kitchen/order_card_button.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/localization.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QTimer>

namespace {
const QColor waiting(0x21, 0x96, 0xF3);    // blue
const QColor delivering(0x4C, 0xAF, 0x50); // green
constexpr int iconSide = 22;
} // namespace

OrderCardButton::OrderCardButton(KitchenBloc &bloc, UpdateKitchenOrderRequest line,
                                 std::chrono::milliseconds delay, QWidget *parent)
    : QPushButton(parent)
    , _bloc(bloc)
    , _line(line)
    , _delay(delay) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(i18n("Delivered"));
    setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/fastfood.svg"), Qt::white,
                                    iconSide));
    setIconSize(QSize(iconSide, iconSide));
    paintState();
    connect(this, &QPushButton::clicked, this, &OrderCardButton::deliver);
}

void OrderCardButton::deliver() {
    if (_delivering)
        return;
    _delivering = true;
    // A disabled button passes its focus down the Tab chain, and the board's
    // scroll area would scroll to wherever it lands: the cell holds it instead,
    // inside the card, so the board can give it to the card that follows.
    if (hasFocus() && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    setEnabled(false);
    paintState();
    // The delivery goes even when a refresh replaces this button meanwhile: the
    // press was made, and the kitchen saw it turn green.
    KitchenBloc *bloc = &_bloc;
    QTimer::singleShot(_delay, bloc,
                       [bloc, line = _line] { bloc->add(OrderDeliveredEvent(line)); });
}

void OrderCardButton::giveBack() {
    _delivering = false;
    setEnabled(true);
    if (parentWidget() && parentWidget()->hasFocus())
        setFocus(Qt::OtherFocusReason);
    paintState();
}

void OrderCardButton::paintState() {
    const QString fill = AppTheme::css(_delivering ? delivering : waiting);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2;"
                                 " border-radius: 5px; padding: 0; }")
                      .arg(fill, AppTheme::css(waiting)));
}
