#include "contract/documents/document_product_request.h"

#include "platform/json/json_fields.h"

namespace {
// The server prices a line itself: it reads the total sent with it for no sum,
// and takes a line without one. Its rules for the other values (a quantity
// above 0 with at most seven decimals...) refuse the line with their reason.
template <typename Request> const auto &fieldsOf() {
    static const JsonFields fields{
        JsonField::required("productId", &Request::productId),
        JsonField::required("quantity", &Request::quantity),
        JsonField::required("price", &Request::price),
        JsonField::required("discount", &Request::discount),
        JsonField::withDefault("total", &Request::total, 0.0),
    };
    return fields;
}
} // namespace

template <typename Kind>
DocumentProductRequest<Kind> DocumentProductRequest<Kind>::fromJson(const JsonReader &json) {
    return fieldsOf<DocumentProductRequest>().read(json);
}

template <typename Kind> void DocumentProductRequest<Kind>::toJson(JsonWriter &json) const {
    fieldsOf<DocumentProductRequest>().write(json, *this);
}

template struct DocumentProductRequest<OrderProductKind>;
template struct DocumentProductRequest<InvoiceProductKind>;
template struct DocumentProductRequest<CreditNoteProductKind>;
