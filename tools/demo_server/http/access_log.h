#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <memory>

// One line per request: when it came (UTC), who made it (the user name, "-"
// when no one is signed in), the verb and path (never the query, nor a header,
// so no token or password is ever written), the status and how long it took.
class AccessLog {
public:
    // "-" writes to the standard error, "none" writes nothing, anything else
    // names a file the lines are added to (made readable by its owner only).
    bool open(const QString &target, QString *error);

    void write(const QString &user, const QByteArray &verb, const QString &path, int status,
               std::chrono::microseconds taken);

private:
    std::unique_ptr<QFile> _file;
};
