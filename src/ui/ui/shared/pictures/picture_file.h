#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class UIBloc;

// A picture file the user chose to send: checked before anything is sent.
// Only PNG, JPG, JPEG and WEBP files (extension in any case) of at most
// `sizeLimit` bytes are taken, whose bytes are a picture Qt can read; the
// extension is sent as the file name writes it.
struct PictureFile {
    static constexpr qint64 sizeLimit = 2 * 1024 * 1024;
    static const QStringList &extensions(); // lower case, without the dot

    QByteArray bytes;
    QString extension; // as written ("PNG" for "x.PNG")

    // The file at `path`, or nothing with `errorKey` set to the translation key
    // of what is wrong with it.
    static std::optional<PictureFile> read(const QString &path, QString *errorKey);
    // The file at `path`, or nothing with what is wrong with it in `ui`'s error bar.
    static std::optional<PictureFile> read(const QString &path, UIBloc &ui);
    // The file dialog's filter for the accepted files.
    static QString dialogFilter();
};
