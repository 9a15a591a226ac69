#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "contract/templates/template_model.h"
#include "platform/json/json_fwd.h"
#include "records/account/user_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One page of the template settings list, with the document of the last
// preview. The preview sets the document on the current model; a search
// replaces the model with one without a document.
class TemplatesStateModel {
public:
    QList<TemplateModel> templates{};
    PaginationMetadataModel metadata{};
    std::optional<QByteArray> pdfFile{};
    std::optional<QString> fileName{};

    // No templates, on the initial page, no document.
    static TemplatesStateModel empty() { return {{}, PaginationMetadataModel::initial(), {}, {}}; }

    // The name of a previewed document: the translated type, the user's number
    // for that type and today's day-month-year, joined by "_".
    static QString documentName(const QString &type, const UserModel &user);
    // The same with the document's own number.
    static QString documentName(const QString &type, const QString &number);

    // The answer's "templates" and "metadata", both required; no document.
    static TemplatesStateModel fromJson(const JsonReader &json);

    bool operator==(const TemplatesStateModel &) const = default;
};
