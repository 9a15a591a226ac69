/*
 * Adds order columns, tick boxes and "Accept" to the shared SourceDocumentsTable. A box made by
 * `checkCell` reports to `tick`, which updates `_selection` and the button; `accept` sends the ids
 * in one event and closes the pop-up. `_selection` is the record of what is chosen, and the boxes
 * are only drawn from it, so it has to hold each id at most once.
 */
#include "ui/invoices/invoice_orders_table.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "records/shared/server_value_text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

namespace new_invoice {

InvoiceOrdersTable::InvoiceOrdersTable(NewInvoiceBloc *bloc, OrdersStateModel orders,
                                       QWidget *parent)
    : SourceDocumentsTable(bloc, parent)
    , _accept(new QPushButton(i18n("Accept"), this)) {
    setObjectName(QStringLiteral("invoiceOrdersTable"));
    table()->setObjectName(QStringLiteral("invoiceOrders"));
    // An empty holder for the base class to fill; its stretch of 1 in the column gives it the
    // spare height above the button.
    auto *list = new QWidget(this);

    _accept->setObjectName(QStringLiteral("acceptOrdersButton"));
    _accept->setProperty("role", QStringLiteral("positive"));
    _accept->setFixedHeight(44);
    _accept->setCursor(Qt::PointingHandCursor);
    // White on the confirming green reads well in both themes; while nothing is
    // ticked the theme's disabled look shows.
    _accept->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-radius: 6px; font-weight: bold; }"
                       "QPushButton:enabled { color: white; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(list, 1);
    column->addWidget(_accept);

    connect(_accept, &QPushButton::clicked, this, &InvoiceOrdersTable::accept);
    // Offered once an order is ticked: a press always converts something.
    _accept->setEnabled(false);
    // Called here, at the end, when the layout and button exist. From the base class's own
    // constructor a virtual call could not reach this class's `columns`.
    start(list, std::move(orders));
}

// The "Select" column captures `this`, so the returned columns must not be used after the table is
// gone.
QList<TableColumn<OrderModel>> InvoiceOrdersTable::columns() {
    return {
        {.header = "Select",
         .maxWidth = 0,
         .widget = [this](const OrderModel &order,
                          QWidget *parent) { return checkCell(order, parent); },
         .wholeHeader = true},
        {.header = "Order Number",
         .text = [](const OrderModel &o) { return o.order.orderNumber; },
         .maxWidth = 0}, // numbers are read whole
        {.header = "Client Name",
         .text = [](const OrderModel &o) { return o.clientName; },
         .tooltip = [](const OrderModel &o) { return o.clientName; }},
        {.header = "Client ID", .text = [](const OrderModel &o) { return o.clientRuc; }},
        {.header = "Date",
         .text =
             [](const OrderModel &o) {
                 // An order without a valid creation date gets an empty cell.
                 return o.order.createdAt.isValid()
                            ? o.order.createdAt.toString(FormValues::dayPattern)
                            : QString();
             }},
        {.header = "Total",
         .text = [](const OrderModel &o) { return FormatCurrency::format(o.order.total); },
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.header = "State",
         .text = [](const OrderModel &o) { return ServerValueText::state(o.order.state); }},
    };
}

QWidget *InvoiceOrdersTable::checkCell(const OrderModel &order, QWidget *parent) {
    auto *box = new QCheckBox(parent);
    box->setObjectName(QStringLiteral("orderCheckBox"));
    box->setAccessibleName(i18n("Select"));
    box->setCursor(Qt::PointingHandCursor);
    if (parent) { // not the probe that measures the column
        // The id is copied for the connection below, which outlasts the `order` reference.
        const qint64 id = order.order.id;
        // Set before the signal is connected. Otherwise restoring a tick would fire `toggled` and
        // append the id a second time; unticking removes one entry, so the order would stay chosen
        // behind an empty box.
        box->setChecked(_selection.contains(id));
        connect(box, &QCheckBox::toggled, this, [this, id](bool ticked) { tick(id, ticked); });
    }
    return box;
}

void InvoiceOrdersTable::tick(qint64 id, bool ticked) {
    // Keeps ticking order: ticking 7, 3 and 9 and then unticking 3 leaves 7, 9. Ticking 3 again
    // puts it last.
    if (ticked)
        _selection.append(id);
    else
        _selection.removeOne(id);
    _accept->setEnabled(!_selection.isEmpty());
}

void InvoiceOrdersTable::accept() {
    // The button is disabled while nothing is ticked; this check keeps an empty request from being
    // sent however the method is reached.
    if (_selection.isEmpty())
        return;
    closeAndAdd(AddInvoiceOrdersEvent(GenerateFromOrdersRequest{_selection}));
}

} // namespace new_invoice
