#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// Why the server refused an uploaded template, as its 422 answer tells it:
// what is wrong ("unknownPlaceholder", "unclosedBlock"...), the placeholder or
// block it concerns, the line (from 1) and the server's own English words.
struct TemplateProblemModel {
    QString problem{};
    QString name{};
    int line = 0;
    QString message{};

    static TemplateProblemModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const TemplateProblemModel &) const = default;

    // The user's sentence for the problem, in the user's language: "Unknown
    // placeholder "totl" on line 12". A problem this program does not know is
    // told in the server's words.
    QString shownText() const;
    // The shown text of a refusal's answer, or nothing when the answer is not
    // a template's problem.
    static std::optional<QString> shownTextOf(const QString &answer);
};
