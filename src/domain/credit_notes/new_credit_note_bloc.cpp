/*
 * Builds a credit note from a completed invoice and takes it through its refunds to the printed
 * document. An invoice search either posts the import event directly or shows its results for a
 * choice; the import then replaces the model with the prepared credit note. save() checks that
 * model and posts the event that opens the refund dialog. Most handlers only hand a repository
 * call and an error text to the shared steps of PaidDocumentBloc, while the overrides decide which
 * fields survive a local change.
 */
#include "domain/credit_notes/new_credit_note_bloc.h"

#include "domain/order_editor/order_lines.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/invoices/payment_model.h"
#include "records/shared/identifier_requests.h"

using namespace new_credit_note;

namespace {
// A free function, since the base class needs these values before this object's own members exist.
// Designated initialisers must stay in the order in which Options declares its fields.
NewCreditNoteBloc::Options options() {
    return {.clientSearchCompleteList = false,
            .productSearchInStock = false,
            .productSearchForInvoice = false,
            .oneHitTakesScale = false,
            .capsStock = false,
            .keepsPricesList = true,
            .billedLines = true,
            .plainAfterClientChoice = true,
            .redirectStays = false,
            .createsClients = false,
            .saveErrorKey = {},
            .savedWithoutDocumentKey = {}};
}
} // namespace

NewCreditNoteBloc::NewCreditNoteBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                                     std::shared_ptr<CreditNotesRepositoryInterfaces> creditNotes,
                                     std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                                     OrderEditorRepositories repositories)
    : PaidDocumentBloc(options(), NewCreditNoteStateModel{}, ui, vault, user,
                       std::move(repositories))
    , _creditNotes(std::move(creditNotes))
    , _invoices(std::move(invoices)) {
    // Each handler is picked by the event type of its parameter, so a new event needs both a
    // method and a line here.
    on(&NewCreditNoteBloc::_searchCreditNoteInvoiceEvent);
    on(&NewCreditNoteBloc::_addCreditNoteInvoiceEvent);
    on(&NewCreditNoteBloc::_createCreditNoteEvent);
    on(&NewCreditNoteBloc::_showCreatePaymentEvent);
    on(&NewCreditNoteBloc::_creditNotesPayment);
    on(&NewCreditNoteBloc::_generateInvoiceEvent);
    on(&NewCreditNoteBloc::_searchCreditNoteInvoicePopupEvent);
}

NewCreditNoteBloc::SellerSlots
NewCreditNoteBloc::slotsOf(const NewCreditNoteStateModel &model) const {
    return slotsOfList(model.sellers);
}

void NewCreditNoteBloc::setSlots(NewCreditNoteStateModel &model, const SellerSlots &sellers) const {
    model.sellers = listOfSlots(sellers);
}

// Starts from a fresh model and copies only the named fields. Client, products and sellers are
// left at their defaults for the caller to fill, and a new model field that must survive a local
// change needs a line here.
NewCreditNoteStateModel NewCreditNoteBloc::sameOrder(const NewCreditNoteStateModel &current) const {
    NewCreditNoteStateModel next;
    next.id = current.id;
    next.state = current.state;
    next.comment = current.comment;
    next.invoiceNumber = current.invoiceNumber;
    next.invoiceDate = current.invoiceDate;
    next.pricesList = current.pricesList;
    return next;
}

// Drops two of the fields that sameOrder() copies; the id, state, comment and price list stay.
void NewCreditNoteBloc::clientChanged(NewCreditNoteStateModel &next) const {
    next.invoiceNumber.clear();
    next.invoiceDate.reset();
}

bool NewCreditNoteBloc::save() {
    // While a search holds the save, the checks below are skipped and the caller gets true.
    if (holdSaveForSearch())
        return true;
    // An id of 0 stands for no client. This check comes first, so an empty credit note reports
    // only the missing client.
    if (model().client.id == 0) {
        ui().add(ErrorEvent(i18n("No Client selected")));
        return false;
    }
    if (model().products.isEmpty()) {
        ui().add(ErrorEvent(i18n("Please select products")));
        return false;
    }
    // The dialog is not opened here: the posted event reaches _showCreatePaymentEvent(), which
    // calls showPayment().
    return openPayment([this] { add(ShowCreatePaymentEvent()); });
}

QCoro::Task<std::optional<InvoiceStateModel>> NewCreditNoteBloc::searchInvoices(QString query) {
    // Only page 1 is requested, so both search handlers see no more than the first page of
    // matches.
    const PaginationMetadataModel search =
        PaginationMetadataModel::initial().copyWith({.currentPage = 1, .query = query});
    return searchSources<InvoiceStateModel>(
        [invoices = _invoices, search] { return invoices->completedInvoices(search); });
}

QCoro::Task<>
NewCreditNoteBloc::_searchCreditNoteInvoiceEvent(const SearchCreditNoteInvoiceEvent &event) {
    const std::optional<InvoiceStateModel> found = co_await searchInvoices(event.query);
    if (!found)
        co_return;
    // Exactly one hit is imported without asking. With 0 or 2 hits the dialog opens instead, so an
    // empty result is shown there too.
    if (found->invoices.size() == 1) {
        add(AddCreditNoteInvoiceEvent(found->invoices.first().invoice.id));
    } else {
        // Stored before the state is emitted, so a listener that calls foundInvoices() on that
        // state reads the same answer.
        _foundInvoices = *found;
        emitState(ShowSearchCreditNoteInvoice(model(), *found));
    }
}

// Unlike the search bar's handler, this one never imports: even a single hit is only listed for
// the user to pick.
QCoro::Task<> NewCreditNoteBloc::_searchCreditNoteInvoicePopupEvent(
    const SearchCreditNoteInvoicePopupEvent &event) {
    const std::optional<InvoiceStateModel> found = co_await searchInvoices(event.query);
    if (!found)
        co_return;
    _foundInvoices = *found;
    emitState(ShowSearchCreditNoteInvoicePopup(model(), *found));
}

QCoro::Task<>
NewCreditNoteBloc::_addCreditNoteInvoiceEvent(const AddCreditNoteInvoiceEvent &event) {
    // This method is not a coroutine and returns as soon as it has the task, so the lambda
    // captures the request and repository by value rather than referring to locals or the event.
    const GenerateFromInvoiceRequest request{event.invoiceId};
    return convert(
        [creditNotes = _creditNotes, request] { return creditNotes->generateFromInvoice(request); },
        [](NewCreditNoteStateModel &creditNote, const QList<ProductModel> &) {
            // A credit note returns what the invoice billed: each
            // line keeps its unit price and discount, today's
            // ranges do not price it again, and its total and the
            // discount it is sent with follow what is shown.
            for (OrderProductModel &line : creditNote.products)
                line = OrderLines::billed(line, line.quantity);
        });
}

QCoro::Task<> NewCreditNoteBloc::_showCreatePaymentEvent(const ShowCreatePaymentEvent &) {
    return showPayment();
}

QCoro::Task<> NewCreditNoteBloc::_creditNotesPayment(const CreditNotePaymentsEvent &) {
    return showPayments();
}

QCoro::Task<> NewCreditNoteBloc::_createCreditNoteEvent(const CreateCreditNoteEvent &event) {
    // Copied for the same reason as in the invoice import: the call may run after this method has
    // returned.
    const CreateCreditNoteRequest request = event.request;
    return recordPayment(
        [creditNotes = _creditNotes, request] { return creditNotes->create(request); },
        QStringLiteral("Error creating credit note"));
}

QCoro::Task<> NewCreditNoteBloc::_generateInvoiceEvent(const GenerateCreditNoteEvent &event) {
    return print(event.request, QStringLiteral("Error Generating Credit Note"));
}
