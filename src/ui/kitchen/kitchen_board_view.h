#pragma once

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
class QVBoxLayout;

// The kitchen board, in either arrangement: a vertically scrolling, centred
// column with the family buttons, then one card per order, or "No orders found."
//
// The view owns the board's refresh timer: made with the view, stopped with it.
// At every tick it asks its KitchenBloc for the board again with the family
// stored in the vault. A refreshed board is shown in place: cards whose
// order did not change stay as they are, the scroll position stays, and nothing
// takes the keyboard focus; an equal board changes nothing at all.
class KitchenBoardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int familiesGap = 30;
    static constexpr int cardGap = 20;

    const KitchenStateModel &model() const { return *_shown; }
    void showModel(const KitchenStateModel &model);

    // Restarts the refresh with the new period; deliveries use the new delay.
    void setTimings(const KitchenBoardTimings &timings);

    QScrollArea *scrollArea() const { return _scroll; }
    KitchenProductsFamilies *families() const { return _families; }
    QList<OrderCard *> cards() const { return _cards; }
    QLabel *emptyText() const { return _empty; }
    QTimer *refreshTimer() const { return _timer; }

protected:
    KitchenBoardView(KitchenBloc &bloc, DatabaseService &vault, const KitchenStateModel &model,
                     const KitchenBoardTimings &timings, QWidget *parent);

private:
    // Cancels a running refresh and starts the period anew.
    void updateOrdersTimer();
    void refresh();
    void showCards(const KitchenStateModel &model);

    KitchenBloc &_bloc;
    DatabaseService &_vault;
    KitchenBoardTimings _timings;
    QTimer *_timer = nullptr;
    QScrollArea *_scroll;
    QWidget *_content;
    KitchenProductsFamilies *_families;
    QVBoxLayout *_cardsLayout;
    QLabel *_empty;
    QList<OrderCard *> _cards;
    std::optional<KitchenStateModel> _shown;
};
