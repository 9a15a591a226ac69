/*
 * Passes the credit-note message to the shared not-found panel and names the widget.
 */
#include "ui/credit_notes/credit_note_not_found.h"

namespace view_credit_note {

CreditNoteNotFound::CreditNoteNotFound(QWidget *parent)
    : OrderNotFound(QStringLiteral("Credit Note has not been found"), parent) {
    setObjectName(QStringLiteral("creditNoteNotFound"));
}

} // namespace view_credit_note
