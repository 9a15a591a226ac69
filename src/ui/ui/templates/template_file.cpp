/*
 * Reads a template in three steps, the cheapest first: the name's suffix, then the size-limited
 * read, then a look for content. Each failure sets its own key and ends the read.
 */
#include "ui/templates/template_file.h"

#include "platform/localization/i18n.h"
#include "ui/shared/files/chosen_file.h"

#include <QFileInfo>

namespace {
const QString extension = QStringLiteral("html");
} // namespace

std::optional<TemplateFile> TemplateFile::read(const QString &path, QString *errorKey) {
    const QFileInfo info(path);
    if (info.suffix().compare(extension, Qt::CaseInsensitive) != 0) {
        *errorKey = QStringLiteral("File not supported");
        return std::nullopt;
    }
    bool tooLarge = false;
    std::optional<QByteArray> bytes = ChosenFile::read(path, sizeLimit, &tooLarge);
    if (!bytes) {
        *errorKey = tooLarge ? QStringLiteral("template_size_error")
                             : QStringLiteral("template_read_error");
        return std::nullopt;
    }
    // The trimmed copy serves this test alone, so a file of blanks and line breaks counts as empty
    // while an accepted one keeps its bytes as read.
    if (bytes->trimmed().isEmpty()) {
        *errorKey = QStringLiteral("File is empty");
        return std::nullopt;
    }
    return TemplateFile{info.fileName(), std::move(*bytes)};
}

QString TemplateFile::dialogFilter() {
    return QStringLiteral("HTML (*.html *.HTML *.Html)");
}

QString TemplateFile::uploadText() const {
    // The three bytes "<p>" give "PHA+ html".
    return QString::fromLatin1(bytes.toBase64()) + u' ' + extension;
}
