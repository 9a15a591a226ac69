#pragma once

#include "ui/payments/payment_method_view.h"

// A payment by one of the company's configured cards, with the authorization
// number and a comment.
class CreditCardPayment : public PaymentMethodView {
    Q_OBJECT
public:
    CreditCardPayment(PaymentHolder &holder, UIBloc &ui, const QString &methodName,
                      const QList<ParameterModel> &cards, QWidget *parent = nullptr)
        : PaymentMethodView(holder, ui, PaymentMethod::CreditCard, methodName, cards, parent) {}
};
