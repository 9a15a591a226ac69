#pragma once

#include "contract/templates/template_model.h"
#include "store/stored_row.h"

// A document template as the store keeps it ("templates"): what the list
// shows, and the uploaded file itself ("html", base64), which it does not.
class TemplateRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString type() const { return text("type"); }
    bool byDefault() const { return flag("byDefault"); }

    // The record the client reads.
    TemplateModel model() const {
        const QJsonValue flagged = value("byDefault");
        return {int(id()),
                int(integer("companyId")),
                optionalText("description"),
                optionalText("type"),
                flagged.isBool() ? std::optional(flagged.toBool()) : std::nullopt,
                optionalText("url")};
    }
    // A new template of the company `companyId` under the identifier `id`,
    // with its file `html`.
    static QJsonObject of(qint64 id, qint64 companyId, const QString &description,
                          const QString &type, bool byDefault, const QByteArray &html) {
        return {{QStringLiteral("id"), id},
                {QStringLiteral("companyId"), companyId},
                {QStringLiteral("description"), description},
                {QStringLiteral("type"), type},
                {QStringLiteral("byDefault"), byDefault},
                {QStringLiteral("url"), QStringLiteral("/templates/%1.html").arg(id)},
                {QStringLiteral("html"), QString::fromLatin1(html.toBase64())}};
    }
};
