#include "ui/shared/pictures/picture_file.h"

#include "platform/localization/localization.h"

#include <QFile>
#include <QFileInfo>

namespace {
// The bytes that open a PNG, JPEG or WEBP file: read by hand, as the WEBP
// reader is a plug-in a workstation may lack.
bool looksLikePicture(const QByteArray &bytes) {
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff") ||
           (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP");
}
} // namespace

const QStringList &PictureFile::extensions() {
    static const QStringList list{QStringLiteral("png"), QStringLiteral("jpg"),
                                  QStringLiteral("jpeg"), QStringLiteral("webp")};
    return list;
}

std::optional<PictureFile> PictureFile::read(const QString &path, QString *errorKey) {
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    if (!info.fileName().contains(u'.') || !extensions().contains(extension)) {
        *errorKey = QStringLiteral("picture_type_error");
        return std::nullopt;
    }
    if (info.size() > sizeLimit) {
        *errorKey = QStringLiteral("picture_size_error");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorKey = QStringLiteral("picture_read_error");
        return std::nullopt;
    }
    // Read no more than the limit, should the file have grown since.
    QByteArray bytes = file.read(sizeLimit + 1);
    if (bytes.size() > sizeLimit) {
        *errorKey = QStringLiteral("picture_size_error");
        return std::nullopt;
    }
    if (!looksLikePicture(bytes)) {
        *errorKey = QStringLiteral("picture_read_error");
        return std::nullopt;
    }
    return PictureFile{std::move(bytes), extension};
}

QString PictureFile::dialogFilter() {
    return QStringLiteral("%1 (*.png *.jpg *.jpeg *.webp *.PNG *.JPG *.JPEG *.WEBP)")
        .arg(i18n("Image files"));
}
