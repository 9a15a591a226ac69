#pragma once

#include "domain/utilities/payments/invoice_payment_holder.h"

class NewInvoiceBloc;

// The payment dialog's view of a new-invoice page's state holder: its document
// and its payment states, and the events the payment views post to it.
class NewInvoicePayments : public InvoicePaymentHolder {
public:
    explicit NewInvoicePayments(NewInvoiceBloc &bloc)
        : _bloc(bloc) {}

    const NewInvoiceStateModel &document() const override;
    Signal current() const override;
    void pay(const CreateInvoiceRequest &request) override;
    void showPayments() override;
    void print(const GenerateTemplateRequest &request) override;
    void setChecking(bool checking) override;
    void onChange(QObject *context, std::function<void(Signal)> react) override;

private:
    NewInvoiceBloc &_bloc;
};
