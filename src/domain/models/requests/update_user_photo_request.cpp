/*
 * Writes three strings; the picture must already be base64, since nothing encodes it here.
 */
#include "domain/models/requests/update_user_photo_request.h"

void UpdateUserPhotoRequest::toJson(JsonWriter &json) const { json.write("userName", userName).write("base64File", base64File).write("fileExtension", fileExtension); }
