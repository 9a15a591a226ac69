#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// A document template of the company.
class TemplateModel {
public:
    int id = 0;
    int companyId = 0;
    std::optional<QString> description{};
    std::optional<QString> type{};   // "OR" order, "IN" invoice, "CN" credit note
    std::optional<bool> byDefault{}; // the default template of its type
    std::optional<QString> url{};    // the template's HTML file on the server

    static TemplateModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const TemplateModel &) const = default;
};
