#pragma once

#include "domain/order_editor/editor_status.h"
#include "domain/shared/app_context.h"
#include "domain/till/cash_drawer.h"
#include "platform/bloc/bloc.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/document_editor_page.h"
#include "ui/order_editor/draft_offer.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/payment_draft.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/navigation/holder_maker.h"
#include "ui/till/customer_display_observer.h"

#include <QBoxLayout>
#include <QString>

class EditorDrafts;

// The page of a billing editor (a new invoice, a new credit note) over its
// holder `Holder`, a NewBilledDocumentBloc. Once the user may make the document
// (the cash box and the document's number), it owns a fresh holder for the
// visit, hands it to every view and dialog below it, keeps its draft until the
// server has it, opens the till's cash drawer once for each payment in cash,
// and turns the holder's one-shot states into dialogs: the printed document
// (which returns to the kind's list), the payment dialog (followed by the
// draft and the customer display) and the source documents' pop-up. While the
// server makes the sources into the document it shows only a busy mark,
// header included.
template <typename Holder> class PaidDocumentPage : public order_editor::DocumentEditorPage {
public:
    using StatePtr = typename Holder::StatePtr;
    using SourcesFound = typename Holder::States::SourcesFound;

    // Null until the user may make the document.
    Holder *bloc() const { return _bloc.get(); }
    order_editor::OrderEditorMainView *mainView() const { return _main; }

protected:
    using Kind = typename Holder::DocumentKind;

    // `make` makes the holder once the user may make the document; the header
    // shows the kind's icon of the rail, `iconPath`, and the title `titleKey`.
    // The rest that differs between the kinds' pages is the kind's: the list a
    // printed document returns to, the name its drafts are kept under, and
    // the module of the client pop-up's grants.
    PaidDocumentPage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                     HolderMaker<Holder> make, const QString &iconPath, const QString &titleKey,
                     const InvoiceCreationGate::Numbering &numbering, QWidget *parent)
        : DocumentEditorPage(context, sellers, clients, iconPath, titleKey, numbering, parent)
        , _make(std::move(make)) {}

    // The kind's editor: its search bar and lines; the source search, its
    // ring and the Pay shortcut are the same for every kind.
    virtual order_editor::OrderEditorMainView::Options editorOptions(Holder *bloc) const = 0;
    // The payment dialog on this page's holder.
    virtual CustomDialogDesktop *openPaymentDialog() = 0;
    // The pop-up of the source documents a search found, without one hit.
    virtual void openSources(const SourcesFound &state) = 0;
    // A state the kind answers itself; false leaves it to the shared editor.
    virtual bool answers(const StatePtr &) { return false; }
    // The server starts making sources into the document.
    virtual void converting() {}

    void startEditor(QVBoxLayout *column) override {
        _bloc.reset(_make().release());
        Holder *bloc = _bloc.get();
        order_editor::OrderEditorMainView::Options options = editorOptions(bloc);
        options.search.orderSearch = [bloc](const QString &text) {
            bloc->add(billed::SearchSourceEvent<Kind>(text));
        };
        options.search.searchingOrders = [bloc] {
            return bloc->status() == order_editor::EditorStatus::SourceLoading;
        };
        options.saveShortcut = keys::ShortcutId::Pay;
        _main =
            new order_editor::OrderEditorMainView(bloc, services(), std::move(options), content());
        bloc->whenPaid(
            [&drawer = context().cashDrawer](const QString &type) { drawer.paid(type); });
        column->addWidget(_main, 1);
        bloc->listen(this, [this](const StatePtr &state) { listen(state); });
        // Nothing typed is lost to a crash or an outage: kept until the server has it.
        _drafts = order_editor::keepDrafts(this, *bloc, context(), Kind::draftKind,
                                           Kind::restoreDraftKey);
    }

private:
    void listen(const StatePtr &state) {
        using order_editor::EditorStatus;
        const bool busy = state->status == EditorStatus::Converting;
        setBusy(busy);
        if (busy)
            converting();
        if (answers(state))
            return;
        const typename Holder::Model &model = state->model;
        switch (state->status) {
        case EditorStatus::ShowDocument:
            ShowDocument::open(this, services().ui, services().user, services().vault,
                               model.pdfFile.value_or(QByteArray()), Kind::listRoute,
                               model.fileName.value_or(QString()));
            break;
        case EditorStatus::ShowCreatePayment: {
            CustomDialogDesktop *dialog = openPaymentDialog();
            payment_draft::follow(dialog ? dialog->findChild<CreatePaymentForm *>() : nullptr,
                                  _drafts);
            CustomerDisplayObserver::followPayment(dialog, context().customerDisplay);
            break;
        }
        case EditorStatus::SourcesFound:
            openSources(static_cast<const SourcesFound &>(*state));
            break;
        default:
            order_editor::EditorPageAnswers::answer(
                this, _bloc.get(), services(), *state, Kind::module,
                order_editor::OrderClientsTable::invoiceRules());
        }
    }

    HolderMaker<Holder> _make;
    BlocOwner<Holder> _bloc;
    order_editor::OrderEditorMainView *_main = nullptr;
    EditorDrafts *_drafts = nullptr;
};
