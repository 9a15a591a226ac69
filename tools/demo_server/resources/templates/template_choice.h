#pragma once

#include "reports/document_template.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class Store;

// A template and the paper it is laid out on.
struct ChosenTemplate {
    DocumentTemplate layout;
    TemplatePaper paper;
};

// Which of the shop's templates prints a document. The templates are stored
// as uploaded (base64 HTML, read again at each print); the server's own
// samples (resources/templates/samples/) stand in where the shop has none.
namespace TemplateChoice {

// The sample for a document type ("OR", "IN", "CN"), or the 80 mm receipt.
ChosenTemplate sample(const QString &type);
ChosenTemplate receiptSample();
// The sample file itself, as the demo shop's templates hold it.
QByteArray sampleFile(const QString &name);

// The template of a stored row; throws TemplateProblem when it does not read.
ChosenTemplate stored(const QJsonObject &row);

// The template that prints a document of `type`:
// - the one the request names (`templateId`), refused when it does not read;
// - asked for a receipt roll: the shop's roll templates, its type's first,
//   then the default ones, then the newest, laid out at the roll's width
//   (the server's receipt when the shop has none);
// - otherwise the default of its type (the server's sample when there is
//   none, or it does not read).
ChosenTemplate forDocument(const Store &store, const QString &type,
                           std::optional<qint64> templateId, std::optional<TemplatePaper> roll);

} // namespace TemplateChoice
