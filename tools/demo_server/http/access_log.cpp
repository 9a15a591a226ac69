/*
 * Keeps one output for request lines and writes each of them straight through. open() must come
 * first: it replaces the held file, which stays null for "none" or after a failure. write() tests
 * that pointer, so without an open target its lines are dropped silently.
 */
#include "http/access_log.h"

#include <QDateTime>

#include <cstdio>

bool AccessLog::open(const QString &target, QString *error) {
    _file.reset();
    if (target == QLatin1String("none"))
        return true;
    auto file = std::make_unique<QFile>();
    if (target == QLatin1String("-")) {
        // Whatever the standard error is: a pipe, a terminal or the journal's
        // socket cannot seek, so it is not opened to append (which seeks).
        if (!file->open(stderr, QIODevice::WriteOnly)) {
            *error = QStringLiteral("cannot write the access log to the standard error");
            return false;
        }
    } else {
        file->setFileName(target);
        // Asked before the open, which creates the file: only a file made here is narrowed to its
        // owner, an existing one keeps its permissions.
        const bool made = !file->exists();
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append) ||
            (made && !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))) {
            *error = QStringLiteral("cannot write the access log %1: %2")
                         .arg(target, file->errorString());
            return false;
        }
    }
    _file = std::move(file);
    return true;
}

void AccessLog::write(const QString &user, const QByteArray &verb, const QString &path, int status,
                      std::chrono::microseconds taken) {
    if (!_file)
        return;
    // 12345 microseconds are written as "12.3ms".
    const QString line =
        QStringLiteral("%1 %2 %3 %4 %5 %6ms\n")
            .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
                 user.isEmpty() ? QStringLiteral("-") : user, QString::fromLatin1(verb), path)
            .arg(status)
            .arg(double(taken.count()) / 1000, 0, 'f', 1);
    _file->write(line.toUtf8());
    // Each line leaves QFile's buffer at once, so a later crash does not lose it.
    _file->flush();
}
