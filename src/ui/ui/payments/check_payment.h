#pragma once

#include "ui/payments/payment_method_view.h"

// A check, with its number, a comment and a picture of the check.
class CheckPayment : public PaymentMethodView {
    Q_OBJECT
public:
    CheckPayment(PaymentHolder &holder, UIBloc &ui, const QString &methodName,
                 QWidget *parent = nullptr)
        : PaymentMethodView(holder, ui, PaymentMethod::Check, methodName, {}, parent) {}
};
