#pragma once

#include "records/payments/payment_request.h"

#include <QList>
#include <QWidget>

class QPushButton;

// The four method tiles of the payment form, in the order Cash, Wire Transfer,
// Check, Credit Card: a caption above a rounded button with the method's
// picture, filled in the primary colour for the selected method.
class PaymentMethodTiles : public QWidget {
    Q_OBJECT
public:
    explicit PaymentMethodTiles(QWidget *parent = nullptr);

    // The translated name a method is handed on with ("credit_card" for cards).
    static QString methodName(PaymentMethod method);

    void setSelected(PaymentMethod method);
    // The buttons work only while something is due.
    void setActive(bool active);
    QPushButton *button(PaymentMethod method) const;

    // Below this width the tiles stand in two rows of two, so no caption is cut.
    static constexpr int twoRowsBelow = 420;

Q_SIGNALS:
    void pressed(PaymentMethod method);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();
    void arrange(int columns);

    class QGridLayout *_grid;
    QList<class QLabel *> _captions;
    QList<QPushButton *> _buttons; // by method number - 1
    int _columns = 0;
    PaymentMethod _selected = PaymentMethod::None;
};
