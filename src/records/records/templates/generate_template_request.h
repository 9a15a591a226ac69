#pragma once

#include "platform/json/json_fwd.h"
#include "records/templates/template_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// Asks the server for a PDF document rendered from a template, with the labels
// in the user's language. The builders set the identifiers each document needs
// and leave the others empty.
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

    // An order; its client is given after the order was created or edited.
    static GenerateTemplateRequest forOrder(qint64 orderId,
                                            std::optional<qint64> clientId = std::nullopt);
    static GenerateTemplateRequest forInvoice(qint64 invoiceId);
    static GenerateTemplateRequest forCreditNote(qint64 creditNoteId);
    // The preview of a template row; a template without a default flag counts as not default.
    static GenerateTemplateRequest preview(qint64 templateId, std::optional<bool> byDefault,
                                           const QString &type);
    static GenerateTemplateRequest preview(const TemplateModel &row) {
        return preview(row.id, row.byDefault, row.type.value_or(QString()));
    }

    void toJson(JsonWriter &json) const;
    bool operator==(const GenerateTemplateRequest &) const = default;
};
