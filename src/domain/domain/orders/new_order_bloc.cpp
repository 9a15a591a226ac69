/*
 * Gathers a new order in the shared editor and creates it on the server. postSave turns the model
 * into a request and queues it as an event; _createOrderEvent passes the create call and the
 * client's id to the base class's saveOrder. The model keeps its sellers as a list, converted to
 * and from the editor's two slots.
 */
#include "domain/orders/new_order_bloc.h"

namespace {
NewOrderBloc::Options options() {
    return {.clientSearchCompleteList = false,
            .productSearchInStock = true,
            .oneHitTakesScale = true,
            .plainAfterClientChoice = true,
            .redirectStays = false,
            .saveErrorKey = QStringLiteral("Error creating order"),
            .savedWithoutDocumentKey = QStringLiteral("order_created_without_document")};
}
} // namespace

NewOrderBloc::NewOrderBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                           std::shared_ptr<OrdersRepositoryInterface> orders,
                           OrderEditorRepositories repositories)
    : OrderEditorBloc(options(), NewOrderStateModel{}, ui, vault, user, std::move(repositories))
    , _orders(std::move(orders)) {
    on(&NewOrderBloc::_createOrderEvent);
}

NewOrderBloc::SellerSlots NewOrderBloc::slotsOf(const NewOrderStateModel &model) const {
    return slotsOfList(model.sellers);
}

void NewOrderBloc::setSlots(NewOrderStateModel &model, const SellerSlots &sellers) const {
    model.sellers = listOfSlots(sellers);
}

CreateOrderRequest NewOrderBloc::createRequest(const NewOrderStateModel &model) {
    CreateOrderRequest request{.clientId = model.client.id};
    // A seller without a name shows no chip, and is not saved either.
    QList<SellerModel> sellers = model.sellers;
    // Removing before the ids are read closes the gap: with an unnamed seller first and a named
    // one second, the named one is sent as sellerId.
    sellers.removeIf([](const SellerModel &seller) { return seller.name.isEmpty(); });
    if (!sellers.isEmpty())
        request.sellerId = sellers.at(0).id;
    if (sellers.size() > 1)
        request.secondSellerId = sellers.at(1).id;
    for (const OrderProductModel &line : model.products)
        request.products.append(OrderProductRequest::fromLine(line));
    return request;
}

void NewOrderBloc::postSave() {
    add(CreateOrderEvent(createRequest(model())));
}

QCoro::Task<> NewOrderBloc::_createOrderEvent(const CreateOrderEvent &event) {
    const CreateOrderRequest request = event.request;
    // The repository pointer and the request are copied because this function returns before the
    // save ends; saveKey() is read through `this` when the call runs.
    return saveOrder(
        [this, orders = _orders, request]() { return orders->create(request, saveKey()); },
        request.clientId);
}
