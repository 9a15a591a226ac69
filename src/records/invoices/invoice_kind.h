#pragma once

#include "records/invoices/create_invoice_request.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/orders/orders_state_model.h"

#include <QString>

#include <optional>

// The invoice as a kind of billing document: made from orders and paid by the
// client. The billing document's holders and pages read here what differs
// from a credit note.
struct InvoiceKind {
    using Draft = NewInvoiceStateModel;   // the invoice being made
    using Sources = OrdersStateModel;     // a search for the orders it is made from
    using Request = CreateInvoiceRequest; // one payment

    // The order a search found when it found exactly one.
    static std::optional<qint64> onlySource(const Sources &found) {
        if (found.orders.size() != 1)
            return std::nullopt;
        return found.orders.first().order.id;
    }

    // Translation keys: a payment, or the printed invoice, failed.
    static inline const QString createErrorKey = QStringLiteral("Error creating invoice");
    static inline const QString printErrorKey = QStringLiteral("Error Generating Invoice");
};
