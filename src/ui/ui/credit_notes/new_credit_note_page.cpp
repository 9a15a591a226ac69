/*
 * Adapts the shared paid-document page to credit notes, which start from an invoice rather than
 * from picked products. Invoices found are offered in a dialog working on this page's bloc;
 * converting one restarts the line maximums, and saving leads to the refund dialog on the same
 * bloc.
 */
#include "ui/credit_notes/new_credit_note_page.h"

#include "domain/payments/payment_kind.h"
#include "ui/credit_notes/credit_note_invoices_table.h"
#include "ui/payments/create_payment_view.h"

using namespace new_credit_note;

NewCreditNotePage::NewCreditNotePage(const AppContext &context, SellersBloc &sellers,
                                     ClientsBloc &clients, HolderMaker<NewCreditNoteBloc> make,
                                     QWidget *parent)
    : PaidDocumentPage(context, sellers, clients, std::move(make),
                       QStringLiteral(":/assets/icons/navigation/invoice.svg"),
                       QStringLiteral("Create CreditNote"), InvoiceCreationGate::creditNote,
                       parent) {
    setObjectName(QStringLiteral("newCreditNotePage"));
}

order_editor::OrderEditorMainView::Options
NewCreditNotePage::editorOptions(NewCreditNoteBloc *) const {
    order_editor::OrderEditorMainView::Options options;
    // There is no product row, and the order button is reworded to "Invoice" and works before a
    // client is chosen, so an invoice can be the starting point.
    options.search = {.productRow = false,
                      .focusProduct = false,
                      .passIdentification = false,
                      .clientInfo = {.birthdayMark = false},
                      .clientButtonCompleteList = true,
                      .orderHint = QStringLiteral("Invoice"),
                      .orderIcon = QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
                      .orderButtonNeedsClient = false};
    options.lines.onlyFall = true;
    // The button opens the refund dialog: it says what it does.
    options.saveKey = PaymentKind::refund().key(PaymentKind::Word::Action);
    return options;
}

// The dialog gets this page's bloc by reference, so the bloc must exist by now and outlive the
// dialog's use of it.
CustomDialogDesktop *NewCreditNotePage::openPaymentDialog() {
    return CreatePaymentView::open(this, services().ui, *bloc());
}

// Opens with the invoices carried by the state; passing the page's own bloc makes the choice land
// in the credit note being edited here.
void NewCreditNotePage::openSources(const SourcesFound &state) {
    SearchCreditNoteInvoiceView::open(this, bloc(), state.result());
}

void NewCreditNotePage::converting() {
    // The imported lines set their maximum quantities anew.
    mainView()->lines()->startMaximums();
}
