#pragma once

#include "platform/json/json_record.h"
#include "records/invoices/invoice_model.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

// One page of an invoice list, or of the completed-invoice search of the
// new-credit-note page.
class InvoiceStateModel {
public:
    QList<InvoiceModel> invoices{};
    PaginationMetadataModel metadata{};

    // No invoices, on the initial page.
    static InvoiceStateModel initial() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "invoices" and "metadata", both required.
    static InvoiceStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<InvoiceModel>>("invoices"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const InvoiceStateModel &) const = default;
};
