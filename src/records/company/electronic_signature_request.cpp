/*
 * Writes the signature's four fields as JSON, each under a key spelled like its member, the
 * password included.
 */
#include "records/company/electronic_signature_request.h"

void ElectronicSignatureRequest::toJson(JsonWriter &json) const {
    json.write("electronicSignatureName", electronicSignatureName)
        .write("electronicSignatureFile", electronicSignatureFile)
        .write("electronicSignaturePassword", electronicSignaturePassword)
        .write("electronicSignatureExpDate", electronicSignatureExpDate);
}
