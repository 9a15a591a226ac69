#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A local file the user picks for a form (a picture, a certificate, a
// template): the platform's dialog, and a read that never goes past a limit.
namespace ChosenFile {
// Opens the file-open dialog for one existing file above `parent`; `chosen`
// gets the path picked, never a cancel.
void openDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                std::function<void(QString)> chosen);

// The bytes of `path`, read no further than `limit` (the file may have grown
// since it was chosen); nothing when it cannot be read or is larger, which
// `tooLarge` tells apart.
std::optional<QByteArray> read(const QString &path, qint64 limit, bool *tooLarge);
} // namespace ChosenFile
