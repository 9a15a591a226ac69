/*
 * Loads an HTML template from disk and encodes it for upload. read() checks the suffix and size
 * before it opens the file, then checks the bytes it got, and stops at the first failure with a
 * message key in errorKey.
 */
#include "ui/templates/template_file.h"

#include "platform/localization/localization.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString extension = QStringLiteral("html");
} // namespace

// errorKey must not be null; it is written only on failure. A missing file has size 0, passes the
// size check and is reported when it fails to open.
std::optional<TemplateFile> TemplateFile::read(const QString &path, QString *errorKey) {
    const QFileInfo info(path);
    if (info.suffix().compare(extension, Qt::CaseInsensitive) != 0) {
        *errorKey = QStringLiteral("File not supported");
        return std::nullopt;
    }
    if (info.size() > sizeLimit) {
        *errorKey = QStringLiteral("template_size_error");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorKey = QStringLiteral("template_read_error");
        return std::nullopt;
    }
    // Read no more than the limit, should the file have grown since.
    QByteArray bytes = file.read(sizeLimit + 1);
    if (bytes.size() > sizeLimit) {
        *errorKey = QStringLiteral("template_size_error");
        return std::nullopt;
    }
    // Trimming serves only this test: the bytes are kept with their white space.
    if (bytes.trimmed().isEmpty()) {
        *errorKey = QStringLiteral("File is empty");
        return std::nullopt;
    }
    return TemplateFile{info.fileName(), std::move(bytes)};
}

QString TemplateFile::dialogFilter() {
    return QStringLiteral("HTML (*.html *.HTML *.Html)");
}

QString TemplateFile::uploadText() const {
    return QString::fromLatin1(bytes.toBase64()) + u' ' + extension;
}
