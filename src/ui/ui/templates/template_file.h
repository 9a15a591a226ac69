#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An HTML template file the user chose to upload, checked before anything is
// sent: the name must end in ".html" (any case), the file must hold something
// and be at most `sizeLimit` bytes.
struct TemplateFile {
    static constexpr qint64 sizeLimit = 2 * 1024 * 1024;

    QString fileName;
    QByteArray bytes;

    // The file at `path`, or nothing with `errorKey` set to the translation key
    // of what is wrong with it.
    static std::optional<TemplateFile> read(const QString &path, QString *errorKey);
    // The file dialog's filter for the accepted files.
    static QString dialogFilter();

    // What the server is sent: the bytes in base64, a blank and the extension
    // (lower case, as the check allows only one).
    QString uploadText() const;
};
