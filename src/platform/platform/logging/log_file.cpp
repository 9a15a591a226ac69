/*
 * Takes over Qt's message handler and appends scrubbed messages to a size-limited file, shifting
 * full files to numbered names. install() opens the file and registers handle(), which Qt may then
 * call from any thread; uninstall() undoes both. The single Log object is shared state, so it is
 * reached under lock(). It also remembers the handler found at installation, which is called after
 * the file work.
 */
#include "platform/logging/log_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <memory>

namespace {
const QString baseName = QStringLiteral("kelo-pos");

struct Log {
    QString folder;
    LogFile::Options options;
    QFile file;
    QtMessageHandler previous = nullptr;
};

QMutex &lock() {
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<Log> &current() {
    static std::unique_ptr<Log> log;
    return log;
}

QString numbered(const QString &folder, int number) {
    const QString name = number == 0 ? baseName + QStringLiteral(".log")
                                     : QStringLiteral("%1.%2.log").arg(baseName).arg(number);
    return QDir(folder).filePath(name);
}

bool open(QFile &file) {
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

void rotate(Log &log) {
    log.file.close();
    // The oldest must go first, because QFile::rename refuses an existing target. With kept = 3,
    // .3 is removed, .2 becomes .3, .1 becomes .2, and the live file becomes .1.
    QFile::remove(numbered(log.folder, log.options.kept));
    for (int number = log.options.kept - 1; number >= 0; --number)
        QFile::rename(numbered(log.folder, number), numbered(log.folder, number + 1));
    open(log.file);
}

const char *levelName(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "message";
}

// A message the log's own file operations raise must not come back into it.
thread_local bool writing = false;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    QtMessageHandler previous = nullptr;
    // The mutex is not recursive: without this flag, a message raised on this thread during the
    // file work would deadlock at the lock.
    if (!writing) {
        writing = true;
        QMutexLocker locked(&lock());
        if (Log *log = current().get()) {
            previous = log->previous;
            if (type != QtDebugMsg) {
                // One arg() call fills in all four texts, so a "%1" inside the message is not
                // taken for a placeholder.
                const QByteArray line =
                    QStringLiteral("%1 %2 %3: %4\n")
                        .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
                             QLatin1String(levelName(type)),
                             QLatin1String(context.category ? context.category : "default"),
                             LogFile::scrubbed(message))
                        .toUtf8();
                // A line that exactly fills the limit still fits. An empty file is not rotated, so
                // a line longer than maxBytes is written whole.
                if (log->file.size() > 0 && log->file.size() + line.size() > log->options.maxBytes)
                    rotate(*log);
                if (log->file.isOpen()) {
                    log->file.write(line);
                    log->file.flush();
                }
            }
        }
        writing = false;
    }
    // Called after the lock is released, so a slow handler does not hold up other threads'
    // messages.
    if (previous)
        previous(type, context, message);
}
} // namespace

namespace LogFile {

bool install(const QString &folder, Options options) {
    if (!QDir().mkpath(folder))
        return false;
    auto log = std::make_unique<Log>();
    log->folder = folder;
    log->options = options;
    log->file.setFileName(numbered(folder, 0));
    if (!open(log->file))
        return false;
    // Comes after the new file is open, so a failed install leaves a running log in place. It must
    // also precede the registration below; otherwise handle would be saved as its own previous
    // handler and call itself endlessly. It takes the lock itself, so the lock cannot be held yet.
    uninstall();
    QMutexLocker locked(&lock());
    current() = std::move(log);
    current()->previous = qInstallMessageHandler(handle);
    return true;
}

void uninstall() {
    QMutexLocker locked(&lock());
    if (!current())
        return;
    qInstallMessageHandler(current()->previous);
    current().reset();
}

QString path() {
    QMutexLocker locked(&lock());
    return current() ? current()->file.fileName() : QString();
}

QString scrubbed(QString text) {
    static const QRegularExpression bearer(QStringLiteral("(bearer\\s+)[^\\s\"',;]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression webToken(
        QStringLiteral("eyJ[A-Za-z0-9_-]*\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]*"));
    // "password": "…", password=…, token: … and the like, whatever the key's case.
    static const QRegularExpression secretValue(
        QStringLiteral("(\"?[A-Za-z_]*(?:password|token|secret)[A-Za-z_]*\"?\\s*[:=]\\s*)"
                       "(\"(?:[^\"\\\\]|\\\\.)*\"|[^\\s&,;}\"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mail(
        QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}"));
    // Bearer values go before keyed secrets: in "token: Bearer abc" the keyed pattern takes just
    // "Bearer" as the value and would leave abc behind.
    text.replace(bearer, QStringLiteral("\\1<hidden>"));
    text.replace(webToken, QStringLiteral("<hidden>"));
    text.replace(secretValue, QStringLiteral("\\1<hidden>"));
    text.replace(mail, QStringLiteral("<e-mail>"));
    return text;
}

} // namespace LogFile
