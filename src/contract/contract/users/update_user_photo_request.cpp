/*
 * Reads and writes the request for a new user picture through one field table, used in both
 * directions.
 */
#include "contract/users/update_user_photo_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// All three values are required. The user name and extension must be filled and short, while the
// picture's text has no bound here because its length follows the file.
const JsonFields fields{
    JsonField::required("userName", &UpdateUserPhotoRequest::userName,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::required("base64File", &UpdateUserPhotoRequest::base64File),
    JsonField::required("fileExtension", &UpdateUserPhotoRequest::fileExtension,
                        JsonBounds::filledText(Limits::maxText)),
};
} // namespace

UpdateUserPhotoRequest UpdateUserPhotoRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void UpdateUserPhotoRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
