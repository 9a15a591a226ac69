#pragma once

#include "platform/json/json_fwd.h"

#include <QtGlobal>

// One line of a document being saved: orders, invoices and credit notes send
// their lines alike, each under its own request type.
template <typename Kind> struct DocumentProductRequest {
    qint64 productId = 0;
    double quantity = 0;
    double price = 0;
    double discount = 0; // the line's discount percentage
    double total = 0;

    // The line as the editors hold it (an OrderProductModel); the discount is
    // the line's own discount field, not its discountPercent.
    template <typename Line> static DocumentProductRequest fromLine(const Line &line) {
        return {line.product.id, line.quantity, line.price, line.discount, line.total};
    }

    static DocumentProductRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DocumentProductRequest &) const = default;
};

using OrderProductRequest = DocumentProductRequest<struct OrderProductKind>;
using InvoiceProductRequest = DocumentProductRequest<struct InvoiceProductKind>;
using CreditNoteProductRequest = DocumentProductRequest<struct CreditNoteProductKind>;
