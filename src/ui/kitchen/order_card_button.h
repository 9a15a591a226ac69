#pragma once

#include "records/kitchen/update_kitchen_order_request.h"

#include <QPushButton>

#include <chrono>

class KitchenBloc;

// The delivery button of one unit row: a blue box with the fast-food icon. A
// press turns it green at once and, after the delivery delay, reports one unit of
// its line delivered to its KitchenBloc. The button then stays green
// and disabled: the delivery reloads the board, which brings fresh buttons, so a
// second press can never record a second unit (or look like an undo). When the
// board still shows the unit after the delivery (the server did not record it,
// or the reload did not change the board), the board gives the button back.
class OrderCardButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int side = 35;

    OrderCardButton(KitchenBloc &bloc, UpdateKitchenOrderRequest line,
                    std::chrono::milliseconds delay, QWidget *parent = nullptr);

    // Pressed already: green, and deaf to further presses.
    bool isDelivering() const { return _delivering; }
    const UpdateKitchenOrderRequest &line() const { return _line; }
    // Blue and enabled again: the unit may be delivered again.
    void giveBack();

private:
    void deliver();
    void paintState();

    KitchenBloc &_bloc;
    UpdateKitchenOrderRequest _line;
    std::chrono::milliseconds _delay;
    bool _delivering = false;
};
