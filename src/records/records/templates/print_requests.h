#pragma once

#include "contract/templates/generate_template_request.h"
#include "contract/templates/template_model.h"

#include <QString>

#include <optional>

// The printed documents asked of the server, with the labels and the comment
// in the current language.
namespace PrintRequests {

// An order; its client is given after the order was created or edited.
GenerateTemplateRequest forOrder(qint64 orderId, std::optional<qint64> clientId = std::nullopt);
GenerateTemplateRequest forInvoice(qint64 invoiceId);
GenerateTemplateRequest forCreditNote(qint64 creditNoteId);
// The preview of a template row; a template without a default flag counts as not default.
GenerateTemplateRequest preview(qint64 templateId, std::optional<bool> byDefault,
                                const QString &type);
inline GenerateTemplateRequest preview(const TemplateModel &row) {
    return preview(row.id, row.byDefault, row.type.value_or(QString()));
}

} // namespace PrintRequests
