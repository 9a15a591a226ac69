#pragma once

#include "records/kitchen/update_kitchen_order_request.h"

#include <QPushButton>

class KitchenBloc;

// The delivery button of one line of a card: a blue box with the fast-food
// icon. Each press marks one more unit of its line served (held for a while,
// when it can be undone; see KitchenBloc); it is off while the line has no unit
// left to serve.
class OrderCardButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int side = 35;

    OrderCardButton(KitchenBloc &bloc, UpdateKitchenOrderRequest line, const QString &product,
                    QWidget *parent = nullptr);

    const UpdateKitchenOrderRequest &line() const { return _line; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void paintState();

    UpdateKitchenOrderRequest _line;
};
