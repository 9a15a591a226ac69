#pragma once

#include "ui/payments/payment_method_view.h"

// A wire transfer, with its number, a comment and the voucher's picture.
class WireTransferPayment : public PaymentMethodView {
    Q_OBJECT
public:
    WireTransferPayment(PaymentHolder &holder, UIBloc &ui, const QString &methodName,
                        QWidget *parent = nullptr)
        : PaymentMethodView(holder, ui, PaymentMethod::WireTransfer, methodName, {}, parent) {}
};
