#include "app/instance/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {
// A later start that connects and sends nothing does not hold its socket.
constexpr int readLimitMs = 3000;
const QByteArray answer = QByteArrayLiteral("ok\n");

QString userName() {
    const QByteArray user = qgetenv("USER");
    return QString::fromLocal8Bit(user.isEmpty() ? qgetenv("USERNAME") : user);
}
} // namespace

QString SingleInstance::socketName(const QString &profileFolder) {
    const QByteArray key = (userName() + u'\n' + QDir::cleanPath(profileFolder)).toUtf8();
    const QString name =
        QStringLiteral("kelo-pos-") +
        QString::fromLatin1(
            QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
#ifdef Q_OS_WIN
    return name;
#else
    // A path in a folder of the user's own (the private runtime folder, else
    // the profile folder): nobody else can put a socket there and listen in
    // on the links. A socket's path holds about 100 bytes.
    const QString folder = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : profileFolder;
    const QString path = QDir(folder).filePath(name);
    if (!folder.isEmpty() && QFile::encodeName(path).size() < 100 && QDir().mkpath(folder))
        return path;
    return name;
#endif
}

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent)
    , _name(std::move(name))
    , _server(new QLocalServer(this)) {
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = _server->nextPendingConnection())
            take(socket);
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const QString &message, std::chrono::milliseconds wait) const {
    QByteArray line = message.toUtf8();
    line.replace('\n', ' ').replace('\r', ' ');
    line.append('\n');
    if (line.size() > maxMessage)
        return false;
    QLocalSocket socket;
    socket.connectToServer(_name);
    const int ms = int(wait.count());
    if (!socket.waitForConnected(ms))
        return false;
    socket.write(line);
    if (!socket.waitForBytesWritten(ms))
        return false;
    QByteArray got;
    while (!got.endsWith('\n') && got.size() < answer.size()) {
        if (!socket.waitForReadyRead(ms))
            break;
        got += socket.read(answer.size() - got.size());
    }
    socket.disconnectFromServer();
    return got == answer;
}

bool SingleInstance::listen() {
    if (_server->listen(_name))
        return true;
    if (_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Left by a program that ended without closing it: nobody answered the
    // hand-over before this.
    QLocalServer::removeServer(_name);
    return _server->listen(_name);
}

bool SingleInstance::isListening() const {
    return _server->isListening();
}

void SingleInstance::take(QLocalSocket *socket) {
    auto *buffer = new QByteArray;
    auto *limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, socket, &QLocalSocket::abort);
    limit->start(readLimitMs);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer, limit] {
        *buffer += socket->read(maxMessage + 1 - buffer->size());
        const qsizetype end = buffer->indexOf('\n');
        if (end < 0) {
            if (buffer->size() > maxMessage)
                socket->abort(); // no message of ours is that long
            return;
        }
        limit->stop();
        const QString message = QString::fromUtf8(buffer->left(end)).trimmed();
        buffer->clear();
        socket->write(answer);
        socket->flush();
        socket->disconnectFromServer();
        // The answer goes out before the message is acted on (a page to build),
        // so the later start is not kept waiting for it.
        QMetaObject::invokeMethod(
            this, [this, message] { Q_EMIT received(message); }, Qt::QueuedConnection);
    });
}
