/*
 * Links the payment form to the drafts in both directions: what was kept is put into the form
 * first, and then the form's signal feeds each method and amount back to the drafts.
 */
#include "ui/payments/payment_draft.h"

#include "domain/drafts/editor_drafts.h"
#include "ui/payments/create_payment_form.h"
#include "ui/shared/forms/form_text_field.h"

#include <QLineEdit>

namespace payment_draft {

namespace {
// Finds a method by trying the payment type of each one, so the names stay defined in one place;
// an unknown type gives nullopt and nothing is put back.
std::optional<PaymentMethod> methodOf(const QString &paymentType) {
    for (PaymentMethod method : {PaymentMethod::Cash, PaymentMethod::WireTransfer,
                                 PaymentMethod::Check, PaymentMethod::CreditCard}) {
        if (PaymentRequest::paymentType(method) == paymentType)
            return method;
    }
    return std::nullopt;
}

void putBack(CreatePaymentForm *form, const DraftPayment &kept) {
    const std::optional<PaymentMethod> method = methodOf(kept.method);
    // A card is chosen only once the company's cards are read.
    if (!method || (*method == PaymentMethod::CreditCard && form->cards().isEmpty()))
        return;
    form->choose(*method);
    // choose() may have refused, for instance with nothing due, so the view is checked before
    // typing; a read-only amount is left as the view set it.
    PaymentMethodView *view = form->methodView();
    if (view && view->method() == *method && !view->amountField()->edit()->isReadOnly())
        view->typeAmount(kept.amountText);
}
} // namespace

void follow(CreatePaymentForm *form, EditorDrafts *drafts) {
    if (!form || !drafts)
        return;
    if (const std::optional<DraftPayment> kept = drafts->payment())
        putBack(form, *kept);
    // Connected after putBack(), so putting the draft back does not write to the drafts. With
    // `drafts` as context, the connection ends when either object is destroyed.
    QObject::connect(form, &CreatePaymentForm::paymentFigures, drafts,
                     [drafts](PaymentMethod method, const PaymentFigures &figures) {
                         drafts->paymentTyped({.method = PaymentRequest::paymentType(method),
                                               .amountText = figures.amountText});
                     });
}

} // namespace payment_draft
