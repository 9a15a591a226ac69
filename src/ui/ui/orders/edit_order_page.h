#pragma once

#include "domain/orders/edit_order_bloc.h"
#include "records/orders/orders_permissions.h"
#include "ui/order_editor/editor_services.h"

#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;
struct AppContext;

namespace order_editor {
class OrderEditorMainView;
}

// The page of "/home/orders/edit", where an open order is changed. It owns a
// fresh EditOrderBloc for the visit and loads the order at once: the loading
// view until it arrives, the not-found panel when it cannot be had, and then
// the order editor the new-order page uses, as the editing copy. An answer that
// arrives after the page has gone finds its holder closed and does nothing.
class EditOrderPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::editOrder;

    // The seller picker offers the sellers of `sellers`.
    EditOrderPage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                  std::unique_ptr<EditOrderBloc> bloc, qint64 orderId, QWidget *parent = nullptr);

    EditOrderBloc *bloc() const { return _bloc.get(); }
    // The editor, once the order has been loaded.
    order_editor::OrderEditorMainView *mainView() const { return _main; }
    // What the page shows: the loading view, the not-found panel or the editor.
    QWidget *body() const { return _body; }

private:
    void show(const EditOrderBloc::StatePtr &state);
    void replaceBody(QWidget *body);
    QWidget *editor();

    const AppContext &_context;
    order_editor::EditorServices _services;
    BlocOwner<EditOrderBloc> _bloc;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
    order_editor::OrderEditorMainView *_main = nullptr;
};
