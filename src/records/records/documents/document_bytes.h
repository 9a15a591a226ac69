#pragma once

#include "platform/json/json_record.h"

#include <QByteArray>

#include <optional>

// The printed document of a state model is set by its state holder; JSON cannot
// carry its bytes, so an answer that holds anything but null under "pdfFile" is
// refused.
inline std::optional<QByteArray> noDocumentIn(const JsonReader &json) {
    if (json.hasValue("pdfFile"))
        throw JsonError("pdfFile: a document cannot come as JSON");
    return std::nullopt;
}
