#pragma once

#include <QString>

#include <optional>

class QWidget;

// Where a downloaded document goes. Document names are built from server data
// (the user's document numbers), so they are reduced to a plain file name before
// they touch the file system, and the target is checked to stay in the folder.
class DocumentFileName {
public:
    // `name` as a file name without extension that is valid on every desktop
    // system: path separators, reserved and control characters become "_", runs
    // of dots are cut to one, leading dots and trailing dots and blanks go, a
    // reserved device name ("CON", "LPT1"...) gets a "_" in front, and the length
    // stays within 150 characters. Nothing left gives "document".
    static QString safeName(const QString &name);

    // The path of "<safe name>.pdf" (or another `extension`) in `folder`; nothing
    // when `folder` is empty or the path would lead out of it.
    static std::optional<QString> targetPath(const QString &folder, const QString &name,
                                             const QString &extension = QStringLiteral("pdf"));
    // The same path when no file has it yet, else the first free one of
    // "<safe name> (1).pdf", "<safe name> (2).pdf"...: a document saved again
    // (a reprint of the same day) never replaces the one saved before.
    static std::optional<QString> freePath(const QString &folder, const QString &name,
                                           const QString &extension = QStringLiteral("pdf"));

    // Tells the user over `surface`'s window how a download ended: the file and
    // the folder it went to, until the user has read it, or that it could not
    // be saved (`path` empty).
    static void tellSaved(QWidget *surface, const std::optional<QString> &path);
};
