/*
 * Shows the kitchen's orders as a grid of cards and keeps it current. New data comes in through
 * showModel(), which skips an equal board and otherwise updates the family buttons, the cards and
 * the empty text. showCards() reuses the cards that still fit and placeCards() lays them out,
 * again whenever a resize changes the number of columns. The timer only adds a fetch event to the
 * KitchenBloc; the answer has to come back through showModel().
 */
#include "ui/kitchen/kitchen_board_view.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/i18n.h"
#include "server/vault/database_service.h"
#include "ui/kitchen/kitchen_products_families.h"
#include "ui/kitchen/order_card.h"
#include "ui/kitchen/order_card_button.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>

// Members are initialised in the order of their declaration: `_content` must stay declared before
// `_families` and `_empty`, which take it as their parent.
KitchenBoardView::KitchenBoardView(KitchenBloc &bloc, DatabaseService &vault,
                                   const KitchenStateModel &model, const QList<HeldDelivery> &held,
                                   const KitchenBoardTimings &timings, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _vault(vault)
    , _timings(timings)
    , _scroll(new QScrollArea(this))
    , _content(new QWidget)
    , _families(new KitchenProductsFamilies(bloc, vault, _content))
    , _cardsLayout(new QGridLayout)
    , _empty(new QLabel(i18n("No orders found."), _content)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_scroll);
    _scroll->setWidget(_content);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);

    _empty->setTextFormat(Qt::PlainText);
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setContentsMargins(0, cardGap, 0, familiesGap);
    _cardsLayout->setContentsMargins(0, 0, 0, 0);
    _cardsLayout->setHorizontalSpacing(cardGap);
    _cardsLayout->setVerticalSpacing(2 * cardGap);

    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_families);
    column->addSpacing(familiesGap);
    column->addLayout(_cardsLayout);
    column->addWidget(_empty);
    column->addStretch();

    // This first call fills `_shown`, which model() dereferences without a check.
    showModel(model, held);
    updateOrdersTimer();
}

void KitchenBoardView::showModel(const KitchenStateModel &model, const QList<HeldDelivery> &held) {
    // An empty `_shown` equals no model, so the first call gets through.
    if (_shown == model && _held == held)
        return;
    // Stored before showCards(), which gives `_held` to the cards it makes.
    _held = held;
    // The family buttons are remade only when the list or the applied family differs, as remaking
    // them would drop a focus they hold.
    if (!_shown || _shown->families != model.families || _shown->family != model.family)
        _families->showFamilies(model.families, model.family);
    showCards(model);
    // Cards that were kept still show the earlier deliveries, so they need the new list too.
    for (OrderCard *card : std::as_const(_cards))
        card->showHeld(held);
    _empty->setVisible(model.orders.isEmpty());
    _shown = model;
}

void KitchenBoardView::showCards(const KitchenStateModel &model) {
    // Cards that still show their order exactly are kept, so a refresh redraws
    // only what changed.
    QList<OrderCard *> old = _cards;
    // A card that matches is taken out of `old`, so it serves one order at most, and what remains
    // there is exactly what has to go. The seller tags are part of the match: a changed tag can
    // replace a card although its order is the same.
    QList<OrderCard *> cards;
    for (const OrderHeaderModel &order : model.orders) {
        const auto same = std::find_if(old.begin(), old.end(), [&](const OrderCard *card) {
            return card->shows(order, model.sellerTag, model.secondSellerTag);
        });
        if (same != old.end()) {
            cards.append(*same);
            old.erase(same);
        } else {
            cards.append(new OrderCard(_bloc, order, model.sellerTag, model.secondSellerTag, _held,
                                       _content));
        }
    }
    // The focus in a card that goes moves to its successor (see the header).
    QWidget *focus = QApplication::focusWidget();
    // `_cards` still holds the previous list during this loop, which is what gives a card's former
    // place; it may be overwritten only afterwards. The focus is likewise read before the first
    // card is deleted.
    for (OrderCard *card : std::as_const(old)) {
        if (focus && (focus == card || card->isAncestorOf(focus))) {
            const auto *button = qobject_cast<const OrderCardButton *>(focus);
            // Focus on something other than a card button counts as button 0.
            refocus(card->order().id, button ? int(card->buttons().indexOf(button)) : 0,
                    int(_cards.indexOf(card)));
        }
        delete card;
    }
    _cards = cards;
    placeCards();
}

// By the time this runs the cards may have been replaced again, so the order is looked up by id
// instead of keeping a card pointer. With `this` as context the call is dropped if the view is
// gone.
void KitchenBoardView::refocus(qint64 orderId, int button, int place) {
    // The new cards' buttons are made once the cards are shown.
    QTimer::singleShot(0, this, [this, orderId, button, place] {
        if (_cards.isEmpty()) {
            _scroll->setFocus(Qt::OtherFocusReason);
            return;
        }
        const auto same = std::find_if(_cards.cbegin(), _cards.cend(), [orderId](OrderCard *card) {
            return card->order().id == orderId;
        });
        // The place is clamped to the cards left: place 3 with three cards remaining gives the
        // last one, at index 2.
        if (same == _cards.cend()) {
            // The order is done: the card in its place holds the focus, none of
            // its buttons, so a key meant for the done order presses nothing.
            _cards.at(std::clamp(place, 0, int(_cards.size()) - 1))->setFocus(Qt::OtherFocusReason);
            return;
        }
        OrderCard *card = *same;
        const QList<OrderCardButton *> buttons = card->buttons();
        // With two buttons left, a former index of 2 becomes 1; with none left it becomes -1 and
        // the card itself takes the focus.
        const int index = std::min(button, int(buttons.size()) - 1);
        if (index >= 0 && buttons.at(index)->isEnabled())
            buttons.at(index)->setFocus(Qt::OtherFocusReason);
        else
            card->setFocus(Qt::OtherFocusReason);
    });
}

// n columns need n widths and n - 1 gaps, so one gap is added to the room before dividing. If the
// least width were 300, a room of 620 would give 640 / 320 = 2 columns and 619 only one. The
// scroll bar is subtracted even while hidden, so its appearance does not change the count. The
// minimum of 1 also keeps placeCards() from dividing by zero.
int KitchenBoardView::fittingColumns() const {
    // The cards' room: the view less its scroll bar and the side gaps.
    const int room = width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * cardGap;
    return std::max(1, (room + cardGap) / (OrderCard::minWidth + cardGap));
}

void KitchenBoardView::placeCards() {
    _columns = fittingColumns();
    // The cards are taken out first so that they can be added again at new cells; for a card not
    // yet in the grid this does nothing.
    for (OrderCard *card : std::as_const(_cards))
        _cardsLayout->removeWidget(card);
    // With three columns, the card at index 4 goes to row 1, column 1.
    for (int i = 0; i < _cards.size(); ++i)
        _cardsLayout->addWidget(_cards.at(i), i / _columns, i % _columns,
                                Qt::AlignTop | Qt::AlignHCenter);
    // A QGridLayout does not drop columns once used, so those beyond the present count get stretch
    // 0; otherwise they would go on taking width after the board narrows.
    for (int column = 0; column < _cardsLayout->columnCount(); ++column)
        _cardsLayout->setColumnStretch(column, column < _columns ? 1 : 0);
    placeGaps();
}

// Without cards the margins are 0, as the empty text brings its own. With cards the sides are 20,
// or 4 when the room is less than one full card width.
void KitchenBoardView::placeGaps() {
    // Each card has its gap above and below, and at the sides; a phone-wide
    // board gives most of its side gaps to the card's columns.
    const int margin = _cards.isEmpty() ? 0 : cardGap;
    const int room = width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int side = room < OrderCard::cardWidth ? std::min(margin, narrowSideGap) : margin;
    _cardsLayout->setContentsMargins(side, margin, side, margin);
}

void KitchenBoardView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The gaps are renewed even when the columns stay the same, because a one-column board can
    // cross the narrow limit without changing its count.
    if (fittingColumns() != _columns)
        placeCards();
    else
        placeGaps();
}

void KitchenBoardView::setTimings(const KitchenBoardTimings &timings) {
    _timings = timings;
    updateOrdersTimer();
}

// A new timer object is made on each call, so a pointer from refreshTimer() does not survive
// setTimings().
void KitchenBoardView::updateOrdersTimer() {
    delete _timer;
    _timer = new QTimer(this);
    _timer->setInterval(_timings.refreshPeriod);
    connect(_timer, &QTimer::timeout, this, &KitchenBoardView::refresh);
    _timer->start();
}

// The family is read from the vault at each tick, so a choice made on the family buttons holds for
// the next refresh without the view being told.
void KitchenBoardView::refresh() {
    _bloc.add(FetchOrdersTimerEvent(KitchenOrderRequest{_vault.getKitchenFamily(), false}));
}
