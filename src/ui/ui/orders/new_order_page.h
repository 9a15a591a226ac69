#pragma once

#include "domain/orders/new_order_bloc.h"
#include "records/orders/orders_permissions.h"
#include "ui/order_editor/editor_services.h"
#include "ui/shared/navigation/holder_maker.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace order_editor {
class OrderEditorMainView;
} // namespace order_editor
struct AppContext;

// The page of "/home/orders/create", where an order is taken. It owns a fresh
// NewOrderBloc for the visit, hands it to every view and dialog below it, and
// turns the holder's one-shot states into dialogs and navigation. An answer
// that arrives after the page has gone finds its holder closed and does
// nothing.
class NewOrderPage : public QWidget {
    Q_OBJECT
public:
    using Holder = NewOrderBloc;

    static inline const QString &route = RoutePaths::createOrder;
    static inline const QString ordersRoute = QStringLiteral("/home/orders");
    // The name its drafts are kept under.
    static inline const QString draftKind = QStringLiteral("order");

    // The client's identification and the product code to start from; the
    // seller picker offers the sellers of `sellers`.
    NewOrderPage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                 const HolderMaker<NewOrderBloc> &make, std::optional<QString> clientText,
                 std::optional<QString> productText, QWidget *parent = nullptr);

    NewOrderBloc *bloc() const { return _bloc.get(); }
    order_editor::OrderEditorMainView *mainView() const { return _main; }

private:
    void listen(const NewOrderBloc::StatePtr &state);

    order_editor::EditorServices _services;
    BlocOwner<NewOrderBloc> _bloc;
    order_editor::OrderEditorMainView *_main;
};
