// The demo server under load: 50 clients send 20,000 mixed requests (list
// pages searched and sorted, orders read, created and changed, clients created
// and renamed) to a server keeping its data in an SQLite file, each client
// sending its next request when its last is answered. Every answer must be a
// success; then the server is killed (SIGKILL) and started again on the same
// file, and every write it acknowledged must be there as it was answered.
// Not a test (about a minute): run it by hand (see benchmarks/CMakeLists.txt):
//   load_demo_server build/kelo-demo-server [requests] [clients]
#include "demo_server_exchange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {
QByteArray json(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Returns 1 so that main can print the reason and end with a failure status in one statement.
int fail(const QString &message) {
    std::fprintf(stderr, "load_demo_server: %s\n", qPrintable(message));
    return 1;
}

using Answer = DemoServerAnswer;

// The server in a process of its own on the data file.
class Server {
public:
    Server(QString program, QString data)
        : _program(std::move(program))
        , _data(std::move(data)) {
        // The server's standard error passes straight through to this program's, while its
        // standard output stays piped, because start() reads the address from it.
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    bool start() {
        _process.start(_program, {QStringLiteral("--port"), QStringLiteral("0"),
                                  QStringLiteral("--demo"), QStringLiteral("--access-log"),
                                  QStringLiteral("none"), QStringLiteral("--data"), _data,
                                  QStringLiteral("--token-lifetime"), QStringLiteral("3600")});
        if (!_process.waitForStarted() || !_process.waitForReadyRead(60000))
            return false;
        _api = QString::fromUtf8(_process.readLine()).trimmed() + QStringLiteral("/api/v1");
        return _api.startsWith(QStringLiteral("http://"));
    }
    // Waits up to ten seconds for the process to be gone, so that the next server does not open
    // the data file while this one still holds it.
    void kill() {
        _process.kill();
        _process.waitForFinished(10000);
    }
    QString api() const { return _api; }

private:
    QString _program;
    QString _data;
    QProcess _process;
    QString _api;
};

// What was acknowledged: each order's quantity of product 1, each client's name.
struct Acknowledged {
    // Keyed by the id the server gave. A later insert replaces the earlier value, so what remains
    // is the last acknowledged state, the one the final check expects.
    QHash<qint64, double> orders;
    QHash<qint64, QString> clients;
};

// One client of the shop's server: signs in, then sends a request at a time
// until the shared count runs out.
class Client {
public:
    // The count, the record and the error list are held by reference and shared by the clients, so
    // they must outlive them. No lock is needed: every answer is handled on the one thread that
    // runs the event loop.
    Client(int number, const QString &api, int &remaining, Acknowledged &acknowledged,
           QStringList &errors, std::function<void()> done)
        : _number(number)
        , _api(api)
        , _remaining(remaining)
        , _acknowledged(acknowledged)
        , _errors(errors)
        , _done(std::move(done)) {}

    void start() {
        // Odd numbers sign in as "admin" and even ones as "cajero", so client 0 is a cashier and
        // client 1 an administrator. The sign-in goes through send() directly and takes nothing
        // from the shared count.
        send("POST", QStringLiteral("/authentication/login"),
             json({{"username", _number % 2 ? "admin" : "cajero"},
                   {"password", _number % 2 ? "Admin-2026" : "Cajero-2026"}}),
             [this](const Answer &answer) {
                 _token = QJsonDocument::fromJson(answer.body).object()["token"].toString();
                 next();
             });
    }

private:
    // Sends one request and returns at once; the answer is handled later from the event loop.
    // `then` runs on status 200 alone and must itself call next(), or the client stops and main
    // waits for it for ever.
    void send(const QByteArray &verb, const QString &path, const QByteArray &body,
              std::function<void(const Answer &)> then) {
        QNetworkRequest request{QUrl(_api + path)};
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
        // A request that stalls for a minute is aborted. It then finishes without an HTTP status,
        // which reads as 0 and is recorded as an error.
        request.setTransferTimeout(60000);
        if (!_token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + _token.toUtf8());
        QNetworkReply *reply = verb == "GET" ? _network.get(request) : _network.post(request, body);
        QObject::connect(reply, &QNetworkReply::finished, reply, [=, this] {
            // The reply is the sender of the signal being handled, so it may not be deleted here
            // directly; it stays readable until control is back in the event loop.
            reply->deleteLater();
            const Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                reply->readAll()};
            // Anything but 200 is an error, other success codes included. `then` is skipped, so
            // the write is not recorded as acknowledged, and the client goes on with its next
            // request.
            if (answer.status != 200) {
                _errors.append(QStringLiteral("%1 %2: %3 %4 %5")
                                   .arg(QString::fromLatin1(verb), path)
                                   .arg(answer.status)
                                   .arg(reply->errorString(), QString::fromUtf8(answer.body)));
                next();
                return;
            }
            then(answer);
        });
    }

    // Takes one request from the shared count before sending it, so the total stays the same
    // however many clients share it. A client that finds the count at zero reports itself done,
    // once, and sends nothing more.
    void next() {
        if (_remaining <= 0) {
            _done();
            return;
        }
        --_remaining;
        // From 0 to 99: 55 in 100 read a page, 20 create an order, 10 change one, 7 read one and 8
        // save a client. Before a client has made an order, 75 to 84 fall through to reading an
        // order.
        const int pick = int(QRandomGenerator::global()->bounded(100));
        const auto ignore = [this](const Answer &) { next(); };
        static const QStringList pages{
            "/clients?page=1&query=ca%C3%B1ar",
            "/clients?page=2&orderBy=Name&orderType=asc",
            "/products?page=1&query=caf%C3%A9",
            "/products?page=1&completeProductsList=true",
            "/orders?page=1",
            "/orders?page=1&orderBy=ClientName&orderType=desc",
            "/orders?page=1&query=p%C3%A9rez",
            "/orders/invoiceSearch?page=1",
            "/invoices?page=1&query=001",
            "/creditnotes?page=1",
            "/authentication/CurrentUser",
            "/companies/get",
        };
        if (pick < 55) {
            // With 12 pages and picks 0 to 54, the first seven pages come up for five picks each
            // and the other five for four.
            send("GET", pages.at(pick % pages.size()), {}, ignore);
        } else if (pick < 75) {
            createOrder();
        } else if (pick < 85 && !_orders.isEmpty()) {
            changeOrder();
        } else if (pick < 92) {
            // Order 1 stands in until this client has an order of its own.
            const qint64 id = _orders.isEmpty() ? 1 : _orders.last();
            send("GET", QStringLiteral("/orders/order/%1").arg(id), {}, ignore);
        } else {
            saveClient();
        }
    }

    // The varying quantity goes in the first line, because the check after the restart reads
    // products[0].
    static QJsonObject orderBody(qint64 clientId, double quantity) {
        return {{"clientId", clientId},
                {"products",
                 QJsonArray{
                     QJsonObject{
                         {"productId", 1}, {"quantity", quantity}, {"price", 2.5}, {"discount", 0}},
                     QJsonObject{
                         {"productId", 17}, {"quantity", 1}, {"price", 1.2}, {"discount", 0}}}}};
    }

    void createOrder() {
        const double quantity = 1 + QRandomGenerator::global()->bounded(20);
        send("POST", QStringLiteral("/orders/create"), json(orderBody(5, quantity)),
             [this, quantity](const Answer &answer) {
                 // The answer's body is read as the bare id of the new order.
                 const qint64 id = answer.body.toLongLong();
                 _orders.append(id);
                 _acknowledged.orders.insert(id, quantity);
                 next();
             });
    }

    // Only the client that made an order changes it, one request at a time.
    void changeOrder() {
        // Needs at least one order in the list; next() checks that before calling.
        const qint64 id = _orders.at(QRandomGenerator::global()->bounded(_orders.size()));
        const double quantity = 1 + QRandomGenerator::global()->bounded(20);
        QJsonObject body = orderBody(5, quantity);
        body.insert("id", id);
        send("POST", QStringLiteral("/orders/update"), json(body),
             [this, id, quantity](const Answer &) {
                 // Recorded once the server has answered, so a refused change leaves the earlier
                 // quantity as the expected one.
                 _acknowledged.orders.insert(id, quantity);
                 next();
             });
    }

    void saveClient() {
        // Two digits of client number and six of a counter: client 3's first is 1703000001. The
        // counter moves on for renames too, so each call yields a new number and, through it, a
        // name no other client has, which the search by name at the end relies on.
        const QString ruc = QStringLiteral("17%1%2")
                                .arg(_number, 2, 10, QChar(u'0'))
                                .arg(++_clientsMade, 6, 10, QChar(u'0'));
        const QString name = QStringLiteral("Cliente de carga %1").arg(ruc);
        QJsonObject client{{"key", ruc}, {"ruc", ruc}, {"name", name}, {"city", "Quito"}};
        // The first call has nothing to rename and creates; later ones create or rename with equal
        // chance.
        if (_clients.isEmpty() || QRandomGenerator::global()->bounded(2)) {
            send("POST", QStringLiteral("/clients/create"), json(client),
                 [this, name](const Answer &answer) {
                     const qint64 id =
                         QJsonDocument::fromJson(answer.body).object()["id"].toInteger();
                     _clients.append(id);
                     _acknowledged.clients.insert(id, name);
                     next();
                 });
            return;
        }
        // A rename: the client's identification stays its own.
        const qint64 id = _clients.last();
        client.insert("id", id);
        client.insert("name", name + QStringLiteral(" (renombrado)"));
        // A rename gets the prefix 18, so 1703000002 becomes 1803000002 and cannot equal a number
        // given at creation. The key is copied from it on the next line, so the order of the two
        // matters.
        client.insert("ruc", QStringLiteral("18%1").arg(ruc.mid(2)));
        client.insert("key", client["ruc"]);
        send("POST", QStringLiteral("/clients/update"), json(client),
             [this, id, client](const Answer &) {
                 _acknowledged.clients.insert(id, client["name"].toString());
                 next();
             });
    }

    int _number;
    QString _api;
    int &_remaining;
    Acknowledged &_acknowledged;
    QStringList &_errors;
    std::function<void()> _done;
    // One manager for each client: Qt limits the parallel connections a manager opens to a host,
    // so a shared one would queue the requests instead of loading the server.
    QNetworkAccessManager _network;
    QString _token;
    QList<qint64> _orders;
    QList<qint64> _clients;
    int _clientsMade = 0;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return fail(QStringLiteral("name the server: load_demo_server build/kelo-demo-server"));
    const int requests = arguments.size() > 2 ? arguments.at(2).toInt() : 20000;
    const int clients = arguments.size() > 3 ? arguments.at(3).toInt() : 50;
    // Declared before the servers, so it is destroyed, and the folder removed, after their
    // processes have ended.
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("shop.db"));

    Server server(arguments.at(1), data);
    if (!server.start())
        return fail(QStringLiteral("the server did not start"));
    int remaining = requests;
    int running = clients;
    Acknowledged acknowledged;
    QStringList errors;
    QEventLoop finished;
    std::vector<std::unique_ptr<Client>> all;
    for (int i = 0; i < clients; ++i)
        all.push_back(
            std::make_unique<Client>(i, server.api(), remaining, acknowledged, errors, [&] {
                if (--running == 0)
                    finished.quit();
            }));
    QElapsedTimer timer;
    timer.start();
    // start() only queues the sign-in. Answers are handled once the loop below runs, so the last
    // client cannot call quit() before exec() has begun.
    for (const auto &client : all)
        client->start();
    finished.exec();
    const double seconds = double(timer.elapsed()) / 1000;
    // The time includes the sign-ins, but the rate counts the requested number alone: 20,000 in 40
    // s prints 500 a second.
    std::printf("%d requests from %d clients in %.1f s (%.0f a second); %lld errors\n", requests,
                clients, seconds, requests / seconds, qlonglong(errors.size()));
    for (const QString &error : errors.mid(0, 20))
        std::printf("  %s\n", qPrintable(error));

    // Killed as a power cut would, then started again on the same file.
    server.kill();
    // A second process on the same file. Its port may differ from the first one's, so the checks
    // below use again.api() and a token from a new sign-in.
    Server again(arguments.at(1), data);
    if (!again.start())
        return fail(QStringLiteral("the server did not start again"));
    QNetworkAccessManager network;
    const QString token =
        QJsonDocument::fromJson(exchange(network,
                                         again.api() + QStringLiteral("/authentication/login"),
                                         json({{"username", "admin"}, {"password", "Admin-2026"}}))
                                    .body)
            .object()["token"]
            .toString();
    int lost = 0;
    for (auto it = acknowledged.orders.cbegin(); it != acknowledged.orders.cend(); ++it) {
        const Answer order = exchange(
            network, again.api() + QStringLiteral("/orders/order/%1").arg(it.key()), {}, token);
        const double quantity =
            QJsonDocument::fromJson(order.body).object()["products"][0]["quantity"].toDouble();
        // A missing order or line reads as quantity 0, which differs from any quantity sent (1 to
        // 20). Those are whole numbers, so comparing doubles exactly is sound.
        if (order.status != 200 || quantity != it.value()) {
            if (++lost <= 20)
                std::printf("  order %lld: %d, quantity %g instead of %g\n", it.key(), order.status,
                            quantity, it.value());
        }
    }
    for (auto it = acknowledged.clients.cbegin(); it != acknowledged.clients.cend(); ++it) {
        const QJsonArray found =
            QJsonDocument::fromJson(
                exchange(network,
                         again.api() +
                             QStringLiteral("/clients?query=%1")
                                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(it.value()))),
                         {}, token)
                    .body)
                .object()["clients"]
                .toArray();
        // The search must give exactly one client, with the acknowledged id: a write that is gone,
        // a duplicate and a failed request all count as lost.
        if (found.size() != 1 || found.at(0)["id"].toInteger() != it.key()) {
            // The limit of 20 printed lines is shared with the orders above; the count itself goes
            // on.
            if (++lost <= 20)
                std::printf("  client %lld (%s) not found as answered\n", it.key(),
                            qPrintable(it.value()));
        }
    }
    std::printf("%lld orders and %lld clients acknowledged; %d lost or changed after kill -9\n",
                qlonglong(acknowledged.orders.size()), qlonglong(acknowledged.clients.size()),
                lost);
    again.kill();
    return errors.isEmpty() && lost == 0 ? 0 : 1;
}
