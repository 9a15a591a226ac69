#pragma once

#include "platform/json/json_record.h"

#include <QString>

// A new picture of the user: the bytes in standard base64 and the file's extension.
struct UpdateUserPhotoRequest {
    QString userName{};
    QString base64File{};
    QString fileExtension{};

    void toJson(JsonWriter &json) const {
        json.write("userName", userName)
            .write("base64File", base64File)
            .write("fileExtension", fileExtension);
    }
    bool operator==(const UpdateUserPhotoRequest &) const = default;
};
