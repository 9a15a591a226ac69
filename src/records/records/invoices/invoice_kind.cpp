/*
 * Decides whether an invoice may go on to payment, and carries its links to the orders into a
 * draft and back.
 */
#include "records/invoices/invoice_kind.h"

#include "records/drafts/draft_sources.h"

#include <algorithm>

namespace {
// A missing tax list and an empty one count alike; the first test must stay first, as the second
// dereferences the list.
bool untaxed(const OrderProductModel &line) {
    return !line.product.taxes || line.product.taxes->isEmpty();
}
} // namespace

// The empty case needs its own test: any_of finds nothing in an empty list, so an invoice without
// lines would otherwise pass.
std::optional<QString> InvoiceKind::paymentRefusal(const Draft &invoice) {
    if (invoice.products.isEmpty())
        return QStringLiteral("Please_select_product");
    if (std::any_of(invoice.products.begin(), invoice.products.end(), untaxed))
        return QStringLiteral("No_tax_products");
    return std::nullopt;
}

DraftSources InvoiceKind::sourcesOf(const Draft &invoice) {
    return {.id = invoice.id,
            .numbers = invoice.orderNumbers,
            .ids = invoice.orderIds,
            .date = std::nullopt,
            .state = invoice.state,
            .comment = invoice.comment};
}

// Mirrors sourcesOf, so a field added there must be put back here. The date is left out, since
// sourcesOf never sets it; client and lines stay untouched.
void InvoiceKind::restoreSources(Draft &invoice, const DraftSources &sources) {
    invoice.id = sources.id;
    invoice.orderNumbers = sources.numbers;
    invoice.orderIds = sources.ids;
    invoice.state = sources.state;
    invoice.comment = sources.comment;
}
