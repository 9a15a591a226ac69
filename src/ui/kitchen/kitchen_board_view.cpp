/*
 * Shows the kitchen board and updates it in place. showModel compares a new model with the last
 * one shown and passes on what changed, while showCards reuses the cards that still match. A
 * repeating timer posts fetch requests to the bloc; their outcome reaches this view only through
 * showModel.
 */
#include "ui/kitchen/kitchen_board_view.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/localization.h"
#include "server/vault/database_service.h"
#include "ui/kitchen/kitchen_products_families.h"
#include "ui/kitchen/order_card.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

// Members initialise in the header's order, so `_content` exists before `_families` and `_empty`
// take it as their parent.
KitchenBoardView::KitchenBoardView(KitchenBloc &bloc, DatabaseService &vault,
                                   const KitchenStateModel &model,
                                   const KitchenBoardTimings &timings, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _vault(vault)
    , _timings(timings)
    , _scroll(new QScrollArea(this))
    , _content(new QWidget)
    , _families(new KitchenProductsFamilies(bloc, vault, _content))
    , _cardsLayout(new QVBoxLayout)
    , _empty(new QLabel(i18n("No orders found."), _content)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_scroll);
    // `_content` is made without a parent; the scroll area takes ownership of it here.
    _scroll->setWidget(_content);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);

    _empty->setTextFormat(Qt::PlainText);
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setContentsMargins(0, cardGap, 0, familiesGap);
    _cardsLayout->setContentsMargins(0, 0, 0, 0);
    _cardsLayout->setSpacing(2 * cardGap);

    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_families);
    column->addSpacing(familiesGap);
    column->addLayout(_cardsLayout);
    column->addWidget(_empty);
    column->addStretch();

    // Fills `_shown`, which model() dereferences without a check.
    showModel(model);
    updateOrdersTimer();
}

void KitchenBoardView::showModel(const KitchenStateModel &model) {
    // `_shown` is empty on the first call and so equals no model: the first one is drawn even if
    // it has no orders.
    if (_shown == model)
        return;
    if (!_shown || _shown->families != model.families || _shown->family != model.family)
        _families->showFamilies(model.families, model.family);
    showCards(model);
    _empty->setVisible(model.orders.isEmpty());
    _shown = model;
}

void KitchenBoardView::showCards(const KitchenStateModel &model) {
    // Cards that still show their order exactly are kept, so a refresh redraws
    // only what changed.
    QList<OrderCard *> old = _cards;
    QList<OrderCard *> cards;
    for (const OrderHeaderModel &order : model.orders) {
        // A matched card leaves `old`, so two equal orders cannot claim the same card. With cards
        // A, B, C and orders A, C changed, D, card A is kept, two cards are made, and the old B
        // and C are deleted below.
        const auto same = std::find_if(old.begin(), old.end(), [&](const OrderCard *card) {
            return card->shows(order, model.sellerTag, model.secondSellerTag);
        });
        if (same != old.end()) {
            cards.append(*same);
            old.erase(same);
        } else {
            cards.append(new OrderCard(_bloc, order, model.sellerTag, model.secondSellerTag,
                                       _timings.deliveryDelay, _content));
        }
    }
    for (OrderCard *card : std::as_const(old))
        delete card;
    // Each card has its gap above and below.
    for (OrderCard *card : std::as_const(cards))
        _cardsLayout->removeWidget(card);
    // With all cards taken out first, adding them again puts kept and new ones in the model's
    // order; otherwise a new card would land after the kept ones.
    for (OrderCard *card : std::as_const(cards))
        _cardsLayout->addWidget(card, 0, Qt::AlignHCenter);
    // Cards stand 40 pixels apart, 20 from each neighbour, so the two ends get 20; without cards
    // the margin goes too.
    const int margin = cards.isEmpty() ? 0 : cardGap;
    _cardsLayout->setContentsMargins(0, margin, 0, margin);
    _cards = cards;
}

void KitchenBoardView::setTimings(const KitchenBoardTimings &timings) {
    _timings = timings;
    updateOrdersTimer();
}

void KitchenBoardView::updateOrdersTimer() {
    // Null on the first call, which delete accepts. Later, deleting the old timer also drops its
    // connection, so the next refresh comes one full new period from now.
    delete _timer;
    _timer = new QTimer(this);
    _timer->setInterval(_timings.refreshPeriod);
    connect(_timer, &QTimer::timeout, this, &KitchenBoardView::refresh);
    _timer->start();
}

void KitchenBoardView::refresh() {
    // The family is read from the vault at each tick, so a newly stored choice applies from the
    // next refresh.
    _bloc.add(FetchOrdersTimerEvent(KitchenOrderRequest{_vault.getKitchenFamily(), false}));
}
