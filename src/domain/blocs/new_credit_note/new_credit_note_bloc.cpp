/*
 * Takes a credit note from the search for a completed invoice to its refund and printed document.
 * A search with one hit posts the import of that invoice; the import replaces the whole model and
 * keeps the lines at their billed prices. save() only checks the document and posts the event that
 * opens the payment dialog; the refund itself runs in _createCreditNoteEvent, which puts the
 * returned identifier in the model. Searches and imports each draw tickets, so an overtaken answer
 * is dropped, and isClosed() is tested after a server wait before any state is emitted.
 */
#include "domain/blocs/new_credit_note/new_credit_note_bloc.h"

#include "data/repositories/credit_notes/credit_notes_repository.h"
#include "data/repositories/invoices/invoices_repository.h"
#include "data/services/database/database_service.h"
#include "domain/blocs/order_editor/order_document.h"
#include "domain/blocs/order_editor/order_lines.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "domain/models/invoices/payment_model.h"
#include "domain/models/requests/identifier_requests.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"

#include <algorithm>

using namespace new_credit_note;

namespace {
// What sets this editor apart from others on the same base. Unlike the invoice editor it turns
// billedLines on and leaves the stock, scale and for-invoice switches off. Designated initialisers
// must follow the order in which the fields are declared.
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
            .saveErrorKey = {},
            .savedWithoutDocumentKey = {}};
}

UIBloc *uiChannel() {
    return locator.get<UIBloc>();
}

// The products of the lines that a price-range row names: the vault's copies
// of the document's products.
QList<ProductModel> rangedProducts(const NewCreditNoteStateModel &creditNote) {
    // pricesList is dereferenced unchecked, so callers must make sure that it is set; the import
    // tests it first.
    QList<ProductModel> products;
    for (const OrderProductModel &line : creditNote.products) {
        // With lines for products 5, 7 and 9 and two rows for product 7, only 7 is kept, and once:
        // any_of stops at the first match. Two lines of product 7 would add it twice.
        const bool ranged =
            std::any_of(creditNote.pricesList->begin(), creditNote.pricesList->end(),
                        [&line](const ProductPricesListModel &row) {
                            return row.productId == line.product.id;
                        });
        if (ranged)
            products.append(line.product);
    }
    return products;
}
} // namespace

NewCreditNoteBloc::NewCreditNoteBloc()
    : OrderEditorBloc(options(), NewCreditNoteStateModel{}) {
    on(&NewCreditNoteBloc::_searchCreditNoteInvoiceEvent);
    on(&NewCreditNoteBloc::_addCreditNoteInvoiceEvent);
    on(&NewCreditNoteBloc::_createCreditNoteEvent);
    on(&NewCreditNoteBloc::_showCreatePaymentEvent);
    on(&NewCreditNoteBloc::_creditNotesPayment);
    on(&NewCreditNoteBloc::_generateInvoiceEvent);
    on(&NewCreditNoteBloc::_searchCreditNoteInvoicePopupEvent);
}

// The base works with slots while the model keeps a list; this and setSlots are the two directions
// of one conversion and must change together.
NewCreditNoteBloc::SellerSlots
NewCreditNoteBloc::slotsOf(const NewCreditNoteStateModel &model) const {
    return slotsOfList(model.sellers);
}

void NewCreditNoteBloc::setSlots(NewCreditNoteStateModel &model, const SellerSlots &sellers) const {
    model.sellers = listOfSlots(sellers);
}

// Starts from an empty model, so whatever is not copied here falls back to its default, such as
// the client, the products, invoiceHeaderId and the printed file. A new model field that should
// survive has to be added to this list.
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

// Drops two of the fields that sameOrder carries over, so the reference to an invoice does not
// stay when the client changes.
void NewCreditNoteBloc::clientChanged(NewCreditNoteStateModel &next) const {
    next.invoiceNumber.clear();
    next.invoiceDate.reset();
}

// True means only that the dialog was asked for; nothing has been stored yet. The client is
// checked before the lines, so an empty document reports the missing client first.
bool NewCreditNoteBloc::save() {
    if (model().client.id == 0) {
        uiChannel()->add(ErrorEvent(QStringLiteral("No Client selected")));
        return false;
    }
    if (model().products.isEmpty()) {
        uiChannel()->add(ErrorEvent(QStringLiteral("Please select products")));
        return false;
    }
    // A second press before the dialog opened would open a second dialog.
    if (!canSave())
        return false;
    // Set before the event is posted and cleared by _showCreatePaymentEvent when it runs.
    _opening = true;
    add(ShowCreatePaymentEvent());
    return true;
}

void NewCreditNoteBloc::markCheckingPayments() {
    emitState(CheckingPayments(model()));
}

void NewCreditNoteBloc::markPaymentsChecked() {
    emitState(NewCreditNoteStates(model()));
}

// Returns nothing in three cases: the search failed, a later one overtook it, or the holder was
// closed. Callers can then simply stop, since any state that is needed has been emitted here.
QCoro::Task<std::optional<InvoiceStateModel>> NewCreditNoteBloc::searchInvoices(QString query) {
    const PaginationMetadataModel search =
        PaginationMetadataModel::initial().copyWith({.currentPage = 1, .query = query});
    const quint64 ticket = _invoiceSearches.start();
    emitState(CreditNoteInvoiceLoading(model()));
    std::optional<InvoiceStateModel> found;
    try {
        found = co_await InvoicesRepository().completedInvoices(search);
    } catch (const std::exception &) {
    }
    // If "12" is searched and then "123", a late answer or failure for "12" ends here and leaves
    // the loading state to the newer search.
    if (isClosed() || !_invoiceSearches.isLatest(ticket))
        co_return std::nullopt;
    if (!found)
        emitState(NewCreditNoteStates(model()));
    co_return found;
}

QCoro::Task<>
NewCreditNoteBloc::_searchCreditNoteInvoiceEvent(const SearchCreditNoteInvoiceEvent &event) {
    const std::optional<InvoiceStateModel> found = co_await searchInvoices(event.query);
    if (!found)
        co_return;
    // One hit is imported without asking. No hits and several hits both open the list, which may
    // therefore be empty.
    if (found->invoices.size() == 1) {
        add(AddCreditNoteInvoiceEvent(found->invoices.first().invoice.id));
    } else {
        // Stored before the state goes out, so a view reacting to the state finds the same result
        // here.
        _foundInvoices = *found;
        emitState(ShowSearchCreditNoteInvoice(model(), *found));
    }
}

QCoro::Task<> NewCreditNoteBloc::_searchCreditNoteInvoicePopupEvent(
    const SearchCreditNoteInvoicePopupEvent &event) {
    // Unlike the plain search, a single hit is listed too and not imported on its own.
    const std::optional<InvoiceStateModel> found = co_await searchInvoices(event.query);
    if (!found)
        co_return;
    _foundInvoices = *found;
    emitState(ShowSearchCreditNoteInvoicePopup(model(), *found));
}

QCoro::Task<>
NewCreditNoteBloc::_addCreditNoteInvoiceEvent(const AddCreditNoteInvoiceEvent &event) {
    const GenerateFromInvoiceRequest request{event.invoiceId};
    // Choosing a second invoice while the first is being prepared makes the first ticket stale, so
    // only the last choice can replace the document.
    const quint64 ticket = _imports.start();
    emitState(CreditNoteConvertingInvoice(model()));
    std::optional<NewCreditNoteStateModel> prepared;
    try {
        prepared = co_await CreditNotesRepository().generateFromInvoice(request);
    } catch (const std::exception &) {
    }
    if (isClosed() || !_imports.isLatest(ticket))
        co_return;
    // A failed import leaves the present document as it is.
    if (!prepared) {
        emitState(NewCreditNoteStates(model()));
        co_return;
    }
    // Awaited before the new copies are stored, so the deletion cannot take them away. A failure
    // here does not stop the import.
    try {
        co_await DatabaseService().deleteProductsInPricesList();
    } catch (const std::exception &) {
    }
    // The deletion was a second wait, during which another import may have started or the holder
    // closed, so the test is repeated.
    if (isClosed() || !_imports.isLatest(ticket))
        co_return;
    // Testing pricesList here meets the precondition of rangedProducts.
    if (!prepared->products.isEmpty() && prepared->pricesList)
        DatabaseService().setProductsInPricesList(rangedProducts(*prepared));
    // A credit note returns what the invoice billed: each line keeps its unit
    // price and discount, today's ranges do not price it again, and its total
    // and the discount it is sent with follow what is shown.
    for (OrderProductModel &line : prepared->products)
        line = OrderLines::billed(line, line.quantity);
    emitState(NewCreditNoteStates(*prepared));
}

QCoro::Task<> NewCreditNoteBloc::_showCreatePaymentEvent(const ShowCreatePaymentEvent &) {
    // Cleared first, so _opening no longer blocks a press once the dialog state is out.
    _opening = false;
    const NewCreditNoteStateModel current = model();
    emitState(ShowCreatePayment(current));
    emitState(NewCreditNoteStates(current));
    co_return;
}

QCoro::Task<> NewCreditNoteBloc::_creditNotesPayment(const CreditNotePaymentsEvent &) {
    // One copy serves both states: the one-shot state asks for the history, and the plain one
    // makes a later request a change again.
    const NewCreditNoteStateModel current = model();
    emitState(CreditNotePayments(current));
    emitState(NewCreditNoteStates(current));
    co_return;
}

QCoro::Task<> NewCreditNoteBloc::_createCreditNoteEvent(const CreateCreditNoteEvent &event) {
    // Two refunds under way at once could both create a credit note.
    if (_creating)
        co_return;
    // Set before the first co_await, so a second event arriving during the wait is turned away
    // above.
    _creating = true;
    const CreateCreditNoteRequest request = event.request;
    const NewCreditNoteStateModel before = model();
    emitState(CheckingPayments(before));
    std::optional<PaymentModel> payment;
    try {
        payment = co_await CreditNotesRepository().create(request);
    } catch (const std::exception &) {
    }
    if (isClosed())
        co_return;
    // Reset before the outcome is looked at, so a failed refund can be tried again.
    _creating = false;
    if (!payment) {
        uiChannel()->add(ErrorEvent(i18n("Error creating credit note")));
        // Failure returns to the model from before the request; success below builds on the model
        // as it is now.
        emitStateAlways(NewCreditNoteStates(before));
        co_return;
    }
    // The identifier is in the model before any view reacts to the refund.
    NewCreditNoteStateModel paid = model();
    // If the payment comes back with header 41, all four states below carry 41.
    paid.invoiceHeaderId = payment->invoiceHeaderId;
    // The order matters to views that follow the states: payments to check, paid, exit disabled,
    // and last the plain state in which the editor rests.
    emitState(CheckPayments(paid));
    emitState(Paid(paid));
    emitState(DisableExit(paid));
    emitState(NewCreditNoteStates(paid));
}

QCoro::Task<> NewCreditNoteBloc::_generateInvoiceEvent(const GenerateCreditNoteEvent &event) {
    const GenerateTemplateRequest request = event.request;
    const NewCreditNoteStateModel before = model();
    uiChannel()->add(LoadingEvent());
    std::optional<OrderDocument> document;
    try {
        document = co_await OrderDocument::fetch(request);
    } catch (const std::exception &) {
    }
    if (isClosed())
        co_return;
    if (!document) {
        // Only the failure path hides the overlay, as no document view will open to do it.
        uiChannel()->add(HideLoadingEvent());
        uiChannel()->add(ErrorEvent(i18n("Error Generating Credit Note")));
        emitStateAlways(NewCreditNoteStates(before));
        co_return;
    }
    // The overlay stays open beneath the document view, which closes it.
    NewCreditNoteStateModel printed = model();
    // The file and its name stay in the plain state as well, so they remain in the model after the
    // one-shot state.
    printed.pdfFile = document->pdf;
    printed.fileName = document->name;
    emitState(ShowCreditNote(printed));
    emitState(NewCreditNoteStates(printed));
}
