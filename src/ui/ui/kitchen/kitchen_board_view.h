#pragma once

#include "domain/kitchen/held_delivery.h"
#include "records/kitchen/kitchen_state_model.h"
#include "ui/kitchen/kitchen_board_timings.h"

#include <QList>
#include <QWidget>

#include <optional>

class DatabaseService;
class KitchenBloc;
class KitchenProductsFamilies;
class OrderCard;
class QLabel;
class QScrollArea;
class QTimer;
class QGridLayout;

// The kitchen board, in either arrangement: a vertically scrolling view with
// the family buttons, then one card per order, or "No orders found." The cards
// stand in as many columns as the board's width holds at their least width
// (OrderCard::minWidth), in reading order, left to right, then down; a narrower
// board has one column.
//
// The view owns the board's refresh timer: made with the view, stopped with it.
// At every tick it asks its KitchenBloc for the board again with the family
// stored in the vault. A refreshed board (after a tick or a delivery) is shown
// in place: cards whose order did not change stay as they are, the scroll
// position stays, and nothing takes the keyboard focus; an equal board changes
// nothing at all. When the card that had the focus is replaced, its new card
// takes it at the same button (or the last one left); when the order is done,
// the card that takes its place holds the focus itself, so that no key lands on
// another order's button.
class KitchenBoardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int familiesGap = 30;
    static constexpr int cardGap = 20;
    static constexpr int narrowSideGap = 4;

    // The arrangements are its subclasses, which take this constructor.
    KitchenBoardView(KitchenBloc &bloc, DatabaseService &vault, const KitchenStateModel &model,
                     const QList<HeldDelivery> &held, const KitchenBoardTimings &timings,
                     QWidget *parent = nullptr);

    const KitchenStateModel &model() const { return *_shown; }
    const QList<HeldDelivery> &held() const { return _held; }
    // The board, and the units marked served that it does not show served yet.
    void showModel(const KitchenStateModel &model, const QList<HeldDelivery> &held);
    // How many columns of cards the board shows now.
    int cardColumns() const { return _columns; }

    // Restarts the refresh with the new period.
    void setTimings(const KitchenBoardTimings &timings);

    QScrollArea *scrollArea() const { return _scroll; }
    KitchenProductsFamilies *families() const { return _families; }
    QList<OrderCard *> cards() const { return _cards; }
    QLabel *emptyText() const { return _empty; }
    QTimer *refreshTimer() const { return _timer; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Cancels a running refresh and starts the period anew.
    void updateOrdersTimer();
    void refresh();
    void showCards(const KitchenStateModel &model);
    // Lays the cards out in the columns the width holds.
    void placeCards();
    void placeGaps();
    int fittingColumns() const;
    // Gives the focus to the button of the order's new card, or to the card now
    // at `place` itself when the order is done.
    void refocus(qint64 orderId, int button, int place);

    KitchenBloc &_bloc;
    DatabaseService &_vault;
    KitchenBoardTimings _timings;
    QTimer *_timer = nullptr;
    QScrollArea *_scroll;
    QWidget *_content;
    KitchenProductsFamilies *_families;
    QGridLayout *_cardsLayout;
    int _columns = 0;
    QLabel *_empty;
    QList<OrderCard *> _cards;
    std::optional<KitchenStateModel> _shown;
    QList<HeldDelivery> _held;
};
