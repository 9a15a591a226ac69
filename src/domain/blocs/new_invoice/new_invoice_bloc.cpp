/*
 * Builds an invoice from one or several orders and follows it to payment and print. Both order
 * events end in convert, which has the server prepare the document, refreshes the vault's product
 * copies, reprices the lines by their ranges and replaces the whole model. save() validates the
 * lines and asks for the payment dialog; _createInvoiceEvent later records the payment and takes
 * over the identifier. The tickets let only the latest search or conversion take effect, and the
 * two flags keep a dialog or payment from being started twice.
 */
#include "domain/blocs/new_invoice/new_invoice_bloc.h"

#include "data/repositories/invoices/invoices_repository.h"
#include "data/repositories/orders/orders_repository.h"
#include "data/services/database/database_service.h"
#include "domain/blocs/order_editor/order_document.h"
#include "domain/blocs/order_editor/order_lines.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "domain/models/invoices/payment_model.h"
#include "domain/models/requests/identifier_requests.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"

#include <algorithm>

using namespace new_invoice;

namespace {
// The stock, scale and for-invoice switches are on here, unlike in the credit-note editor.
// billedLines is not named, so it takes its default.
NewInvoiceBloc::Options options() {
    return {.clientSearchCompleteList = false,
            .productSearchInStock = true,
            .productSearchForInvoice = true,
            .oneHitTakesScale = true,
            .capsStock = true,
            .keepsPricesList = true,
            .plainAfterClientChoice = true,
            .redirectStays = false,
            .saveErrorKey = {},
            .savedWithoutDocumentKey = {}};
}

UIBloc *uiChannel() {
    return locator.get<UIBloc>();
}

// Absent taxes and an empty list count alike. The absence test comes first because `->` on absent
// taxes would be invalid.
bool untaxed(const OrderProductModel &line) {
    return !line.product.taxes || line.product.taxes->isEmpty();
}

// The products of the lines that a price-range row names: the vault's copies
// that repricing goes back to.
QList<ProductModel> rangedProducts(const NewInvoiceStateModel &invoice) {
    // Needs a model whose pricesList is set; convert checks that before calling.
    QList<ProductModel> products;
    for (const OrderProductModel &line : invoice.products) {
        // Lines for products 3 and 8 with rows for 8 and 10 give product 8 alone: a row without a
        // line adds nothing.
        const bool ranged = std::any_of(invoice.pricesList->begin(), invoice.pricesList->end(),
                                        [&line](const ProductPricesListModel &row) {
                                            return row.productId == line.product.id;
                                        });
        if (ranged)
            products.append(line.product);
    }
    return products;
}
} // namespace

NewInvoiceBloc::NewInvoiceBloc()
    : OrderEditorBloc(options(), NewInvoiceStateModel{}) {
    on(&NewInvoiceBloc::_searchInvoiceOrderEvent);
    on(&NewInvoiceBloc::_addInvoiceOrderEvent);
    on(&NewInvoiceBloc::_addInvoiceOrdersEvent);
    on(&NewInvoiceBloc::_createInvoiceEvent);
    on(&NewInvoiceBloc::_showCreatePaymentEvent);
    on(&NewInvoiceBloc::_invoicePayments);
    on(&NewInvoiceBloc::_generateInvoiceEvent);
    on(&NewInvoiceBloc::_searchInvoiceOrderPopupEvent);
}

// Reads the seller list as the slots the base works with; setSlots writes them back, so the two
// must stay inverse.
NewInvoiceBloc::SellerSlots NewInvoiceBloc::slotsOf(const NewInvoiceStateModel &model) const {
    return slotsOfList(model.sellers);
}

void NewInvoiceBloc::setSlots(NewInvoiceStateModel &model, const SellerSlots &sellers) const {
    model.sellers = listOfSlots(sellers);
}

// Keeps the link to the source orders, in orderNumbers and orderIds, along with the comment and
// prices. Fields left out, such as client, products and invoiceHeaderId, start again from their
// defaults.
NewInvoiceStateModel NewInvoiceBloc::sameOrder(const NewInvoiceStateModel &current) const {
    NewInvoiceStateModel next;
    next.id = current.id;
    next.state = current.state;
    next.comment = current.comment;
    next.orderNumbers = current.orderNumbers;
    next.orderIds = current.orderIds;
    next.pricesList = current.pricesList;
    return next;
}

// Returns true once the payment dialog is requested, not once an invoice exists.
bool NewInvoiceBloc::save() {
    const QList<OrderProductModel> &lines = model().products;
    if (lines.isEmpty()) {
        uiChannel()->add(ErrorEvent(i18n("Please_select_product")));
        return false;
    }
    // A single untaxed line refuses the whole invoice: of three lines, two taxed and one not, none
    // goes on to payment.
    if (std::any_of(lines.begin(), lines.end(), untaxed)) {
        uiChannel()->add(ErrorEvent(i18n("No_tax_products")));
        return false;
    }
    // A second press before the dialog opened would open a second dialog.
    if (!canSave())
        return false;
    // Blocks further presses until _showCreatePaymentEvent runs; setting it after the post would
    // leave a gap.
    _opening = true;
    add(ShowCreatePaymentEvent());
    return true;
}

void NewInvoiceBloc::markCheckingPayments() {
    emitState(CheckingPayments(model()));
}

void NewInvoiceBloc::markPaymentsChecked() {
    emitState(NewInvoiceStates(model()));
}

// The query is taken by value because the coroutine may outlast the caller's string. An empty
// result means failed, overtaken or closed, and the caller has nothing more to show.
QCoro::Task<std::optional<OrdersStateModel>> NewInvoiceBloc::searchOrders(QString query) {
    const PaginationMetadataModel search =
        PaginationMetadataModel::initial().copyWith({.currentPage = 1, .query = query});
    const quint64 ticket = _orderSearches.start();
    emitState(InvoiceOrderLoading(model()));
    std::optional<OrdersStateModel> found;
    try {
        found = co_await OrdersRepository().invoiceSearch(search);
    } catch (const std::exception &) {
    }
    // Comes before the failure test, so an overtaken search that failed cannot end the loading
    // state of the newer one.
    if (isClosed() || !_orderSearches.isLatest(ticket))
        co_return std::nullopt;
    if (!found)
        emitState(NewInvoiceStates(model()));
    co_return found;
}

QCoro::Task<> NewInvoiceBloc::_searchInvoiceOrderEvent(const SearchInvoiceOrderEvent &event) {
    const std::optional<OrdersStateModel> found = co_await searchOrders(event.query);
    if (!found)
        co_return;
    // Exactly one order is converted at once; zero orders, like two or more, go to the list.
    if (found->orders.size() == 1) {
        add(AddInvoiceOrderEvent(found->orders.first().order.id));
    } else {
        // Kept before emitting, so it already matches what the view is told to show.
        _foundOrders = *found;
        emitState(ShowSearchInvoiceOrder(model(), *found));
    }
}

QCoro::Task<>
NewInvoiceBloc::_searchInvoiceOrderPopupEvent(const SearchInvoiceOrderPopupEvent &event) {
    const std::optional<OrdersStateModel> found = co_await searchOrders(event.query);
    if (!found)
        co_return;
    // The popup search replaces the same stored result as the plain search, whatever the number of
    // hits.
    _foundOrders = *found;
    emitState(ShowSearchInvoiceOrderPopup(model(), *found));
}

QCoro::Task<> NewInvoiceBloc::_addInvoiceOrderEvent(const AddInvoiceOrderEvent &event) {
    const GenerateFromOrderRequest request{event.orderId};
    // Not a coroutine itself: it hands back convert's task. The request is captured by value
    // because the lambda runs inside convert and must not refer to this function's locals.
    return convert([request] { return InvoicesRepository().generateFromOrder(request); });
}

QCoro::Task<> NewInvoiceBloc::_addInvoiceOrdersEvent(const AddInvoiceOrdersEvent &event) {
    const GenerateFromOrdersRequest request = event.request;
    return convert([request] { return InvoicesRepository().generateFromOrders(request); });
}

// Shared by the single-order and the several-orders event, and so are its tickets: whichever was
// asked for last wins. `prepare` is held by value, which keeps its captured request alive during
// the wait.
QCoro::Task<> NewInvoiceBloc::convert(std::function<QCoro::Task<NewInvoiceStateModel>()> prepare) {
    const quint64 ticket = _conversions.start();
    emitState(InvoiceConvertingOrder(model()));
    std::optional<NewInvoiceStateModel> prepared;
    try {
        prepared = co_await prepare();
    } catch (const std::exception &) {
    }
    if (isClosed() || !_conversions.isLatest(ticket))
        co_return;
    // The current invoice stays untouched when the server cannot prepare a new one.
    if (!prepared) {
        emitState(NewInvoiceStates(model()));
        co_return;
    }
    // The old copies go first and the wait ends before new ones are written. An error is ignored,
    // and the conversion continues.
    try {
        co_await DatabaseService().deleteProductsInPricesList();
    } catch (const std::exception &) {
    }
    // Checked again, since a newer conversion may have begun during the deletion; without this the
    // older one could overwrite its copies and its document.
    if (isClosed() || !_conversions.isLatest(ticket))
        co_return;
    // Without lines or without ranges there is nothing to reprice, and the prepared document is
    // shown as it came.
    if (!prepared->products.isEmpty() && prepared->pricesList) {
        // Taken before reprice changes the lines, so the copies hold the products as the server
        // sent them.
        const QList<ProductModel> copies = rangedProducts(*prepared);
        DatabaseService().setProductsInPricesList(copies);
        // Each repriced line keeps its total and its shown discount in step
        // with the price and discount it will be sent with.
        OrderLines::reprice(prepared->products, *prepared->pricesList, copies,
                            OrderLines::Reprice::Change);
    }
    emitState(NewInvoiceStates(*prepared));
}

QCoro::Task<> NewInvoiceBloc::_showCreatePaymentEvent(const ShowCreatePaymentEvent &) {
    // The request for the dialog is now being served, so _opening stops holding back the next
    // press.
    _opening = false;
    const NewInvoiceStateModel current = model();
    emitState(ShowCreatePayment(current));
    emitState(NewInvoiceStates(current));
    co_return;
}

QCoro::Task<> NewInvoiceBloc::_invoicePayments(const InvoicePaymentsEvent &) {
    // Both states use the same model; the plain one after it keeps the history from being the
    // resting state.
    const NewInvoiceStateModel current = model();
    emitState(InvoicePayments(current));
    emitState(NewInvoiceStates(current));
    co_return;
}

QCoro::Task<> NewInvoiceBloc::_createInvoiceEvent(const CreateInvoiceEvent &event) {
    // Two payments under way at once could both create an invoice.
    if (_creating)
        co_return;
    // Raised before the wait begins; the check above then drops any further payment event until it
    // is lowered.
    _creating = true;
    // Copied out of the event, so the call and its wait do not rely on the reference.
    const CreateInvoiceRequest request = event.request;
    const NewInvoiceStateModel before = model();
    emitState(CheckingPayments(before));
    std::optional<PaymentModel> payment;
    try {
        payment = co_await InvoicesRepository().create(request);
    } catch (const std::exception &) {
    }
    // A closed holder emits nothing, even if the payment went through.
    if (isClosed())
        co_return;
    // Lowered for success and failure alike, so an invoice can take another payment or a retry.
    _creating = false;
    if (!payment) {
        uiChannel()->add(ErrorEvent(i18n("Error creating invoice")));
        // Puts back the model saved before the call, replacing the CheckingPayments state.
        emitStateAlways(NewInvoiceStates(before));
        co_return;
    }
    // The identifier is in the model before any view reacts to the payment.
    NewInvoiceStateModel paid = model();
    // Taken from the payment, which names the invoice it belongs to: header 52 there becomes
    // header 52 in every state emitted below.
    paid.invoiceHeaderId = payment->invoiceHeaderId;
    // Views see these states one after another, ending in the plain one, so a view should act on
    // each as it passes and not expect it to last.
    emitState(CheckPayments(paid));
    emitState(Paid(paid));
    emitState(DisableExit(paid));
    emitState(NewInvoiceStates(paid));
}

QCoro::Task<> NewInvoiceBloc::_generateInvoiceEvent(const GenerateInvoiceEvent &event) {
    const GenerateTemplateRequest request = event.request;
    const NewInvoiceStateModel before = model();
    uiChannel()->add(LoadingEvent());
    std::optional<OrderDocument> document;
    try {
        document = co_await OrderDocument::fetch(request);
    } catch (const std::exception &) {
    }
    if (isClosed())
        co_return;
    // With no document view to close it, the overlay has to be hidden here, before the error is
    // posted.
    if (!document) {
        uiChannel()->add(HideLoadingEvent());
        uiChannel()->add(ErrorEvent(i18n("Error Generating Invoice")));
        emitStateAlways(NewInvoiceStates(before));
        co_return;
    }
    // The overlay stays open beneath the document view, which closes it.
    NewInvoiceStateModel printed = model();
    printed.pdfFile = document->pdf;
    printed.fileName = document->name;
    // Shows the document once; the plain state that follows still holds the file and its name.
    emitState(ShowInvoice(printed));
    emitState(NewInvoiceStates(printed));
}
