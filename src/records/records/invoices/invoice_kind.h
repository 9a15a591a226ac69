#pragma once

#include "contract/shared/identifier_requests.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/invoice_state_model.h"
#include "records/invoices/invoices_permissions.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "records/orders/orders_state_model.h"
#include "records/shared/search_requests.h"
#include "records/templates/print_requests.h"

#include <QList>
#include <QString>

#include <optional>

struct DraftSources;

// The invoice as a kind of billing document: made from orders and paid by the
// client. The billing document's holders, repositories and pages read here
// what differs from a credit note.
struct InvoiceKind {
    using Draft = NewInvoiceStateModel;         // the invoice being made
    using Sources = OrdersStateModel;           // a search for the orders it is made from
    using Request = CreateInvoiceRequest;       // one payment
    using Row = InvoiceModel;                   // one row of the list
    using Page = InvoiceStateModel;             // one page of the list
    using View = ViewInvoiceStateModel;         // one stored invoice
    using Search = SearchInvoiceRequest;        // which stored invoice
    using CancelRequest = CancelInvoiceRequest; // which invoice to invalidate

    // One order found, and the id the server makes an invoice from.
    using SourceRow = OrderModel;
    static qint64 sourceId(const SourceRow &order) { return order.order.id; }

    // The invoice being made sells from stock at today's prices; a credit
    // note returns what an invoice billed.
    static constexpr bool returnsBilledLines = false;
    // The server bills an order's lines only as the order stored them: the
    // lines the orders bring are kept as they are (more may be added).
    static constexpr bool keepsSourceLines = true;
    // The translation key of what keeps "Pay" from opening the payment
    // dialog: no lines, or a line without taxes; nothing when it may open.
    static std::optional<QString> paymentRefusal(const Draft &invoice);
    // A change of client keeps the orders' links.
    static void clientChanged(Draft &) {}
    // What ties the invoice to the orders it is made from, which a draft keeps
    // and puts back; a local change keeps it too, so those orders are closed
    // by the invoice and not invoiced twice.
    static DraftSources sourcesOf(const Draft &invoice);
    static void restoreSources(Draft &invoice, const DraftSources &sources);

    // The kind's list, which a printed invoice returns to, and its module of
    // grants, which the client pop-up of a new invoice asks too.
    static inline const QString &listRoute = RoutePaths::invoices;
    static inline const QString module = QStringLiteral("invoices");
    // The name a new invoice's drafts are kept under, and the question that
    // offers one back.
    static inline const QString draftKind = QStringLiteral("invoice");
    static inline const QString restoreDraftKey = QStringLiteral("restore_invoice_draft");
    // What a sign-in says when a draft of it waits.
    static inline const QString draftWaitingKey = QStringLiteral("invoice_draft_waiting");

    // The list's number column, the invalidate action's key, and the stored
    // invoice's view with the query key that names it.
    static inline const QString numberHeaderKey = QStringLiteral("Invoice Number");
    static inline const QString &cancelAction = ActionKeys::Invoices::cancel;
    static inline const QString &viewRoute = RoutePaths::viewInvoice;
    static inline const QString idKey = QStringLiteral("invoiceId");
    // The company's flag that says the server sends invoices to the ERP itself.
    static inline const QString autoSyncKey = QStringLiteral("invoiceAutoSync");

    // A stored invoice printed again: its template, named after the invoice
    // on show, not after the user's next number.
    static GenerateTemplateRequest printRequest(qint64 id) { return PrintRequests::forInvoice(id); }
    static std::optional<QString> printedNumber(const View &invoice) {
        return invoice.invoiceNumber;
    }

    // Translation keys: a payment, or the printed invoice, failed.
    static inline const QString createErrorKey = QStringLiteral("Error creating invoice");
    static inline const QString printErrorKey = QStringLiteral("Error Generating Invoice");
    // What the stored invoice's "Print" shows when it fails (not translated).
    static inline const QString viewPrintErrorText =
        QStringLiteral("Error Generating Invoice Template");
    // Translation keys of the list's sends: one sent to the tax authority or
    // to the ERP, or a send failed.
    static inline const QString sriSentKey = QStringLiteral("Invoice sent successfully");
    static inline const QString erpSentKey = sriSentKey;
    static inline const QString sendErrorKey = QStringLiteral("Error sending invoice");
};
