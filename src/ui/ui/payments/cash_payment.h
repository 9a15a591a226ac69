#pragma once

#include "ui/payments/payment_method_view.h"

// A payment in cash, with the change to hand back.
class CashPayment : public PaymentMethodView {
    Q_OBJECT
public:
    CashPayment(PaymentHolder &holder, UIBloc &ui, const QString &methodName,
                QWidget *parent = nullptr)
        : PaymentMethodView(holder, ui, PaymentMethod::Cash, methodName, {}, parent) {}
};
