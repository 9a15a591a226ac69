#pragma once

#include "ui/order_editor/order_not_found.h"

// The invoice view has a state of this name too.
namespace view_invoice {

// Where the invoice view stands when its invoice cannot be had: the warning
// picture over "Invoice has not been found".
class InvoiceNotFound : public order_editor::OrderNotFound {
    Q_OBJECT
public:
    explicit InvoiceNotFound(QWidget *parent = nullptr);
};

} // namespace view_invoice
