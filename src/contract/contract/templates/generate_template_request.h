#pragma once

#include "platform/json/json_fwd.h"

#include <QString>
#include <QStringList>

#include <optional>

// Asks the server for a PDF document rendered from a template, with the labels
// in the user's language (records/templates/print_requests.h builds it): the
// identifiers each document needs, the others empty.
struct GenerateTemplateRequest {
    QStringList translations{};
    bool isShowOnly = false; // a template preview
    std::optional<qint64> templateId{};
    std::optional<bool> byDefault{};
    QString type{}; // "OR" order, "IN" invoice, "CN" credit note
    std::optional<qint64> invoiceId{};
    std::optional<qint64> orderId{};
    std::optional<qint64> creditNoteId{};
    std::optional<qint64> clientId{};
    QString comment{};
    // The receipt roll the user's printer takes ("80mm", "58mm"): the server
    // then prints the document on its receipt template, at that width. Sent
    // only when set.
    std::optional<QString> paper{};

    static GenerateTemplateRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const GenerateTemplateRequest &) const = default;
};
