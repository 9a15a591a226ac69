/*
 * Writes each message as one file, with no state but the folder's path. put() builds a name from
 * the moment, kind and recipient, looks for a free number, fills a hidden file and renames it. Two
 * writers meet only in the file system, where opening with NewOnly and a rename that does not
 * replace decide who gets a name.
 */
#include "mail/outbox.h"

#include <QDir>
#include <QFile>

namespace {
constexpr int maxTries = 1000;
}

Outbox::Outbox(QString folder)
    : _folder(std::move(folder)) {
}

QString Outbox::safeName(const QString &text) {
    QString safe;
    for (const QChar c : text.left(64)) {
        const bool kept = (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.' || c == u'-' ||
                          c == u'_' || c == u'@';
        safe.append(kept ? c : u'_');
    }
    // One pass is enough, as the text then starts with "_": "../a b" becomes ".._a_b" above and
    // "_._a_b" here.
    while (safe.startsWith(u'.'))
        safe.replace(0, 1, u'_');
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

std::optional<QString> Outbox::put(const QByteArray &eml, const QString &kind, const QString &to,
                                   const QDateTime &at, QString *error) const {
    QDir dir(_folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(_folder)) {
            *error = QStringLiteral("cannot make the folder %1").arg(_folder);
            return std::nullopt;
        }
        // Reached for a folder made just now; one that was there keeps its permissions.
        QFile::setPermissions(_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString stem = at.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + u'-' +
                         safeName(kind) + u'-' + safeName(to);
    // The first try has no number, the next ones end in "-2", "-3" and so on.
    for (int n = 1; n <= maxTries; ++n) {
        const QString name =
            stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".eml");
        const QString path = dir.filePath(name);
        if (QFile::exists(path))
            continue;
        // Written whole under a hidden name, then renamed: whoever collects the
        // outbox never reads half a message. Made new, for the owner alone.
        QFile file(dir.filePath(u'.' + name + QStringLiteral(".part")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner)) {
            // Another writer holds this hidden name, so the next number is tried; any other
            // failure would meet every number alike.
            if (file.exists())
                continue;
            *error = file.errorString();
            return std::nullopt;
        }
        if (file.write(eml) != eml.size() || !file.flush()) {
            *error = file.errorString();
            file.close();
            file.remove();
            return std::nullopt;
        }
        file.close();
        // rename() never replaces an existing file.
        if (!file.rename(path)) {
            file.remove();
            // Another writer took the name after the check above.
            if (QFile::exists(path))
                continue;
            *error = file.errorString();
            return std::nullopt;
        }
        return path;
    }
    *error = QStringLiteral("too many messages of the same moment");
    return std::nullopt;
}
