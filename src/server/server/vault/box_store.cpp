/*
 * Maps each box name to a file in one directory and hands out one shared Box per name. moveIn()
 * brings a box file over from another directory and has to run before openBox() for that name,
 * since an open box already holds its entries in memory. The move copies, reads back and only then
 * deletes, so a failure at any step leaves the old file in place.
 */
#include "server/vault/box_store.h"

#include "server/vault/box.h"
#include "server/vault/private_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {
QString boxFile(const QString &directory, const QString &name) {
    return QDir(directory).filePath(name + QStringLiteral(".box"));
}

// Nothing means the file could not be opened; an empty file gives empty bytes, so it is still
// moved.
std::optional<QByteArray> contentOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void removeOld(const QString &path) {
    if (!QFile::remove(path))
        qCWarning(lcBox).noquote()
            << QStringLiteral("The box's old file %1 could not be removed").arg(path);
}
} // namespace

BoxStore::BoxStore(QString directory)
    : _directory(std::move(directory)) {
}

BoxStore::~BoxStore() = default;

QString BoxStore::filePathOf(const QString &boxName) const {
    if (_directory.isEmpty())
        return {};
    return boxFile(_directory, boxName);
}

bool BoxStore::moveIn(const QString &name, const QString &oldDirectory) {
    Q_ASSERT(!isOpen(name));
    const QString oldPath = boxFile(oldDirectory, name);
    const QString newPath = filePathOf(name);
    // Two paths to the same file must stop here: further down, the file would match itself and be
    // removed as the old copy.
    if (_directory.isEmpty() || oldDirectory.isEmpty() ||
        QFileInfo(oldPath).absoluteFilePath() == QFileInfo(newPath).absoluteFilePath() ||
        !QFileInfo::exists(oldPath))
        return true;
    const std::optional<QByteArray> old = contentOf(oldPath);
    if (!old) {
        qCWarning(lcBox).noquote()
            << QStringLiteral("The box %1 could not be read for its move from %2; it stays there")
                   .arg(name, oldPath);
        return false;
    }
    if (QFileInfo::exists(newPath)) {
        // A move whose removal failed, or an older version run since: the box
        // here is the one in use, and an old one that differs is left alone.
        if (contentOf(newPath) == old)
            removeOld(oldPath);
        else
            qCWarning(lcBox).noquote()
                << QStringLiteral("An older box %1 is left in %2; the one in %3 is used")
                       .arg(name, oldPath, newPath);
        return true;
    }
    const QString failure = PrivateFile::write(newPath, *old);
    // The failed copy is removed, or the next attempt would take it for the box in use.
    if (!failure.isEmpty() || contentOf(newPath) != old) {
        QFile::remove(newPath);
        qCWarning(lcBox).noquote()
            << QStringLiteral("The box %1 could not be moved to %2 (%3); it stays in %4")
                   .arg(name, newPath,
                        failure.isEmpty() ? QStringLiteral("read back differs") : failure, oldPath);
        return false;
    }
    removeOld(oldPath);
    qCInfo(lcBox).noquote()
        << QStringLiteral("The box %1 was moved from %2 to %3").arg(name, oldPath, newPath);
    return true;
}

std::shared_ptr<Box> BoxStore::openBox(const QString &name) {
    // The lookup inserts a null pointer for a new name, and the reference lets the assignment
    // below fill that slot.
    auto &box = _boxes[name];
    if (!box)
        box = std::make_shared<Box>(name, filePathOf(name));
    return box;
}
