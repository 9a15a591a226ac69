#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// A new picture of the user: the bytes in standard base64 and the file's extension.
struct UpdateUserPhotoRequest {
    QString userName{};
    QString base64File{}; // bounded by the body's size; its reader checks the bytes
    QString fileExtension{};

    static UpdateUserPhotoRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateUserPhotoRequest &) const = default;
};
