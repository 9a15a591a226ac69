/*
 * Drives the editing of an order, an invoice or a credit note: each event builds a new model from
 * the current one and emits it in a state that may also carry a signal for the views. Client and
 * product searches hold a ticket and drop their answer once it is overtaken; a single hit is
 * posted as a further event instead of being applied on the spot. Changes of lines go through
 * OrderLines, and withContent() puts the parts together again. A save pressed while the bar is
 * searching is held, then resumed by an event posted behind the search's own. saveOrder() writes
 * the document first and fetches its PDF afterwards, so a failed print never undoes a save.
 */
#include "domain/order_editor/order_editor_bloc.h"

#include "domain/account/current_user_data.h"
#include "domain/credit_notes/new_credit_note_states.h"
#include "domain/invoices/new_invoice_states.h"
#include "domain/order_editor/order_document.h"
#include "domain/order_editor/order_lines.h"
#include "domain/orders/edit_order_states.h"
#include "domain/orders/new_order_states.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "records/catalog/product_stock.h"
#include "records/templates/print_requests.h"
#include "server/catalog/products_repository_interface.h"
#include "server/clients/clients_repository_interface.h"
#include "server/vault/database_service.h"

#include <QScopeGuard>

#include <algorithm>
#include <iterator>

using namespace order_editor;

namespace {
// Page 1 of a fresh search for `text`.
PaginationMetadataModel searchFor(const QString &text) {
    return PaginationMetadataModel::initial().copyWith({.currentPage = 1, .query = text});
}

// The client's seller and second seller, each when its identifier is set.
template <typename Slots> Slots sellersOfClient(const ClientModel &client) {
    // An identifier without its seller leaves the slot empty. A second seller alone stays in the
    // second slot; it does not move up.
    Slots sellers;
    if (client.sellerId && client.seller)
        sellers[0] = client.seller;
    if (client.secondSellerId && client.secondSeller)
        sellers[1] = client.secondSeller;
    return sellers;
}

// The products of an answer that a price-range row names.
QList<ProductModel> productsWithRanges(const ProductsStateModel &answer) {
    // Reads pricesList without testing it, so the caller must have checked that it is set.
    // Products 1, 2 and 3 with rows for 3, 3 and 1 give 1 and 3, once each and in the answer's
    // order.
    QList<ProductModel> products;
    for (const ProductModel &product : answer.products) {
        const bool ranged = std::any_of(
            answer.pricesList->begin(), answer.pricesList->end(),
            [&product](const ProductPricesListModel &row) { return row.productId == product.id; });
        if (ranged)
            products.append(product);
    }
    return products;
}

// The units of the product `id` over the lines.
double unitsOf(const LineList &lines, int id) {
    // A product can stand on several lines: 2 units on one and 3 on another give 5. A product on
    // no line gives 0.
    double units = 0;
    for (const OrderProductModel &line : lines) {
        if (line.product.id == id)
            units += line.quantity;
    }
    return units;
}

// The answer of a search, or nothing when it failed: a failed search shows no
// message.
template <typename T> QCoro::Task<std::optional<T>> answerOf(QCoro::Task<T> search) {
    try {
        // Awaited inside the try because a task throws its failure at the co_await; returning the
        // task itself would let the exception past this handler.
        co_return co_await std::move(search);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}
} // namespace

template <typename Base>
OrderEditorBloc<Base>::OrderEditorBloc(Options options, Model initial, UIBloc &ui,
                                       DatabaseService &vault, CurrentUserData &user,
                                       OrderEditorRepositories repositories)
    : Bloc<Base>(Base(std::move(initial)))
    , _options(std::move(options))
    , _ui(ui)
    , _vault(vault)
    , _user(user)
    , _repositories(std::move(repositories)) {
    this->on(&OrderEditorBloc::_searchOrderClientEvent);
    this->on(&OrderEditorBloc::_addOrderClientEvent);
    this->on(&OrderEditorBloc::_showAddClientEvent);
    this->on(&OrderEditorBloc::_createClientEvent);
    this->on(&OrderEditorBloc::_searchOrderProductEvent);
    this->on(&OrderEditorBloc::_addOrderProductEvent);
    this->on(&OrderEditorBloc::_setLineQuantityEvent);
    this->on(&OrderEditorBloc::_setLineDiscountEvent);
    this->on(&OrderEditorBloc::_breakDownLineEvent);
    this->on(&OrderEditorBloc::_scanOrderProductEvent);
    this->on(&OrderEditorBloc::_clearOrderEvent);
    this->on(&OrderEditorBloc::_restoreDraftEvent);
    this->on(&OrderEditorBloc::_resumeSaveEvent);
    this->on(&OrderEditorBloc::_addOrderSellerEvent);
    this->on(&OrderEditorBloc::_removeOrderSellerEvent);
    this->on(&OrderEditorBloc::_searchOrderProductPopupEvent);
    this->on(&OrderEditorBloc::_searchOrderClientPopupEvent);
}

template <typename Base> OrderEditor::Signal OrderEditorBloc<Base>::signalOf(const Base &state) {
    // Compares positions in EditorStatus: ShowOrder stands before Redirect and passes as it is,
    // SourcesFound stands after it and becomes Other. A shared status added behind Redirect would
    // reach the views as Other.
    return state.status <= EditorStatus::Redirect ? state.status : Signal::Other;
}

template <typename Base>
void OrderEditorBloc<Base>::onChange(QObject *context, std::function<void(Signal)> react) {
    this->listen(context,
                 [react = std::move(react)](const StatePtr &state) { react(signalOf(*state)); });
}

template <typename Base>
QList<SellerModel> OrderEditorBloc<Base>::sellersOf(const Model &model) const {
    return listOfSlots(slotsOf(model));
}

template <typename Base>
typename OrderEditorBloc<Base>::SellerSlots
OrderEditorBloc<Base>::slotsOfList(const QList<SellerModel> &sellers) {
    // Fills from the first slot and drops what does not fit. A seller who stood alone in the
    // second slot comes back in the first after a round trip through listOfSlots(), which leaves
    // out the gap.
    SellerSlots filled;
    for (qsizetype i = 0; i < qsizetype(filled.size()) && i < sellers.size(); ++i)
        filled[i] = sellers.at(i);
    return filled;
}

template <typename Base>
QList<SellerModel> OrderEditorBloc<Base>::listOfSlots(const SellerSlots &sellers) {
    QList<SellerModel> list;
    for (const std::optional<SellerModel> &slot : sellers) {
        if (slot)
            list.append(*slot);
    }
    return list;
}

template <typename Base>
typename OrderEditorBloc<Base>::Model
OrderEditorBloc<Base>::withContent(ClientModel client, LineList lines, SellerSlots sellers,
                                   std::optional<QList<ProductPricesListModel>> pricesList) const {
    // What is not set below is whatever sameOrder() gives. The four parts are always replaced, so
    // a handler that changes one must pass the current value of the others.
    Model next = sameOrder(model());
    next.client = std::move(client);
    next.products = std::move(lines);
    setSlots(next, sellers);
    next.pricesList = std::move(pricesList);
    return next;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_searchOrderClientEvent(const SearchOrderClientEvent &event) {
    // Copied because a coroutine does not keep a reference parameter alive, and the text is needed
    // again after the answer arrives.
    const QString text = event.text;
    const quint64 ticket = _clientSearches.start();
    barSearchStarted();
    // Runs at every co_return, so an overtaken search gives up its place in _barSearches too. It
    // also runs after the add() below, which puts a resumed save behind the chosen client.
    const auto ended = qScopeGuard([this] { barSearchEnded(); });
    this->emitState(OrderClientLoading<Base>(model()));
    const PaginationMetadataModel search = searchFor(text).copyWith(
        {.completeProductsList = event.completeList || _options.clientSearchCompleteList});
    const std::optional<ClientsStateModel> found =
        co_await answerOf(_repositories.clients->clients(search));
    // The ticket also goes stale through a pop-up search or a clear, since both start a request on
    // the same _clientSearches.
    if (this->isClosed() || !_clientSearches.isLatest(ticket))
        co_return;
    if (!found) {
        this->emitState(Base(model()));
    } else if (found->clients.size() == 1) {
        this->add(AddOrderClientEvent(found->clients.first()));
    } else {
        // No hit and several hits both end here, with the answer shown for the user to decide. The
        // requires test lets models without a searchClientRuc field compile.
        Model current = model();
        if constexpr (requires { current.searchClientRuc; })
            current.searchClientRuc = text;
        keepFound(*found);
        barSearchAsksChoice();
        this->emitState(ShowSearchOrderClient<Base>(current, *found));
    }
}

template <typename Base>
QCoro::Task<>
OrderEditorBloc<Base>::_searchOrderClientPopupEvent(const SearchOrderClientPopupEvent &event) {
    // Not a coroutine itself: the event is read before this returns, and the lambda owns its
    // copies of the repository pointer and the search.
    return popupSearch<OrderClientLoading, ShowSearchOrderClientPopup>(
        _clientSearches, [clients = _repositories.clients, search = searchFor(event.text)] {
            return clients->clients(search);
        });
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_addOrderClientEvent(const AddOrderClientEvent &event) {
    // The chosen client's sellers replace those picked before.
    Model next = withContent(event.client, model().products,
                             sellersOfClient<SellerSlots>(event.client), keptPricesList());
    clientChanged(next);
    this->emitState(ClearOrderClient<Base>(next));
    // With the option set, a plain state with the same model follows at once; otherwise
    // ClearOrderClient stays the current state until something else is emitted.
    if (_options.plainAfterClientChoice)
        this->emitState(Base(next));
    co_return;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_showAddClientEvent(const ShowAddClientEvent &event) {
    Model current = model();
    if constexpr (requires { current.searchClientRuc; })
        current.searchClientRuc = event.identification;
    signalThenPlain<ShowAddClient>(current);
    co_return;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_createClientEvent(const CreateClientEvent &event) {
    const CreateClientRequest request = event.request;
    _ui.add(LoadingEvent());
    std::optional<ClientModel> created;
    // A failure only leaves `created` empty; it is reported below, after the test for a closed
    // holder and once the loading view is hidden.
    try {
        created = co_await _repositories.clients->create(request);
    } catch (const std::exception &) {
    }
    if (this->isClosed())
        co_return;
    _ui.add(HideLoadingEvent());
    if (created) {
        // Goes through the same event as a client picked from a search, so the new client's
        // sellers also replace those on the order.
        this->add(AddOrderClientEvent(*created));
    } else {
        _ui.add(ErrorEvent(i18n("Error creating client")));
        this->emitState(Base(model()));
    }
}

template <typename Base>
QCoro::Task<>
OrderEditorBloc<Base>::_searchOrderProductEvent(const SearchOrderProductEvent &event) {
    const quint64 ticket = _productSearches.start();
    barSearchStarted();
    const auto ended = qScopeGuard([this] { barSearchEnded(); });
    this->emitState(OrderProductLoading<Base>(model()));
    // The event is read in full while the request is built, before the coroutine suspends, so no
    // copy of its text is needed.
    std::optional<ProductsStateModel> found = co_await answerOf(
        _repositories.products->products(barProductSearch(event.text, event.completeList)));
    // An overtaken search neither shows its answer nor touches the vault's copies.
    if (this->isClosed() || !_productSearches.isLatest(ticket))
        co_return;
    if (!found) {
        this->emitState(Base(model()));
        co_return;
    }
    try {
        co_await _vault.deleteProductsInPricesList();
    } catch (const std::exception &) {
    }
    // Tested a second time because another search or a clear may have come while the delete was
    // awaited. A delete that failed does not stop the search.
    if (this->isClosed() || !_productSearches.isLatest(ticket))
        co_return;
    // Only a single hit is tested here; several hits go to the pop-up with the refused ones among
    // them.
    if (found->products.size() == 1 && pickRefusal(found->products.first())) {
        // Found, and refused with the reason, rather than seeming not to exist.
        _ui.add(ErrorEvent(*pickRefusal(found->products.first())));
        this->emitState(Base(model()));
        co_return;
    }
    if (found->products.size() == 1) {
        const ProductModel product = found->products.first();
        // Stored before the event is posted: _addOrderProductEvent() reads the copies back from
        // the vault when the event brings a price list.
        _vault.setProductsInPricesList({product});
        // With oneHitTakesScale a scale value of 0.75 becomes the quantity 0.75, and a value of 0
        // ends the search without a line. With no scale value, or without the option, the event
        // goes out with no quantity set.
        const std::optional<double> quantity =
            _options.oneHitTakesScale ? product.scaleValue : std::nullopt;
        if (quantity && *quantity <= 0) {
            // A scale that weighed nothing adds no line.
            this->emitState(Base(model()));
            co_return;
        }
        this->add(AddOrderProductEvent(product, quantity, product.discount, found->pricesList));
        co_return;
    }
    // This test is what productsWithRanges() relies on. Without a price list nothing new is stored
    // in the vault.
    if (found->pricesList)
        _vault.setProductsInPricesList(productsWithRanges(*found));
    keepFound(*found);
    // Must come before the scope guard runs: it drops a held save, which barSearchEnded() would
    // otherwise resume while the user still has to choose.
    barSearchAsksChoice();
    this->emitState(ShowSearchOrderProduct<Base>(model(), *found));
}

template <typename Base>
PaginationMetadataModel OrderEditorBloc<Base>::barProductSearch(const QString &text,
                                                                bool completeList) const {
    const PaginationMetadataModel search = searchFor(text);
    // completeList has no effect on this path. addScanned() sets the complete list on the result
    // itself, so a scan asks for it with or without this option.
    if (!_options.productSearchInStock)
        return search;
    // Products out of stock are found too, and refused with the reason when
    // chosen: a product the search hid would seem not to exist at all.
    return search.copyWith({.warehouseFilter = true,
                            .completeProductsList = completeList,
                            .isInvoice = _options.productSearchForInvoice});
}

// Scans are looked up one after the other, so that each adds its own unit in
// the order read; a scan read while one is looked up waits for its turn. They
// count as searches of the bar: a save pressed meanwhile waits for their lines.
template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_scanOrderProductEvent(const ScanOrderProductEvent &event) {
    // Each code is queued with the value of _clears at the moment it was read, which later tells
    // whether the order was cleared in between.
    _scans.emplace_back(event.code, _clears);
    barSearchStarted();
    // The first scan's call empties the queue; a scan that arrives during a lookup leaves its code
    // and returns. If B is read while A is looked up, A's call handles both, in that order.
    if (std::exchange(_scanning, true))
        co_return;
    while (!_scans.empty() && !this->isClosed()) {
        // A copy, not a reference, because pop_front() destroys the entry before the code is used.
        const auto [code, clears] = _scans.front();
        _scans.pop_front();
        co_await addScanned(code, clears);
        // Lowers the count once for each scan taken, after its line was posted. While other scans
        // wait in the queue the count stays above zero, so a held save goes on waiting.
        barSearchEnded();
    }
    _scanning = false;
}

// The bar's search for the code, of which only the product with exactly that
// code or alternate code counts. It asks for every product that holds the code,
// not one page: the exact one may come after many others that contain it. The
// answer is not shown: the list the user may be looking at stays as it is.
template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::addScanned(QString code, quint64 clears) {
    const PaginationMetadataModel search =
        barProductSearch(code, true).copyWith({.completeProductsList = true});
    std::optional<ProductsStateModel> found =
        co_await answerOf(_repositories.products->products(search));
    // A scan read before "Clear" belongs to the order that was cleared.
    if (this->isClosed() || clears != _clears)
        co_return;
    if (!found) {
        _ui.add(ErrorEvent(i18n("scan_search_failed", {code})));
        co_return;
    }
    // For the code 12, answers with the codes 12, 112 and 120 leave only the first. If one product
    // has it as code and another as alternate code, two are left and neither is added.
    QList<ProductModel> exact;
    std::copy_if(found->products.cbegin(), found->products.cend(), std::back_inserter(exact),
                 [&code](const ProductModel &product) {
                     return product.code == code || product.alternateCode == code;
                 });
    if (exact.size() != 1) {
        _ui.add(
            ErrorEvent(i18n(exact.isEmpty() ? "scan_not_found" : "scan_several_products", {code})));
        co_return;
    }
    const ProductModel product = exact.first();
    if (const std::optional<QString> refusal = pickRefusal(product)) {
        _ui.add(ErrorEvent(*refusal));
        co_return;
    }
    // The product's copy for its price ranges, as a search with one hit keeps it.
    try {
        co_await _vault.deleteProductsInPricesList();
    } catch (const std::exception &) {
    }
    if (this->isClosed() || clears != _clears)
        co_return;
    _vault.setProductsInPricesList({product});
    std::optional<QList<ProductPricesListModel>> rows;
    // Only this product's rows travel with the event, since the complete answer can hold rows of
    // many others. A price list without a row for it gives an empty list rather than none, and
    // that still replaces the model's list.
    if (found->pricesList) {
        rows.emplace();
        std::copy_if(
            found->pricesList->cbegin(), found->pricesList->cend(), std::back_inserter(*rows),
            [&product](const ProductPricesListModel &row) { return row.productId == product.id; });
    }
    // A scan counts one unit and ignores the scale value, unlike a single hit of the bar's search.
    this->add(AddOrderProductEvent(product, 1.0, product.discount, rows));
}

template <typename Base>
QCoro::Task<>
OrderEditorBloc<Base>::_searchOrderProductPopupEvent(const SearchOrderProductPopupEvent &event) {
    // For an invoice the warehouse filter is on whatever the pop-up asked; otherwise the pop-up's
    // own choice is sent.
    const PaginationMetadataModel search =
        searchFor(event.text)
            .copyWith({.orderBy = event.metadata.orderBy,
                       .orderType = event.metadata.orderType,
                       .warehouseFilter =
                           _options.productSearchForInvoice || event.metadata.warehouseFilter,
                       .completeProductsList = event.metadata.completeProductsList,
                       .isInvoice = _options.productSearchForInvoice});
    return popupSearch<OrderProductLoading, ShowSearchOrderProductPopup>(
        _productSearches,
        [products = _repositories.products, search] { return products->products(search); });
}

template <typename Base>
template <template <typename> class Loading, template <typename> class Shown, typename Ask>
QCoro::Task<> OrderEditorBloc<Base>::popupSearch(LatestRequest &searches, Ask ask) {
    // The ticket comes from the counter the bar's search uses, so whichever starts later overtakes
    // the other. _barSearches is not raised here, so a save is not held for a pop-up's search.
    const quint64 ticket = searches.start();
    this->emitState(Loading<Base>(model()));
    // `ask` was taken by value, so it and the search it captured live in this coroutine's frame
    // until the answer is in.
    const auto found = co_await answerOf(ask());
    if (searches.isLatest(ticket))
        showAnswer<Shown>(found);
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_addOrderProductEvent(const AddOrderProductEvent &event) {
    const Model &current = model();
    // The vault is read only when the event brings price ranges; otherwise apply() gets an empty
    // list of copies.
    const QList<ProductModel> copies =
        event.pricesList ? _vault.getProductsInPricesList() : QList<ProductModel>();
    LineList lines = current.products;
    OrderLines::apply(lines, event, copies, stockRule(), pricingRule(), storedLines());
    // Compared before `lines` is moved into the new model. Going from 2 units to 3 is announced;
    // staying at 2, because the rules let no more in, is not.
    const bool took =
        unitsOf(lines, event.product.id) > unitsOf(current.products, event.product.id);
    const Model next = withContent(current.client, std::move(lines), slotsOf(current),
                                   event.pricesList ? event.pricesList : keptPricesList());
    signalThenPlain<ClearOrderProduct>(next);
    if (event.announced && took)
        _ui.add(MessageEvent(i18n("Added product") + QLatin1Char(' ') + event.product.name));
    co_return;
}

template <typename Base>
template <typename Change>
void OrderEditorBloc<Base>::changeLines(Change change) {
    const Model &current = model();
    LineList lines = current.products;
    change(lines);
    // A change of a line prices the lines again by the document's ranges, as
    // a product added does.
    const std::optional<QList<ProductPricesListModel>> rows = current.pricesList;
    // The change may have taken the last line, which leaves nothing to price. Stored lines are
    // handed over so that reprice() can tell them from the others.
    if (rows && !lines.isEmpty() && pricingRule() == OrderLines::Pricing::Ranges)
        OrderLines::reprice(lines, *rows, _vault.getProductsInPricesList(),
                            OrderLines::Reprice::Change, storedLines());
    const Model next = withContent(current.client, std::move(lines), slotsOf(current),
                                   rows ? rows : keptPricesList());
    signalThenPlain<ClearOrderProduct>(next);
}

template <typename Base> bool OrderEditorBloc<Base>::refusesStoredLine(LineId id) {
    // A line that is no longer in the model is not refused here, and the name below is read only
    // with a valid index. On true the user has been told and the caller just stops.
    const qsizetype at = model().products.indexOf(id);
    if (at < 0 || !isStoredLine(id))
        return false;
    _ui.add(ErrorEvent(
        i18n(QStringLiteral("stored_line_kept"), {model().products.at(at).product.name})));
    return true;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_setLineQuantityEvent(const SetLineQuantityEvent &event) {
    if (refusesStoredLine(event.line))
        co_return;
    // The lambda runs before changeLines() returns and nothing is awaited, so it can hold the
    // event by reference.
    changeLines([&](LineList &lines) {
        OrderLines::setQuantity(lines, event.line, event.quantity, event.most, stockRule(),
                                pricingRule());
    });
    co_return;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_setLineDiscountEvent(const SetLineDiscountEvent &event) {
    if (refusesStoredLine(event.line))
        co_return;
    changeLines([&](LineList &lines) {
        OrderLines::setDiscount(lines, event.line, event.percent, pricingRule());
    });
    co_return;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_breakDownLineEvent(const BreakDownLineEvent &event) {
    if (refusesStoredLine(event.line))
        co_return;
    changeLines([&](LineList &lines) {
        OrderLines::breakDown(lines, event.line, event.units, storedLines());
    });
    co_return;
}

template <typename Base> void OrderEditorBloc<Base>::sellersChanged(const SellerSlots &sellers) {
    const Model next = withContent(model().client, model().products, sellers, keptPricesList());
    signalThenPlain<RefreshNewOrderState>(next);
}

// The seller fills the first empty slot; with both taken a third is ignored.
// The same seller may stand in both.
template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_addOrderSellerEvent(const AddOrderSellerEvent &event) {
    SellerSlots sellers = slotsOf(model());
    // With both slots taken the sellers go on to sellersChanged() just as they were.
    const auto empty = std::find(sellers.begin(), sellers.end(), std::nullopt);
    if (empty != sellers.end())
        *empty = event.seller;
    sellersChanged(sellers);
    co_return;
}

// Removing the first seller moves the second into its slot.
template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_removeOrderSellerEvent(const RemoveOrderSellerEvent &event) {
    SellerSlots sellers = slotsOf(model());
    // From A and B, removing A leaves B in the first slot. When A stands in both, the second moves
    // up and its slot is emptied, so the test below finds nothing and one A remains.
    if (sellers[0] == event.seller) {
        sellers[0] = sellers[1];
        sellers[1].reset();
    }
    if (sellers[1] == event.seller)
        sellers[1].reset();
    sellersChanged(sellers);
    co_return;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_restoreDraftEvent(const RestoreDraftEvent &event) {
    Model restored =
        withContent(event.client, event.lines, slotsOfList(event.sellers), event.pricesList);
    // Put back before the state is emitted, so the views never see the draft's lines without the
    // documents they come from.
    restoreSources(restored, event.sources);
    this->emitState(Base(restored));
    co_return;
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_clearOrderEvent(const ClearOrderEvent &) {
    // The answers still out, and a save waiting for them, belong to the order
    // that was cleared: none of them comes back into the empty one.
    _clientSearches.start();
    _productSearches.start();
    // A scan queued when this was 3 finds 4 after its lookup and is dropped without a line or a
    // message.
    ++_clears;
    _saveHeld = false;
    this->emitState(Base(emptyModel()));
    co_return;
}

template <typename Base>
std::optional<QString> OrderEditorBloc<Base>::pickRefusal(const ProductModel &product) const {
    // Without productSearchInStock nothing is refused, not even a product that is out of stock.
    if (_options.productSearchInStock && ProductStock::isOut(product))
        return ProductStock::refusal(product);
    return std::nullopt;
}

template <typename Base> bool OrderEditorBloc<Base>::save() {
    // Comes before the test for a client: the search still running may be the one that brings it.
    // A held save answers true, as a posted one does.
    if (holdSaveForSearch())
        return true;
    if (model().client.id == 0) {
        _ui.add(ErrorEvent(i18n("No Client selected")));
        return false;
    }
    if (!canSave())
        return false;
    postSave();
    return true;
}

template <typename Base> bool OrderEditorBloc<Base>::holdSaveForSearch() {
    // A second press while one is held is the same press.
    if (_saveHeld)
        return true;
    // When no search is running, or saving is not possible anyway, save() goes on and gives its
    // own answer.
    if (_barSearches == 0 || !canSave())
        return false;
    _saveHeld = true;
    return true;
}

template <typename Base> void OrderEditorBloc<Base>::barSearchEnded() {
    // Only the end of the last search resumes the save: with a search and two scans out, the count
    // goes 3, 2, 1, and the step to 0 posts the event.
    if (--_barSearches > 0 || !_saveHeld || this->isClosed())
        return;
    // After the client or line the search posted.
    this->add(ResumeSaveEvent());
}

template <typename Base> void OrderEditorBloc<Base>::barSearchAsksChoice() {
    // The held save is given up, not postponed: after choosing, the user has to press "Save"
    // again.
    if (!std::exchange(_saveHeld, false))
        return;
    _ui.add(ErrorEvent(i18n("choose_before_saving")));
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::_resumeSaveEvent(const ResumeSaveEvent &) {
    // A clear or an open choice may have dropped the save since this event was posted. The flag
    // must also be down before save() is called, because holdSaveForSearch() would take the call
    // for a second press and send nothing.
    if (!std::exchange(_saveHeld, false))
        co_return;
    // A refused save changes no state: the views read canSave() again all the same.
    if (!save())
        this->emitStateAlways(Base(model()));
}

template <typename Base>
QCoro::Task<> OrderEditorBloc<Base>::saveOrder(std::function<QCoro::Task<qint64>()> write,
                                               qint64 clientId, std::optional<QString> ownNumber) {
    // A second press while the first save runs, or after the order was written,
    // would write the same order twice.
    if (!canSave())
        co_return;
    // Raised before the first co_await, so a second press handled during the write finds the save
    // running.
    _saving = true;
    // A copy, so the states emitted at the end carry the order as it stood when the write began,
    // whatever is edited meanwhile.
    Model saved = model();
    _ui.add(LoadingEvent());

    std::optional<qint64> id;
    try {
        id = co_await write();
    } catch (const std::exception &) {
    }
    if (this->isClosed())
        co_return;
    if (!id) {
        // Lowered before the state goes out, since the views read canSave() when they receive it.
        _saving = false;
        _ui.add(HideLoadingEvent());
        _ui.add(ErrorEvent(i18n(_options.saveErrorKey)));
        // Delivered even though the model did not change: the views read that
        // the save has ended.
        this->emitStateAlways(Base(saved));
        co_return;
    }
    // Nothing below lowers this again: from here on the document exists on the server, even if
    // printing it fails.
    _written = true;

    if (_user.get().user.disableAutoDocsView) {
        _saving = false;
        // With redirectStays the plain state comes first and RedirectOnSuccess remains the current
        // state; otherwise the redirect is a passing signal with the plain state after it.
        if (_options.redirectStays) {
            this->emitStateAlways(Base(saved));
            this->emitState(RedirectOnSuccess<Base>(saved));
        } else {
            signalThenPlain<RedirectOnSuccess>(saved);
        }
        co_return;
    }

    bool printed = false;
    try {
        // A throw leaves `saved` without a file and `printed` false, so ShowOrder is emitted only
        // with both the PDF and its name filled in.
        const OrderDocument document = co_await OrderDocument::fetch(
            _repositories.documents, _user, PrintRequests::forOrder(*id, clientId), ownNumber);
        saved.pdfFile = document.pdf;
        saved.fileName = document.name;
        printed = true;
    } catch (const std::exception &) {
    }
    if (this->isClosed())
        co_return;
    // Kept raised until the document is fetched or has failed, so the save counts as running
    // through the print as well.
    _saving = false;
    if (printed) {
        signalThenPlain<ShowOrder>(saved);
        co_return;
    }
    // The order exists on the server: say so, and leave for the order list,
    // where it can be printed, instead of offering to write it again.
    _ui.add(HideLoadingEvent());
    _ui.add(ErrorEvent(i18n(_options.savedWithoutDocumentKey)));
    signalThenPlain<RedirectOnSuccess>(saved);
}

// The member definitions live in this source file, so an editor built on another state type needs
// its own line here or it will not link.
template class OrderEditorBloc<NewOrderStates>;
template class OrderEditorBloc<NewInvoiceStates>;
template class OrderEditorBloc<EditOrderStates>;
template class OrderEditorBloc<NewCreditNoteStates>;
