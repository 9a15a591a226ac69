#pragma once

#include "platform/bloc/bloc.h"
#include "platform/bloc/status_state.h"
#include "records/catalog/products_state_model.h"
#include "records/clients/clients_state_model.h"

#include <type_traits>

// The states both order editors emit, over the editor's own plain state
// (`Base`, an EditorState of its model): each carries the editor's model and
// its status, which the views read; the subclass only adds the value of a
// signal that carries one. A feature names them with aliases in its namespace
// (new_order::ShowOrder...).
namespace order_editor {

// What an editor's state tells its views: the plain state, or the signal it
// carries. The first ones are every editor's; then those of loading an order
// to edit, and those of a document made from others and paid.
enum class EditorStatus {
    Plain,
    ClientLoading,
    ClientsFound,
    ClientsPopup,
    ClientChosen,
    AddClient,
    ProductLoading,
    ProductsFound,
    ProductsPopup,
    LineChanged,
    SellersChanged,
    ShowOrder,
    Redirect,
    LoadingOrder,
    OrderNotFound,
    OrderError,
    SourceLoading,
    Converting,
    SourcesFound,
    SourcesPopup,
    ShowCreatePayment,
    CheckingPayments,
    CheckPayments,
    Paid,
    DisableExit,
    Payments,
    ShowDocument,
};

// The plain state of an editor over its model `M`.
template <typename M> using EditorState = StatusState<M, EditorStatus, EditorStatus::Plain>;

template <typename Base> using ModelOf = std::remove_cvref_t<decltype(std::declval<Base>().model)>;

// A signal state that carries one more value besides the model.
template <typename Base, EditorStatus S, typename Value> class StateWith : public Base {
public:
    StateWith(ModelOf<Base> model, Value value)
        : Base(std::move(model), S)
        , value(std::move(value)) {}
    bool equals(const BlocState &other) const override {
        return Base::equals(other) && static_cast<const StateWith &>(other).value == value;
    }
    Value value;
};

// A client search is running.
template <typename Base>
class OrderClientLoading : public WithStatus<Base, EditorStatus::ClientLoading> {
public:
    using WithStatus<Base, EditorStatus::ClientLoading>::WithStatus;
};

// Open the client pop-up with these clients.
template <typename Base>
class ShowSearchOrderClient
    : public StateWith<Base, EditorStatus::ClientsFound, ClientsStateModel> {
public:
    using StateWith<Base, EditorStatus::ClientsFound, ClientsStateModel>::StateWith;
    const ClientsStateModel &clients() const { return this->value; }
};

// The client pop-up's own search has new results.
template <typename Base>
class ShowSearchOrderClientPopup
    : public StateWith<Base, EditorStatus::ClientsPopup, ClientsStateModel> {
public:
    using StateWith<Base, EditorStatus::ClientsPopup, ClientsStateModel>::StateWith;
    const ClientsStateModel &clients() const { return this->value; }
};

// A client was chosen: the search bar empties its client field.
template <typename Base>
class ClearOrderClient : public WithStatus<Base, EditorStatus::ClientChosen> {
public:
    using WithStatus<Base, EditorStatus::ClientChosen>::WithStatus;
};

// Open the create-client dialog with the model's typed identification.
template <typename Base> class ShowAddClient : public WithStatus<Base, EditorStatus::AddClient> {
public:
    using WithStatus<Base, EditorStatus::AddClient>::WithStatus;
};

// A product search is running.
template <typename Base>
class OrderProductLoading : public WithStatus<Base, EditorStatus::ProductLoading> {
public:
    using WithStatus<Base, EditorStatus::ProductLoading>::WithStatus;
};

// Open the product pop-up with these products.
template <typename Base>
class ShowSearchOrderProduct
    : public StateWith<Base, EditorStatus::ProductsFound, ProductsStateModel> {
public:
    using StateWith<Base, EditorStatus::ProductsFound, ProductsStateModel>::StateWith;
    const ProductsStateModel &products() const { return this->value; }
};

// The product pop-up's own search has new results.
template <typename Base>
class ShowSearchOrderProductPopup
    : public StateWith<Base, EditorStatus::ProductsPopup, ProductsStateModel> {
public:
    using StateWith<Base, EditorStatus::ProductsPopup, ProductsStateModel>::StateWith;
    const ProductsStateModel &products() const { return this->value; }
};

// A line was added or changed: the search bar empties its product code field.
template <typename Base>
class ClearOrderProduct : public WithStatus<Base, EditorStatus::LineChanged> {
public:
    using WithStatus<Base, EditorStatus::LineChanged>::WithStatus;
};

// The sellers changed.
template <typename Base>
class RefreshNewOrderState : public WithStatus<Base, EditorStatus::SellersChanged> {
public:
    using WithStatus<Base, EditorStatus::SellersChanged>::WithStatus;
};

// Open the document view for the model's printed order.
template <typename Base> class ShowOrder : public WithStatus<Base, EditorStatus::ShowOrder> {
public:
    using WithStatus<Base, EditorStatus::ShowOrder>::WithStatus;
};

// The order was saved: go to the order list.
template <typename Base> class RedirectOnSuccess : public WithStatus<Base, EditorStatus::Redirect> {
public:
    using WithStatus<Base, EditorStatus::Redirect>::WithStatus;
};

} // namespace order_editor
