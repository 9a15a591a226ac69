#include "contract/company/electronic_signature_request.h"

#include "platform/json/json_fields.h"

namespace {
using R = ElectronicSignatureRequest;
const JsonFields fields{
    JsonField::required("electronicSignatureName", &R::electronicSignatureName,
                        JsonBounds::text(250)),
    // Bounded by the body's size; its reader checks the certificate's bytes.
    JsonField::required("electronicSignatureFile", &R::electronicSignatureFile),
    // Without a new password the key is left out and the server keeps its own.
    JsonField::whenSet("electronicSignaturePassword", &R::electronicSignaturePassword,
                       JsonBounds::text(30)),
    JsonField::optional("electronicSignatureExpDate", &R::electronicSignatureExpDate),
};
} // namespace

ElectronicSignatureRequest ElectronicSignatureRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ElectronicSignatureRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
