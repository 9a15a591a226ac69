/*
 * Wraps the payment form in a record dialog and opens it over a page. The open() overloads differ
 * in where the holder comes from: the caller keeps its own, or one is made here and handed to the
 * view; both ways end in the same frame(). The holder's DisableExit signal then shuts the close
 * button and Escape for the rest of the dialog's life.
 */
#include "ui/payments/create_payment_view.h"

#include "domain/payments/new_credit_note_payments.h"
#include "domain/payments/new_invoice_payments.h"
#include "ui/payments/create_payment_form.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

CreatePaymentView::CreatePaymentView(PaymentHolder &holder, UIBloc &ui, QWidget *parent)
    : RecordDialog(holder.kind().key(PaymentKind::Word::Title), new CreatePaymentForm(holder, ui),
                   parent)
    , _form(static_cast<CreatePaymentForm *>(body())) {
    // The cast above relies on body() returning the very form that was handed to the base class.
    setObjectName(QStringLiteral("createPaymentView"));
    // Pinned under the scrolling form, as a side form's buttons: "Pay" never
    // scrolls out of sight.
    if (auto *column = qobject_cast<QBoxLayout *>(layout()))
        column->addWidget(_form->actionBar());
    holder.onChange(this, [this](PaymentHolder::Signal signal) {
        if (signal != PaymentHolder::Signal::DisableExit)
            return;
        // Nothing here sets this back to true, so one signal is enough for good.
        _closeAllowed = false;
        cancelButton()->hide();
    });
}

CustomDialogDesktop *CreatePaymentView::open(QWidget *page, UIBloc &ui, PaymentHolder &holder) {
    return frame(new CreatePaymentView(holder, ui), page);
}

CustomDialogDesktop *CreatePaymentView::open(QWidget *page, UIBloc &ui, NewInvoiceBloc &bloc,
                                             const CurrentUserData &user) {
    return frame(std::make_unique<NewInvoicePayments>(bloc, user), ui, page);
}

CustomDialogDesktop *CreatePaymentView::open(QWidget *page, UIBloc &ui, NewCreditNoteBloc &bloc) {
    return frame(std::make_unique<NewCreditNotePayments>(bloc), ui, page);
}

CustomDialogDesktop *CreatePaymentView::frame(std::unique_ptr<PaymentHolder> holder, UIBloc &ui,
                                              QWidget *page) {
    // The view keeps a reference to the holder, so the holder must exist first; moving the pointer
    // afterwards changes its owner, not its address.
    auto *view = new CreatePaymentView(*holder, ui);
    view->_ownHolder = std::move(holder);
    return frame(view, page);
}

CustomDialogDesktop *CreatePaymentView::frame(CreatePaymentView *view, QWidget *page) {
    auto *dialog = new CustomDialogDesktop(view, page);
    // As a filter on the dialog, the view sees Escape before the dialog can act on it.
    dialog->installEventFilter(view);
    dialog->open();
    return dialog;
}

bool CreatePaymentView::eventFilter(QObject *watched, QEvent *event) {
    if (!_closeAllowed && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        return true; // the document exists: finishing is the only way out
    return RecordDialog::eventFilter(watched, event);
}
