#pragma once

#include "platform/json/json_record.h"

// Every request that carries nothing but the identifier of what it acts on. All
// of them are written alike, {"id": n}; each kind is its own type so that one
// cannot be passed where another is expected.
template <typename Kind> struct IdentifierRequest {
    qint64 id = 0;

    static IdentifierRequest fromJson(const JsonReader &json) {
        return {json.required<qint64>("id")};
    }
    void toJson(JsonWriter &json) const { json.write("id", id); }
    bool operator==(const IdentifierRequest &) const = default;
};

// Clients, sellers, templates and roles.
using DeleteClientRequest = IdentifierRequest<struct DeleteClientKind>;
using DeleteSellerRequest = IdentifierRequest<struct DeleteSellerKind>;
using DeleteTemplateRequest = IdentifierRequest<struct DeleteTemplateKind>;
using DeleteRoleRoutesRequest = IdentifierRequest<struct DeleteRoleRoutesKind>; // the role's id

// Orders, invoices and credit notes. The two Generate requests travel in the path.
using DeleteOrderRequest = IdentifierRequest<struct DeleteOrderKind>;
using CancelInvoiceRequest = IdentifierRequest<struct CancelInvoiceKind>;
using CancelCreditNoteRequest = IdentifierRequest<struct CancelCreditNoteKind>;
using GenerateFromOrderRequest = IdentifierRequest<struct GenerateFromOrderKind>;
using GenerateFromInvoiceRequest = IdentifierRequest<struct GenerateFromInvoiceKind>;

// The catalog.
using DeleteProductRequest = IdentifierRequest<struct DeleteProductKind>;
using DeleteFamilyRequest = IdentifierRequest<struct DeleteFamilyKind>;
// The family whose taxes the server applies to all of its products.
using UpdateFamilyProductsTaxesRequest = IdentifierRequest<struct UpdateFamilyProductsTaxesKind>;
using DeleteParameterRequest = IdentifierRequest<struct DeleteParameterKind>;
using DeleteTaxRequest = IdentifierRequest<struct DeleteTaxKind>;
using DeleteWarehouseRequest = IdentifierRequest<struct DeleteWarehouseKind>;
