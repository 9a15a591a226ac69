/*
 * Makes owner-only folders, replaces files through a temporary that is renamed into place, and
 * moves files aside under a fresh name. write calls makeFolder first, because QSaveFile does not
 * create folders. makeFolder reports nothing itself, so a folder that could not be made shows up
 * as the open error that write returns.
 */
#include "server/vault/private_file.h"

#include "platform/time/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcBox, "kelo.box")

namespace {
constexpr QFile::Permissions ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions ownerOnlyFolder = ownerOnlyFile | QFile::ExeOwner;
} // namespace

namespace PrivateFile {

void makeFolder(const QString &path) {
    // Climbs to the nearest existing folder, parents in front: with only /a present, /a/b/c gives
    // /a/b, then /a/b/c.
    QStringList missing;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
         !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).absolutePath();
        // A root is its own parent, so without this stop a missing drive would loop forever.
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (QDir().mkdir(folder))
            QFile::setPermissions(folder, ownerOnlyFolder);
    }
}

QString write(const QString &path, const QByteArray &bytes) {
    makeFolder(QFileInfo(path).absolutePath());
    // QSaveFile gives its temporary the permissions of the file it replaces, or the
    // umask's for a new one: tighten the old file first and the temporary at once.
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, ownerOnlyFile);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && !file.setPermissions(ownerOnlyFile))
        qCWarning(lcBox).noquote()
            << QStringLiteral("%1 could not be made private to its owner: %2")
                   .arg(path, file.errorString());
    if (!file.isOpen() || file.write(bytes) < 0 || !file.commit())
        return file.errorString().isEmpty() ? QStringLiteral("unknown error") : file.errorString();
    return {};
}

QString setAside(const QString &path) {
    const QString stamp = Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.unreadable-%2").arg(path, stamp);
    // For files set aside within the same second, the second name ends in -2 and the third in -3.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.unreadable-%2-%3").arg(path, stamp).arg(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace PrivateFile
