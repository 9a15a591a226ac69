/*
 * Takes a picture file in two stages: first the extension in its name, then its content, read
 * under the size limit and matched against the opening bytes of the accepted formats. The overload
 * with a UIBloc runs the same checks and shows the resulting key as a translated message.
 */
#include "ui/shared/pictures/picture_file.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/files/chosen_file.h"

#include <QFileInfo>

namespace {
// The bytes that open a PNG, JPEG or WEBP file: read by hand, as the WEBP
// reader is a plug-in a workstation may lack.
bool looksLikePicture(const QByteArray &bytes) {
    // In a RIFF file bytes 4 to 7 hold a length that differs from file to file, so they are
    // skipped and the format name is compared at offset 8.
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
    // Checked in any case, sent as written.
    const QString extension = info.suffix();
    if (!info.fileName().contains(u'.') || !extensions().contains(extension.toLower())) {
        *errorKey = QStringLiteral("picture_type_error");
        return std::nullopt;
    }
    bool tooLarge = false;
    std::optional<QByteArray> bytes = ChosenFile::read(path, sizeLimit, &tooLarge);
    // The null test comes first because the signature check dereferences the bytes.
    if (!bytes || !looksLikePicture(*bytes)) {
        *errorKey =
            tooLarge ? QStringLiteral("picture_size_error") : QStringLiteral("picture_read_error");
        return std::nullopt;
    }
    return PictureFile{std::move(*bytes), extension};
}

QString PictureFile::dialogFilter() {
    // Both cases are listed for dialogs that match patterns case-sensitively.
    return QStringLiteral("%1 (*.png *.jpg *.jpeg *.webp *.PNG *.JPG *.JPEG *.WEBP)")
        .arg(i18n("Image files"));
}

std::optional<PictureFile> PictureFile::read(const QString &path, UIBloc &ui) {
    QString problem;
    std::optional<PictureFile> file = read(path, &problem);
    if (!file)
        ui.add(ErrorEvent(i18n(problem)));
    return file;
}
