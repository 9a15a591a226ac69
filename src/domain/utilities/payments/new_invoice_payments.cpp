/*
 * Lets the payment views work with a NewInvoiceBloc without knowing its events or state classes.
 * Calls from the views are turned into events or direct calls on the bloc, and its states come
 * back as signals. The current state and later changes go through the same translation, so both
 * report a given state alike.
 */
#include "domain/utilities/payments/new_invoice_payments.h"

#include "domain/blocs/new_invoice/new_invoice_bloc.h"

namespace {
using Signal = PaymentHolder::Signal;

// A null state fails each cast and ends as Other.
Signal signalOf(const NewInvoiceBloc::StatePtr &state) {
    const NewInvoiceStates *shown = state.get();
    if (dynamic_cast<const new_invoice::CheckingPayments *>(shown))
        return Signal::CheckingPayments;
    if (dynamic_cast<const new_invoice::CheckPayments *>(shown))
        return Signal::CheckPayments;
    if (dynamic_cast<const new_invoice::Paid *>(shown))
        return Signal::Paid;
    if (dynamic_cast<const new_invoice::DisableExit *>(shown))
        return Signal::DisableExit;
    if (dynamic_cast<const new_invoice::InvoicePayments *>(shown))
        return Signal::Payments;
    // The exact type is compared because a dynamic_cast would accept every state derived from
    // NewInvoiceStates. The null test must come first: typeid on a dereferenced null pointer
    // throws.
    if (shown && typeid(*shown) == typeid(NewInvoiceStates))
        return Signal::Plain;
    return Signal::Other;
}
} // namespace

const NewInvoiceStateModel &NewInvoicePayments::document() const {
    return _bloc.model();
}

Signal NewInvoicePayments::current() const {
    return signalOf(_bloc.state());
}

void NewInvoicePayments::pay(const CreateInvoiceRequest &request) {
    _bloc.add(new_invoice::CreateInvoiceEvent(request));
}

void NewInvoicePayments::showPayments() {
    _bloc.add(new_invoice::InvoicePaymentsEvent());
}

void NewInvoicePayments::print(const GenerateTemplateRequest &request) {
    _bloc.add(new_invoice::GenerateInvoiceEvent(request));
}

// Calls the bloc directly instead of posting an event, unlike the commands above.
void NewInvoicePayments::setChecking(bool checking) {
    if (checking)
        _bloc.markCheckingPayments();
    else
        _bloc.markPaymentsChecked();
}

void NewInvoicePayments::onChange(QObject *context, std::function<void(Signal)> react) {
    _bloc.listen(context, [react = std::move(react)](const NewInvoiceBloc::StatePtr &state) {
        react(signalOf(state));
    });
}
