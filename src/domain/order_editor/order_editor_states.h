#pragma once

#include "platform/bloc/bloc.h"
#include "records/catalog/products_state_model.h"
#include "records/clients/clients_state_model.h"

#include <type_traits>

// The states both order editors emit, over the editor's own plain state
// (`Base`, a ModelState of its model): each carries the editor's model, and the
// subclass only adds a signal for a view. A feature names them with aliases in
// its namespace (new_order::ShowOrder...).
namespace order_editor {

template <typename Base> using ModelOf = std::remove_cvref_t<decltype(std::declval<Base>().model)>;

// A signal state that carries one more value besides the model.
template <typename Base, typename Value> class StateWith : public Base {
public:
    StateWith(ModelOf<Base> model, Value value)
        : Base(std::move(model))
        , value(std::move(value)) {}
    bool equals(const BlocState &other) const override {
        return Base::equals(other) && static_cast<const StateWith &>(other).value == value;
    }
    Value value;
};

// A client search is running.
template <typename Base> class OrderClientLoading : public Base {
public:
    using Base::Base;
};

// Open the client pop-up with these clients.
template <typename Base> class ShowSearchOrderClient : public StateWith<Base, ClientsStateModel> {
public:
    using StateWith<Base, ClientsStateModel>::StateWith;
    const ClientsStateModel &clients() const { return this->value; }
};

// The client pop-up's own search has new results.
template <typename Base>
class ShowSearchOrderClientPopup : public StateWith<Base, ClientsStateModel> {
public:
    using StateWith<Base, ClientsStateModel>::StateWith;
    const ClientsStateModel &clients() const { return this->value; }
};

// A client was chosen: the search bar empties its client field.
template <typename Base> class ClearOrderClient : public Base {
public:
    using Base::Base;
};

// Open the create-client dialog with the model's typed identification.
template <typename Base> class ShowAddClient : public Base {
public:
    using Base::Base;
};

// A product search is running.
template <typename Base> class OrderProductLoading : public Base {
public:
    using Base::Base;
};

// Open the product pop-up with these products.
template <typename Base> class ShowSearchOrderProduct : public StateWith<Base, ProductsStateModel> {
public:
    using StateWith<Base, ProductsStateModel>::StateWith;
    const ProductsStateModel &products() const { return this->value; }
};

// The product pop-up's own search has new results.
template <typename Base>
class ShowSearchOrderProductPopup : public StateWith<Base, ProductsStateModel> {
public:
    using StateWith<Base, ProductsStateModel>::StateWith;
    const ProductsStateModel &products() const { return this->value; }
};

// A line was added or changed: the search bar empties its product code field.
template <typename Base> class ClearOrderProduct : public Base {
public:
    using Base::Base;
};

// The sellers changed.
template <typename Base> class RefreshNewOrderState : public Base {
public:
    using Base::Base;
};

// Open the document view for the model's printed order.
template <typename Base> class ShowOrder : public Base {
public:
    using Base::Base;
};

// The order was saved: go to the order list.
template <typename Base> class RedirectOnSuccess : public Base {
public:
    using Base::Base;
};

} // namespace order_editor
