#pragma once

#include "ui/payments/payment_method_view.h"

// A wire transfer, with its number, a comment and the voucher's picture.
class WireTransferPayment : public PaymentMethodView {
    Q_OBJECT
public:
    WireTransferPayment(PaymentHolder &holder, const QString &methodName, QWidget *parent = nullptr)
        : PaymentMethodView(holder, PaymentMethod::WireTransfer, methodName, {}, parent) {}
};
