#include "records/company/electronic_signature_request.h"

#include "platform/json/json_record.h"

void ElectronicSignatureRequest::toJson(JsonWriter &json) const {
    json.write("electronicSignatureName", electronicSignatureName)
        .write("electronicSignatureFile", electronicSignatureFile);
    // Without a new password the key is left out and the server keeps its own.
    if (electronicSignaturePassword)
        json.write("electronicSignaturePassword", *electronicSignaturePassword);
    json.write("electronicSignatureExpDate", electronicSignatureExpDate);
}
