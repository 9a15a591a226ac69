#pragma once

#include "store/stored_row.h"

// A payment of an invoice ("payments") or a refund of a credit note
// ("refunds"), as stored: a refund names its credit note and the invoice the
// credit note was made from.
class PaymentRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString paymentType() const { return text("paymentType"); }
    // The document's total, what this payment paid (or refund gave back) and
    // what was left due after it (below 0: the change given).
    Money total() const { return amount("total"); }
    Money valuePaid() const { return amount("valuePaid"); }
    Money due() const { return amount("due"); }
    qint64 invoiceHeaderId() const { return integer("invoiceHeaderId"); }
    qint64 creditNoteHeaderId() const { return integer("creditNoteHeaderId"); }
    QString invoiceNumber() const { return text("invoiceNumber"); }

    // What the payment left in the drawer (or the refund took out of it):
    // what was paid, less the change given.
    Money kept() const { return due() < Money() ? valuePaid() + due() : valuePaid(); }
};
