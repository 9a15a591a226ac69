/*
 * Puts the order view's two actions in a row and keeps them in step with the bloc. Edit goes to
 * the router with a link built from the order's id, while Print sends the bloc an event. Each bloc
 * signal runs rebuild(), which derives both buttons' state from the model and isPrinting(), so no
 * state is kept here.
 */
#include "ui/widgets/home/view_order/order_buttons.h"

#include "domain/blocs/view_order/view_order_bloc.h"
#include "router/router.h"
#include "ui/widgets/home/orders/orders_table.h"
#include "ui/widgets/misc/button_row.h"
#include "utilities/user_roles/route_paths.h"

#include <QBoxLayout>
#include <QPushButton>

namespace view_order {

QPushButton *OrderButtons::button(const QString &key, const QString &icon, const QString &name,
                                  QWidget *parent) {
    return ButtonRow::make({.key = key, .name = name, .icon = icon, .height = buttonHeight},
                           parent);
}

OrderButtons::OrderButtons(ViewOrderBloc *bloc, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc) {
    // A completed order's Edit leaves its place empty.
    auto *buttons = new ButtonRow(Qt::Horizontal,
                                  {{.key = QStringLiteral("Edit"),
                                    .name = QStringLiteral("editButton"),
                                    .icon = QStringLiteral(":/assets/icons/edit.svg"),
                                    .height = buttonHeight,
                                    .keepsPlace = true},
                                   {.key = QStringLiteral("Print"),
                                    .name = QStringLiteral("printButton"),
                                    .icon = QStringLiteral(":/assets/icons/print.svg"),
                                    .height = buttonHeight}},
                                  this);
    // The indexes follow the order of the list above: reordering its entries means changing these
    // too.
    _edit = buttons->button(0);
    _print = buttons->button(1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buttons);

    connect(_edit, &QPushButton::clicked, this, [this] {
        // The id is read at the press, not when the button is made, so the link follows the order
        // then in the bloc.
        Router::go(this, orders::OrdersTable::orderLink(RoutePaths::editOrder, _bloc->model().id));
    });
    connect(_print, &QPushButton::clicked, this, [this] {
        // Disabled at once, before the event goes out, so a second press cannot ask for the
        // document twice. It is rebuild() that enables the button again, at a signal that finds
        // isPrinting() false.
        _print->setEnabled(false);
        GenerateTemplateRequest request = GenerateTemplateRequest::forOrder(_bloc->model().id);
        _bloc->add(view_order::GenerateTemplateOrderEvent(std::move(request)));
    });
    bloc->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    // Sets the first state, as the buttons would otherwise wait for a signal. It needs _edit and
    // _print to be assigned already.
    rebuild();
}

void OrderButtons::rebuild() {
    // The state is compared as the exact text "Completed"; any other state, an empty one included,
    // shows Edit.
    _edit->setVisible(_bloc->model().state != QLatin1String("Completed"));
    _print->setEnabled(!_bloc->isPrinting());
}

} // namespace view_order
