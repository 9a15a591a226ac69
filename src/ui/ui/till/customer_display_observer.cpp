/*
 * Passes the sale and its payment on to the customer display's feed. An observer sends the whole
 * document at the start, after each change in the editor and after a change of language, and
 * clears it when destroyed. Payments take a separate path without an observer object:
 * followPayment() ties the form's signals straight to the feed.
 */
#include "ui/till/customer_display_observer.h"

#include "domain/order_editor/order_editor.h"
#include "domain/till/customer_display_feed.h"
#include "platform/localization/localization.h"
#include "platform/text/format_currency.h"
#include "records/till/customer_display_model.h"
#include "ui/payments/create_payment_form.h"

#include <QWidget>

namespace {
void showFigures(CustomerDisplayFeed &feed, PaymentMethod method, const PaymentFigures &figures) {
    // Only cash gives change, as the dialog's own box shows.
    const std::optional<QString> change =
        method == PaymentMethod::Cash
            ? std::optional<QString>(FormatCurrency::format(figures.change))
            : std::nullopt;
    feed.showPayment(FormatCurrency::format(figures.received), change);
}
} // namespace

CustomerDisplayObserver::CustomerDisplayObserver(QWidget *view, OrderEditor &editor,
                                                 CustomerDisplayFeed &feed)
    : QObject(view)
    , _editor(editor)
    , _feed(&feed) {
    show();
    editor.onChange(this, [this](OrderEditor::Signal) { show(); });
    // The figures' captions are words of the language they were made in.
    connect(&Localization::instance(), &Localization::languageChanged, this,
            &CustomerDisplayObserver::show);
}

// The feed may be destroyed first, so it is held by a guarded pointer. The observer names itself
// here as it does in showDocument().
CustomerDisplayObserver::~CustomerDisplayObserver() {
    // The editor is left: nothing is being sold any more.
    if (_feed)
        _feed->clear(this);
}

void CustomerDisplayObserver::show() {
    if (_feed)
        _feed->showDocument(this, CustomerDisplayModel::of(_editor.orderLines().toList(),
                                                           _editor.orderClient().discount));
}

void CustomerDisplayObserver::followPayment(QWidget *dialog, CustomerDisplayFeed &feed) {
    CreatePaymentForm *form = dialog ? dialog->findChild<CreatePaymentForm *>() : nullptr;
    if (!form)
        return;
    // The signal below tells only of later changes, so the figures already in the form are sent
    // once now.
    if (PaymentMethodView *view = form->methodView())
        showFigures(feed, form->selectedMethod(), view->figures());
    // The feed is the context object: when it goes, the connections go too, and the captured
    // reference is not used again.
    QObject::connect(form, &CreatePaymentForm::paymentFigures, &feed,
                     [&feed](PaymentMethod method, const PaymentFigures &figures) {
                         showFigures(feed, method, figures);
                     });
    // The payment ends when the form is destroyed, whichever way the dialog was closed.
    QObject::connect(form, &QObject::destroyed, &feed, [&feed] { feed.endPayment(); });
}
