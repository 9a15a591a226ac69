#include "ui/credit_notes/new_credit_note_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/payments/payment_kind.h"
#include "domain/shared/app_context.h"
#include "domain/till/cash_drawer.h"
#include "ui/credit_notes/search_credit_note_invoice_view.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/draft_offer.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_draft.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/till/customer_display_observer.h"

#include <QBoxLayout>

using namespace new_credit_note;

NewCreditNotePage::NewCreditNotePage(const AppContext &context, SellersBloc &sellers,
                                     ClientsBloc &clients, HolderMaker<NewCreditNoteBloc> make,
                                     QWidget *parent)
    : DocumentEditorPage(
          context, sellers, clients, QStringLiteral(":/assets/icons/navigation/invoice.svg"),
          QStringLiteral("Create CreditNote"), InvoiceCreationGate::creditNote, parent)
    , _make(std::move(make)) {
    setObjectName(QStringLiteral("newCreditNotePage"));
}

void NewCreditNotePage::startEditor(QVBoxLayout *column) {
    _bloc.reset(_make().release());
    NewCreditNoteBloc *bloc = _bloc.get();
    order_editor::OrderEditorMainView::Options options;
    options.search = {
        .productRow = false,
        .focusProduct = false,
        .passIdentification = false,
        .clientInfo = {.birthdayMark = false},
        .clientButtonCompleteList = true,
        .orderSearch =
            [bloc](const QString &text) { bloc->add(SearchCreditNoteInvoiceEvent(text)); },
        .searchingOrders =
            [bloc] { return bloc->status() == order_editor::EditorStatus::SourceLoading; },
        .orderHint = QStringLiteral("Invoice"),
        .orderIcon = QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
        .orderButtonNeedsClient = false};
    options.lines.onlyFall = true;
    // The button opens the refund dialog: it says what it does.
    options.saveKey = PaymentKind::refund().key(PaymentKind::Word::Action);
    options.saveShortcut = keys::ShortcutId::Pay;
    _main = new order_editor::OrderEditorMainView(bloc, services(), std::move(options), content());
    // The till's cash drawer opens once for each payment in cash.
    bloc->whenPaid([&drawer = context().cashDrawer](const QString &type) { drawer.paid(type); });
    column->addWidget(_main, 1);
    bloc->listen(this, [this](const NewCreditNoteBloc::StatePtr &state) { listen(state); });
    // Nothing typed is lost to a crash or an outage: kept until the server has it.
    _drafts = order_editor::keepDrafts(this, *bloc, context().vault, QStringLiteral("creditNote"),
                                       QStringLiteral("restore_credit_note_draft"));
}

void NewCreditNotePage::listen(const NewCreditNoteBloc::StatePtr &state) {
    // An invoice being imported: the busy mark alone, header included. The
    // imported lines set their maximum quantities anew.
    using order_editor::EditorStatus;
    const bool importing = state->status == EditorStatus::Converting;
    setBusy(importing);
    if (importing)
        _main->lines()->startMaximums();
    const NewCreditNoteStateModel &model = state->model;
    switch (state->status) {
    case EditorStatus::ShowDocument:
        ShowDocument::open(this, services().ui, services().user, services().vault,
                           model.pdfFile.value_or(QByteArray()), creditNotesRoute,
                           model.fileName.value_or(QString()));
        break;
    case EditorStatus::ShowCreatePayment:
        openRefundDialog(static_cast<const ShowCreatePayment &>(*state));
        break;
    case EditorStatus::SourcesFound:
        SearchCreditNoteInvoiceView::open(
            this, _bloc.get(), static_cast<const ShowSearchCreditNoteInvoice &>(*state).result());
        break;
    default:
        order_editor::EditorPageAnswers::answer(this, _bloc.get(), services(), *state,
                                                QStringLiteral("creditnotes"),
                                                order_editor::OrderClientsTable::invoiceRules());
    }
}

void NewCreditNotePage::openRefundDialog(const ShowCreatePayment &) {
    CustomDialogDesktop *dialog = CreatePaymentView::open(this, services().ui, *_bloc);
    payment_draft::follow(dialog ? dialog->findChild<CreatePaymentForm *>() : nullptr, _drafts);
    CustomerDisplayObserver::followPayment(dialog, context().customerDisplay);
}
