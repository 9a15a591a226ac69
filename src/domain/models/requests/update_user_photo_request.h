#pragma once

#include "platform/json/json.h"

#include <QString>

// A new picture of the user: the bytes in standard base64 and the file's extension.
class UpdateUserPhotoRequest {
public:
    QString userName;
    QString base64File;
    QString fileExtension;

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateUserPhotoRequest &) const = default;
};
