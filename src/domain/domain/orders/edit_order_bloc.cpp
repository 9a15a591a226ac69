/*
 * Loads an existing order into the shared editor and saves it back as an update. _fetchOrder shows
 * a loading state, fetches the order, reprices its lines from the order's own price rows and emits
 * the loaded order or a failure state. A save starts in postSave, which turns the model into a
 * request and queues it as an event; _editOrderEvent then hands the update to the base class's
 * saveOrder.
 */
#include "domain/orders/edit_order_bloc.h"

#include "domain/order_editor/order_lines.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "server/network/repository_error.h"
#include "server/vault/database_service.h"

#include <algorithm>

namespace {
EditOrderBloc::Options options() {
    return {.clientSearchCompleteList = true,
            .productSearchInStock = false,
            .oneHitTakesScale = false,
            .plainAfterClientChoice = false,
            .redirectStays = true,
            .saveErrorKey = QStringLiteral("Error editing order"),
            .savedWithoutDocumentKey = QStringLiteral("order_updated_without_document")};
}

// The update; the order keeps its identifier, which the document is asked for.
QCoro::Task<qint64> updated(std::shared_ptr<OrdersRepositoryInterface> orders,
                            UpdateOrderRequest request) {
    // Both arguments come by value, so the coroutine holds its own copies while it waits here.
    co_await orders->update(request);
    co_return request.id;
}
} // namespace

EditOrderBloc::EditOrderBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                             std::shared_ptr<OrdersRepositoryInterface> orders,
                             OrderEditorRepositories repositories)
    : OrderEditorBloc(options(), EditOrderStateModel::empty(), ui, vault, user,
                      std::move(repositories))
    , _orders(std::move(orders)) {
    on(&EditOrderBloc::_fetchOrder);
    on(&EditOrderBloc::_editOrderEvent);
}

EditOrderStateModel EditOrderBloc::sameOrder(const EditOrderStateModel &current) const {
    // Starts from the empty model and copies back only what belongs to the order itself, so a
    // field added to the model is cleared here unless it is copied too.
    EditOrderStateModel next = EditOrderStateModel::empty();
    next.id = current.id;
    next.numberOrder = current.numberOrder;
    next.orderDate = current.orderDate;
    next.state = current.state;
    next.comment = current.comment;
    return next;
}

UpdateOrderRequest EditOrderBloc::updateRequest(const EditOrderStateModel &model) {
    UpdateOrderRequest request{.id = model.id,
                               .clientId = model.client.id,
                               .comment = model.comment.value_or(QString()),
                               .state = model.state};
    // An empty slot leaves its field at the request's default. The slots are not closed up: a
    // second seller alone stays second.
    if (model.seller)
        request.sellerId = model.seller->id;
    if (model.secondSeller)
        request.secondSellerId = model.secondSeller->id;
    for (const OrderProductModel &line : model.products)
        request.products.append(OrderProductRequest::fromLine(line));
    return request;
}

QList<std::pair<QString, QString>> EditOrderBloc::orderFacts() const {
    // The date is a moment: shown as the day it was here.
    const QDate day =
        model().orderDate.isValid() ? model().orderDate.toLocalTime().date() : Clock::today();
    return {{QStringLiteral("Order Number"), model().numberOrder},
            {QStringLiteral("Order Date"), day.toString(FormValues::dayPattern)}};
}

void EditOrderBloc::postSave() {
    add(EditOrderEvent(updateRequest(model())));
}

QCoro::Task<> EditOrderBloc::_fetchOrder(const FetchOrder &event) {
    // The handler suspends below, so it works on its own copy and not on the event's reference.
    const SearchOrderRequest request = event.request;
    // The failure states carry this model, so a failed load shows nothing half loaded.
    const EditOrderStateModel started = model();
    emitState(edit_order::LoadingOrder(started));
    std::optional<EditOrderStateModel> loaded;
    QString failure;
    try {
        loaded = co_await _orders->order(request);
        // Runs for an order without price rows too, and before this order's copies are stored.
        co_await vault().deleteProductsInPricesList();
        if (loaded->pricesList) {
            // Must come before the repricing, which reads these copies back and skips a line that
            // has none.
            vault().setProductsInPricesList(
                OrderLines::rangedProducts(loaded->products, *loaded->pricesList));
            // The percent the server sent stays; price, discount and total
            // follow the order's ranges for the present quantities.
            OrderLines::reprice(loaded->products, *loaded->pricesList,
                                vault().getProductsInPricesList(), OrderLines::Reprice::Load);
        }
    } catch (const std::exception &error) {
        // The order may have arrived before a later step threw; without the reset it would be
        // shown as loaded.
        loaded.reset();
        failure = RepositoryError::textOf(error);
    }
    // The editor may have been closed during the waits; then no state is emitted.
    if (isClosed())
        co_return;
    if (loaded)
        emitState(EditOrderStates(*loaded));
    else if (failure == QLatin1String("not_found_error"))
        emitState(edit_order::OrderNotFound(started));
    else
        emitState(edit_order::OrderErrorPage(started));
}

QCoro::Task<> EditOrderBloc::_editOrderEvent(const EditOrderEvent &event) {
    const UpdateOrderRequest request = event.request;
    // The document is named after the order edited.
    const QString number = model().numberOrder;
    // This function is no coroutine and returns before the save is done, so the lambda holds
    // copies of the repository pointer and the request.
    return saveOrder([orders = _orders, request]() { return updated(orders, request); },
                     request.clientId, number.isEmpty() ? std::nullopt : std::optional(number));
}
