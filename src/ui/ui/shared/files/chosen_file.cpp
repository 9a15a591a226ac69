/*
 * Opens a file dialog without blocking, passing the picked path to a callback, and reads a file
 * whole only if it fits a limit.
 */
#include "ui/shared/files/chosen_file.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

void ChosenFile::openDialog(QWidget *parent, const QString &title, const QString &folder,
                            const QString &filter, std::function<void(QString)> chosen) {
    auto *dialog = new QFileDialog(parent, title, folder, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                     [chosen = std::move(chosen)](const QString &path) {
                         if (!path.isEmpty())
                             chosen(path);
                     });
    dialog->open();
}

std::optional<QByteArray> ChosenFile::read(const QString &path, qint64 limit, bool *tooLarge) {
    *tooLarge = QFileInfo(path).size() > limit;
    if (*tooLarge)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte past the limit reveals a file that grew after the size check: with a
    // limit of 100, a file now 150 long yields 101 bytes and is refused.
    QByteArray bytes = file.read(limit + 1);
    *tooLarge = bytes.size() > limit;
    if (*tooLarge)
        return std::nullopt;
    return bytes;
}
