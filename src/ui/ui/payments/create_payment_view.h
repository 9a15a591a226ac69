#pragma once

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "domain/payments/payment_holder.h"
#include "ui/shared/lists/record_dialog.h"

#include <memory>

class CreatePaymentForm;
class CurrentUserData;
class NewInvoiceBloc;
class UIBloc;

// The payment dialog of the new-invoice page, and the refund dialog of the
// new-credit-note page: "Payment" (or "Refund") with its close button over the
// payment form, and the form's buttons pinned at the bottom.
// Once the first payment has created the document the close button goes for
// good (Escape too): the dialog is then left only by finishing, through the
// buttons that lead to the document's list.
class CreatePaymentView : public RecordDialog {
    Q_OBJECT
public:
    // Errors go to the error bar of `ui`.
    CreatePaymentView(PaymentHolder &holder, UIBloc &ui, QWidget *parent = nullptr);

    // Opens the dialog in the side panel over `page`; a click beside it does
    // not close it.
    static CustomDialogDesktop *open(QWidget *page, UIBloc &ui, PaymentHolder &holder);
    // The same on the state holder of a new-invoice page; each payment names
    // the invoice number of `user`.
    static CustomDialogDesktop *open(QWidget *page, UIBloc &ui, NewInvoiceBloc &bloc,
                                     const CurrentUserData &user);
    // The refund dialog of a new-credit-note page, on its state holder.
    static CustomDialogDesktop *open(QWidget *page, UIBloc &ui, NewCreditNoteBloc &bloc);

    bool closeAllowed() const { return _closeAllowed; }
    CreatePaymentForm *form() const { return _form; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static CustomDialogDesktop *frame(CreatePaymentView *view, QWidget *page);
    static CustomDialogDesktop *frame(std::unique_ptr<PaymentHolder> holder, UIBloc &ui,
                                      QWidget *page);

    std::unique_ptr<PaymentHolder> _ownHolder; // the holder made for this dialog, if any
    CreatePaymentForm *_form;
    bool _closeAllowed = true;
};
