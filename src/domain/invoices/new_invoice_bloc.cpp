/*
 * Turns the new-invoice page's events into steps of the shared PaidDocumentBloc. An order search
 * either posts the conversion of its single hit or fills _foundOrders for the pop-up, and both
 * conversion events meet in convertOrders. save checks the lines before the payment dialog is
 * requested; CreateInvoiceEvent then sends a payment. The handlers mainly supply the repository
 * call and an error text, leaving the surrounding flow to the base class.
 */
#include "domain/invoices/new_invoice_bloc.h"

#include "domain/order_editor/order_lines.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/invoices/payment_model.h"
#include "records/shared/identifier_requests.h"

#include <algorithm>

using namespace new_invoice;

namespace {
// Designated initializers must follow the order in which Options declares its fields, so a new
// entry goes in at its declared place.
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

// Missing taxes and an empty tax list count the same; the first test also guards the dereference.
bool untaxed(const OrderProductModel &line) {
    return !line.product.taxes || line.product.taxes->isEmpty();
}
} // namespace

NewInvoiceBloc::NewInvoiceBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                               std::shared_ptr<InvoicesRepositoryInterfaces> invoices,
                               std::shared_ptr<OrdersRepositoryInterface> orders,
                               OrderEditorRepositories repositories)
    : PaidDocumentBloc(options(), NewInvoiceStateModel{}, ui, vault, user, std::move(repositories))
    , _invoices(std::move(invoices))
    , _orders(std::move(orders)) {
    on(&NewInvoiceBloc::_searchInvoiceOrderEvent);
    on(&NewInvoiceBloc::_addInvoiceOrderEvent);
    on(&NewInvoiceBloc::_addInvoiceOrdersEvent);
    on(&NewInvoiceBloc::_createInvoiceEvent);
    on(&NewInvoiceBloc::_showCreatePaymentEvent);
    on(&NewInvoiceBloc::_invoicePayments);
    on(&NewInvoiceBloc::_generateInvoiceEvent);
    on(&NewInvoiceBloc::_searchInvoiceOrderPopupEvent);
}

NewInvoiceBloc::SellerSlots NewInvoiceBloc::slotsOf(const NewInvoiceStateModel &model) const {
    return slotsOfList(model.sellers);
}

void NewInvoiceBloc::setSlots(NewInvoiceStateModel &model, const SellerSlots &sellers) const {
    model.sellers = listOfSlots(sellers);
}

// Starts from an empty model and copies only these six fields, so products, sellers and
// invoiceHeaderId are not carried over here. A new field that must survive a local change has to
// be added to this list.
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

bool NewInvoiceBloc::save() {
    // When the save is held for a search, the answer is true although no line has been checked
    // yet.
    if (holdSaveForSearch())
        return true;
    const QList<OrderProductModel> &lines = model().products;
    // Must come before the tax check: any_of is false for an empty list, so an invoice without
    // lines would otherwise reach the payment.
    if (lines.isEmpty()) {
        ui().add(ErrorEvent(i18n("Please_select_product")));
        return false;
    }
    // One untaxed line is enough to refuse: with three lines of which one has no taxes, nothing is
    // opened.
    if (std::any_of(lines.begin(), lines.end(), untaxed)) {
        ui().add(ErrorEvent(i18n("No_tax_products")));
        return false;
    }
    // The event is posted from the callback, which leaves it to openPayment whether and when that
    // happens.
    return openPayment([this] { add(ShowCreatePaymentEvent()); });
}

// Not a coroutine itself, so its locals are gone once it returns the task; the request therefore
// captures the repository and the search by value. A new query starts at page 1.
QCoro::Task<std::optional<OrdersStateModel>> NewInvoiceBloc::searchOrders(QString query) {
    const PaginationMetadataModel search =
        PaginationMetadataModel::initial().copyWith({.currentPage = 1, .query = query});
    return searchSources<OrdersStateModel>(
        [orders = _orders, search] { return orders->invoiceSearch(search); });
}

QCoro::Task<> NewInvoiceBloc::_searchInvoiceOrderEvent(const SearchInvoiceOrderEvent &event) {
    const std::optional<OrdersStateModel> found = co_await searchOrders(event.query);
    if (!found)
        co_return;
    // A single hit with id 42 posts AddInvoiceOrderEvent(42) and leaves _foundOrders alone. No
    // hits, or two and more, open the pop-up.
    if (found->orders.size() == 1) {
        add(AddInvoiceOrderEvent(found->orders.first().order.id));
    } else {
        // Stored before the state is emitted, so a listener that reads foundOrders() in response
        // gets this answer and not the previous one.
        _foundOrders = *found;
        emitState(ShowSearchInvoiceOrder(model(), *found));
    }
}

QCoro::Task<>
NewInvoiceBloc::_searchInvoiceOrderPopupEvent(const SearchInvoiceOrderPopupEvent &event) {
    const std::optional<OrdersStateModel> found = co_await searchOrders(event.query);
    if (!found)
        co_return;
    // Unlike the search bar, a single hit is not converted here: the pop-up is refreshed with it
    // and the choice stays open.
    _foundOrders = *found;
    emitState(ShowSearchInvoiceOrderPopup(model(), *found));
}

QCoro::Task<> NewInvoiceBloc::_addInvoiceOrderEvent(const AddInvoiceOrderEvent &event) {
    const GenerateFromOrderRequest request{event.orderId};
    return convertOrders(
        [invoices = _invoices, request] { return invoices->generateFromOrder(request); });
}

QCoro::Task<> NewInvoiceBloc::_addInvoiceOrdersEvent(const AddInvoiceOrdersEvent &event) {
    // Copied out of the event so that the lambda owns the request and does not depend on the
    // event's lifetime.
    const GenerateFromOrdersRequest request = event.request;
    return convertOrders(
        [invoices = _invoices, request] { return invoices->generateFromOrders(request); });
}

QCoro::Task<>
NewInvoiceBloc::convertOrders(std::function<QCoro::Task<NewInvoiceStateModel>()> prepare) {
    // With no copies, the lines stay as the server prepared them. With copies, pricesList is
    // dereferenced, so it must be set whenever convert passes a non-empty list.
    return convert(std::move(prepare),
                   [](NewInvoiceStateModel &invoice, const QList<ProductModel> &copies) {
                       // Each repriced line keeps its total and its shown
                       // discount in step with the price and discount it will
                       // be sent with.
                       if (!copies.isEmpty())
                           OrderLines::reprice(invoice.products, *invoice.pricesList, copies,
                                               OrderLines::Reprice::Change);
                   });
}

QCoro::Task<> NewInvoiceBloc::_showCreatePaymentEvent(const ShowCreatePaymentEvent &) {
    return showPayment();
}

QCoro::Task<> NewInvoiceBloc::_invoicePayments(const InvoicePaymentsEvent &) {
    return showPayments();
}

// Serves the first payment and later ones alike, since the request itself carries what tells them
// apart.
QCoro::Task<> NewInvoiceBloc::_createInvoiceEvent(const CreateInvoiceEvent &event) {
    const CreateInvoiceRequest request = event.request;
    return recordPayment([invoices = _invoices, request] { return invoices->create(request); },
                         QStringLiteral("Error creating invoice"));
}

QCoro::Task<> NewInvoiceBloc::_generateInvoiceEvent(const GenerateInvoiceEvent &event) {
    return print(event.request, QStringLiteral("Error Generating Invoice"));
}
