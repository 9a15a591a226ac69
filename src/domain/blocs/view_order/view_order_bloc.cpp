/*
 * Fetches one order for display and produces its printed document. The repository's answer is an
 * editor model, converted before it becomes the plain state; failures end in a not-found or an
 * error state. Printing runs one at a time under _printing, with loading and errors sent to the
 * shared UIBloc.
 */
#include "domain/blocs/view_order/view_order_bloc.h"

#include "data/repositories/network/repository_error.h"
#include "data/repositories/orders/orders_repository.h"
#include "domain/blocs/order_editor/order_document.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "locators/locator.h"

using namespace view_order;

namespace {
UIBloc *uiChannel() {
    return locator.get<UIBloc>();
}
} // namespace

ViewOrderBloc::ViewOrderBloc()
    : Bloc(ViewOrderStates(ViewOrderStateModel::empty())) {
    on(&ViewOrderBloc::_fetchOrder);
    on(&ViewOrderBloc::_generateTemplateOrderEvent);
}

// Keeps the order first, then second seller, and leaves out whichever is unset; with only
// secondSeller set, the result is that one seller.
QList<SellerModel> ViewOrderBloc::orderSellers() const {
    QList<SellerModel> sellers;
    for (const auto &seller : {model().seller, model().secondSeller}) {
        if (seller)
            sellers.append(*seller);
    }
    return sellers;
}

void ViewOrderBloc::onChange(QObject *context, std::function<void(Signal)> react) {
    listen(context, [react = std::move(react)](const StatePtr &state) {
        const ViewOrderStates &shown = *state;
        // Only the exact base class counts as Plain, so OrderNotFound or ShowViewOrder reaches the
        // panels as Other.
        react(typeid(shown) == typeid(ViewOrderStates) ? Signal::Plain : Signal::Other);
    });
}

QCoro::Task<> ViewOrderBloc::_fetchOrder(const FetchOrder &event) {
    // Copied because the emit below replaces the state model() refers into; the loading and
    // failure states all carry this copy.
    const ViewOrderStateModel current = model();
    const SearchOrderRequest request = event.request;
    emitState(LoadingOrder(current));
    std::optional<EditOrderStateModel> found;
    QString failure;
    try {
        found = co_await OrdersRepository().order(request);
    } catch (const std::exception &error) {
        failure = RepositoryError::textOf(error);
    }
    // The text "not_found_error" leads to OrderNotFound; any other failure, even one with an empty
    // text, leads to OrderErrorPage.
    if (!found) {
        // No message: the page's not-found panel says it.
        if (failure == QLatin1String("not_found_error"))
            emitState(OrderNotFound(current));
        else
            emitState(OrderErrorPage(current));
        co_return;
    }
    emitState(ViewOrderStates(ViewOrderStateModel::fromEdit(*found)));
}

QCoro::Task<> ViewOrderBloc::_generateTemplateOrderEvent(const GenerateTemplateOrderEvent &event) {
    if (_printing)
        co_return;
    // Set before the first await, so a second request that comes in while this one is suspended
    // sees it and returns.
    _printing = true;
    const GenerateTemplateRequest request = event.request;
    uiChannel()->add(LoadingEvent());
    std::optional<OrderDocument> document;
    try {
        document = co_await OrderDocument::fetch(request);
    } catch (const std::exception &) {
    }
    _printing = false;
    // The page can close the bloc during the await; after that no state may be emitted.
    if (isClosed())
        co_return;
    // Taken now rather than before the await, to build on the order currently shown.
    ViewOrderStateModel shown = model();
    if (!document) {
        uiChannel()->add(HideLoadingEvent());
        uiChannel()->add(ErrorEvent(printErrorText));
        // Delivered although nothing changed: "Print" reads that the print ended.
        emitStateAlways(ViewOrderStates(shown));
        co_return;
    }
    // The document view closes the loading overlay when it is left.
    shown.pdfFile = document->pdf;
    shown.fileName = document->name;
    // One-shot state that opens the document; the plain state after it keeps the PDF and file name
    // in the model.
    emitState(ShowViewOrder(shown));
    emitState(ViewOrderStates(shown));
}
