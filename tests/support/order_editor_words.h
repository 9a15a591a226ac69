#pragma once

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_states.h"
#include "platform/bloc/bloc.h"

#include <QString>

// One word per state of an order editor's holder, for the state lists that
// tests compare: "Plain", "ClientLoading", "Clients(2)", "LineChanged"... A
// state of one editor alone is "Other".
template <typename Holder> QString orderEditorWord(const typename Holder::StatePtr &state) {
    using S = OrderEditor::Signal;
    using Base = typename Holder::State;
    switch (Holder::signalOf(*state)) {
    case S::Plain:
        return "Plain";
    case S::ClientLoading:
        return "ClientLoading";
    case S::ClientsFound:
        return QStringLiteral("Clients(%1)")
            .arg(static_cast<const order_editor::ShowSearchOrderClient<Base> &>(*state)
                     .result()
                     .clients.size());
    case S::ClientsPopup:
        return "ClientsPopup";
    case S::ClientChosen:
        return "ClientChosen";
    case S::AddClient:
        return "AddClient";
    case S::ProductLoading:
        return "ProductLoading";
    case S::ProductsFound:
        return QStringLiteral("Products(%1)")
            .arg(static_cast<const order_editor::ShowSearchOrderProduct<Base> &>(*state)
                     .result()
                     .products.size());
    case S::ProductsPopup:
        return "ProductsPopup";
    case S::LineChanged:
        return "LineChanged";
    case S::SellersChanged:
        return "SellersChanged";
    case S::ShowOrder:
        return "ShowOrder";
    case S::Redirect:
        return "Redirect";
    default: // the states of one editor alone
        return "Other";
    }
}

// The word of a state that a document's payment passes through, the kinds
// named in this order; empty for a state of another kind.
template <typename ShowCreatePayment, typename CheckingPayments, typename CheckPayments,
          typename Paid, typename DisableExit>
QString paymentWord(const BlocState *state) {
    if (dynamic_cast<const ShowCreatePayment *>(state))
        return "ShowCreatePayment";
    if (dynamic_cast<const CheckingPayments *>(state))
        return "CheckingPayments";
    if (dynamic_cast<const CheckPayments *>(state))
        return "CheckPayments";
    if (dynamic_cast<const Paid *>(state))
        return "Paid";
    if (dynamic_cast<const DisableExit *>(state))
        return "DisableExit";
    return {};
}
