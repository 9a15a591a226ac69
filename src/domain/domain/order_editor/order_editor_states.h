#pragma once

#include "contract/clients/clients_state_model.h"
#include "domain/order_editor/editor_status.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/status_state.h"
#include "records/catalog/products_state_model.h"

#include <type_traits>

// The states every order editor emits, over the editor's own plain state
// (`Base`, an EditorState of its model): each is the plain state with a status,
// which the views read, and a search's result where it carries one. A feature
// names them with aliases in its namespace (new_order::ShowOrder...).
namespace order_editor {

// The plain state of an editor over its model `M`.
template <typename M> using EditorState = StatusState<M, EditorStatus, EditorStatus::Plain>;

template <typename Base> using ModelOf = std::remove_cvref_t<decltype(std::declval<Base>().model)>;

// A signal state that carries one more value besides the model: a search's
// result.
template <typename Base, EditorStatus S, typename Value> class StateWith : public Base {
public:
    StateWith(ModelOf<Base> model, Value value)
        : Base(std::move(model), S)
        , value(std::move(value)) {}
    bool equals(const BlocState &other) const override {
        return Base::equals(other) && static_cast<const StateWith &>(other).value == value;
    }
    const Value &result() const { return value; }
    Value value;
};

// A client search is running.
template <typename Base> using OrderClientLoading = WithStatus<Base, EditorStatus::ClientLoading>;

// Open the client pop-up with these clients.
template <typename Base>
using ShowSearchOrderClient = StateWith<Base, EditorStatus::ClientsFound, ClientsStateModel>;

// The client pop-up's own search has new results.
template <typename Base>
using ShowSearchOrderClientPopup = StateWith<Base, EditorStatus::ClientsPopup, ClientsStateModel>;

// A client was chosen: the search bar empties its client field.
template <typename Base> using ClearOrderClient = WithStatus<Base, EditorStatus::ClientChosen>;

// Open the create-client dialog with the model's typed identification.
template <typename Base> using ShowAddClient = WithStatus<Base, EditorStatus::AddClient>;

// A product search is running.
template <typename Base> using OrderProductLoading = WithStatus<Base, EditorStatus::ProductLoading>;

// Open the product pop-up with these products.
template <typename Base>
using ShowSearchOrderProduct = StateWith<Base, EditorStatus::ProductsFound, ProductsStateModel>;

// The product pop-up's own search has new results.
template <typename Base>
using ShowSearchOrderProductPopup =
    StateWith<Base, EditorStatus::ProductsPopup, ProductsStateModel>;

// A line was added or changed: the search bar empties its product code field.
template <typename Base> using ClearOrderProduct = WithStatus<Base, EditorStatus::LineChanged>;

// The sellers changed.
template <typename Base>
using RefreshNewOrderState = WithStatus<Base, EditorStatus::SellersChanged>;

// Open the document view for the model's printed order.
template <typename Base> using ShowOrder = WithStatus<Base, EditorStatus::ShowOrder>;

// The order was saved: go to the order list.
template <typename Base> using RedirectOnSuccess = WithStatus<Base, EditorStatus::Redirect>;

} // namespace order_editor
