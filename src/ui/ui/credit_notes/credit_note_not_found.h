#pragma once

#include "ui/order_editor/order_not_found.h"

// The credit-note view has a state of this name too.
namespace view_credit_note {

// Where the credit-note view stands when its credit note cannot be had: the
// warning picture over "Credit Note has not been found".
class CreditNoteNotFound : public order_editor::OrderNotFound {
    Q_OBJECT
public:
    explicit CreditNoteNotFound(QWidget *parent = nullptr);
};

} // namespace view_credit_note
