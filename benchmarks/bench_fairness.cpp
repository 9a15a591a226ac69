// Whether one kind of heavy work holds up the shop: small reads (a page of
// clients), small writes (a one-line order) and sign-ins are sent one after
// the other, each timed, first on the idle server, then while each heavy kind
// runs beside them: wrong sign-ins from many addresses, a 20,000-row clients
// import, a large template uploaded and printed, and 8 prints at once of a
// 1,000-line order. The small requests' median and worst are printed beside
// the idle ones. On an SQLite file by default; given a PostgreSQL connection
// text, on two servers sharing that database, the small requests going to
// the first and the heavy work to the second ("postgres": on a throw-away
// cluster of its own). Not a test (a few minutes): run it by hand (see
// benchmarks/CMakeLists.txt):
//   bench_fairness build-release/kelo-demo-server [postgres|postgresql://user@host:port/db]
//   [rounds]
#include "demo_server_exchange.h"
#include "postgres_cluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {
// Callers can hand over an object or an array, as both turn into a QJsonValue. Anything that is
// neither would come out as {}.
QByteArray json(const QJsonValue &value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

int fail(const QString &message) {
    std::fprintf(stderr, "bench_fairness: %s\n", qPrintable(message));
    return 1;
}

// Starts the program when made and stops it when destroyed. awaitAddress() must have returned true
// before api() is used, since `_api` is empty until then.
class Server {
public:
    Server(const QString &program, const QString &data) {
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start(program, {"--port", "0", "--demo", "--access-log", "none", "--data", data,
                                 "--token-lifetime", "3600", "--trusted-proxy", "127.0.0.1"});
    }
    // Asks the server to stop and gives it 20 seconds, then kills it. The last wait returns at
    // once when the first one succeeded.
    ~Server() {
        _process.terminate();
        if (!_process.waitForFinished(20000))
            _process.kill();
        _process.waitForFinished(5000);
    }
    bool awaitAddress() {
        if (!_process.waitForStarted() || !_process.waitForReadyRead(120000))
            return false;
        _api = QString::fromUtf8(_process.readLine()).trimmed() + "/api/v1";
        return _api.startsWith("http://");
    }
    QString api(const QString &path) const { return _api + path; }

private:
    QProcess _process;
    QString _api;
};

QString tokenOf(QNetworkAccessManager &network, const Server &server, const QString &user,
                const QString &password) {
    const auto answer = exchange(network, server.api("/authentication/login"),
                                 json(QJsonObject{{"username", user}, {"password", password}}));
    return QJsonDocument::fromJson(answer.body).object().value("token").toString();
}

// Products 1 to 5 in turn, so 1,000 lines hold each of them 200 times. These and client 5 have to
// be in the demo data.
QJsonObject order(int lines) {
    QJsonArray products;
    for (int i = 0; i < lines; ++i)
        products.append(QJsonObject{
            {"productId", 1 + i % 5}, {"quantity", 1}, {"price", 2.5}, {"discount", 0}});
    return {{"clientId", 5}, {"products", products}};
}

// The rows depend on the index alone, with keys from 1700000000 up. main builds the body once, so
// each import after the first sends the same clients again.
QJsonArray clients(int rows) {
    QJsonArray list;
    for (int i = 0; i < rows; ++i)
        list.append(QJsonObject{{"key", QString::number(1700000000 + i)},
                                {"ruc", QString::number(1700000000 + i)},
                                {"name", QStringLiteral("Cliente importado %1").arg(i)},
                                {"address", "Av. Amazonas"},
                                {"city", "Quito"},
                                {"email", "cliente@example.com"}});
    return list;
}

// A template of many placeholders: long to read, long to lay out.
QByteArray largeTemplate() {
    QByteArray html = "<html><body><table>";
    // At 51 bytes a row this makes about 1 MB with 40,000 placeholders, before base64 adds a
    // third.
    for (int i = 0; i < 20000; ++i)
        html += "<tr><td>{{total}}</td><td>{{clientName}}</td></tr>\n";
    html += "{{#lines}}<tr><td>{{itemName}}</td><td>{{lineTotal}}</td></tr>{{/lines}}";
    return html + "</table></body></html>";
}

// Requests sent over and over by `clients` clients until stopped: the heavy work.
class Load {
public:
    using Next = std::function<QNetworkRequest(int client, QByteArray *body)>;

    // Each client has one request in flight and its answer sends the next, so the load stays at
    // `clients` requests. It all runs on this thread's event loop and stands still while no events
    // are processed.
    Load(int clients, Next next)
        : _next(std::move(next)) {
        for (int i = 0; i < clients; ++i)
            send(i);
    }
    // Sends no more, and waits for what is in flight.
    void stop() {
        // Set before the wait, so that answers coming in from here on are counted but not followed
        // by another request. The wait gives up after five minutes.
        _stopping = true;
        QElapsedTimer waited;
        waited.start();
        while (_inFlight > 0 && waited.elapsed() < 300000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    int done() const { return _done; }
    std::map<int, int> statuses() const { return _statuses; }

private:
    void send(int client) {
        QByteArray body;
        QNetworkRequest request = _next(client, &body);
        request.setTransferTimeout(600000);
        QNetworkReply *reply = _network.post(request, body);
        ++_inFlight;
        // The handler uses `this`, so stop() has to come before the Load is destroyed. A request
        // that got no HTTP answer is counted under status 0.
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, client] {
            --_inFlight;
            ++_done;
            ++_statuses[reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()];
            reply->deleteLater();
            if (!_stopping)
                send(client);
        });
    }

    Next _next;
    QNetworkAccessManager _network;
    bool _stopping = false;
    int _inFlight = 0;
    int _done = 0;
    std::map<int, int> _statuses;
};

QNetworkRequest posted(const QString &url, const QString &token = {}) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return request;
}

// The times of one kind of small request. Failed ones are timed too and counted apart, so the
// median and the worst include them.
struct Figures {
    std::vector<double> times;
    int failed = 0;
    // Sorts a copy, leaving `times` in the order of arrival. For 20 rounds it takes index 10, the
    // upper of the two middle values; with no times it gives 0.
    double median() const {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double worst() const {
        return times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    }
};

// The small requests, one after the other, `rounds` times.
std::map<QString, Figures> probe(const Server &server, const QString &token, int rounds) {
    // A manager of its own, so that the small requests do not wait in the same queue as the heavy
    // ones.
    QNetworkAccessManager network;
    std::map<QString, Figures> figures;
    const QByteArray oneLine = json(order(1));
    const QByteArray signIn =
        json(QJsonObject{{"username", "cajero"}, {"password", "Cajero-2026"}});
    for (int round = 0; round < rounds; ++round) {
        // A braced list is evaluated from left to right, so the read, the write and the sign-in
        // follow one another in every round.
        const std::pair<QString, DemoServerAnswer> answers[] = {
            {"read", exchange(network, server.api("/clients?page=1"), {}, token)},
            {"write", exchange(network, server.api("/orders/create"), oneLine, token)},
            {"sign-in", exchange(network, server.api("/authentication/login"), signIn)},
        };
        for (const auto &[kind, answer] : answers) {
            figures[kind].times.push_back(answer.milliseconds);
            if (answer.status != 200)
                ++figures[kind].failed;
        }
    }
    return figures;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return fail(
            "usage: bench_fairness <kelo-demo-server> [postgres|postgresql://...] [rounds]");
    const bool shared = arguments.size() > 2 && arguments.at(2).startsWith("postgres");
    // The rounds come after the database if one is named, else right after the program: "server
    // 50" gives 50 rounds, "server postgres" the default 20.
    const int rounds = arguments.size() > (shared ? 3 : 2) ? arguments.last().toInt() : 20;
    // The folder and the cluster are declared before the servers and so outlive them: the data
    // stays in place until the servers have stopped.
    QTemporaryDir folder;
    QString data = shared ? arguments.at(2) : folder.filePath("fairness.db");
    PostgresCluster cluster;
    if (data == QLatin1String("postgres")) {
        QString why;
        if (!cluster.start(&why) || !cluster.createDatabase("fairness", &why))
            return fail(why);
        data = cluster.connection("fairness");
    }

    Server small(arguments.at(1), data);
    if (!small.awaitAddress())
        return fail("the server did not start");
    std::unique_ptr<Server> second;
    if (shared) {
        second = std::make_unique<Server>(arguments.at(1), data);
        if (!second->awaitAddress())
            return fail("the second server did not start");
    }
    // On SQLite both names stand for the same server, so the small requests and the heavy work
    // share one process.
    const Server &heavy = shared ? *second : small;

    QNetworkAccessManager network;
    const QString token = tokenOf(network, small, "admin", "Admin-2026");
    const QString heavyToken = tokenOf(network, heavy, "admin", "Admin-2026");
    // The cashier's sign-in is remade at today's cost once, before any figure.
    tokenOf(network, small, "cajero", "Cajero-2026");
    const auto bigOrder =
        exchange(network, heavy.api("/orders/create"), json(order(1000)), heavyToken);
    if (bigOrder.status != 200)
        return fail(QStringLiteral("the 1,000-line order was refused (%1)").arg(bigOrder.status));
    // The answer's body is the new order's id as plain text; the print requests below refer to it.
    const qint64 bigOrderId = bigOrder.body.toLongLong();
    const QByteArray clientsBody = json(clients(20000));
    // The template travels as base64 in the `url` field, followed by a space and "html".
    const QByteArray templateBody =
        json(QJsonObject{{"description", "large"},
                         {"type", "OR"},
                         {"byDefault", false},
                         {"url", QString::fromLatin1(largeTemplate().toBase64()) + " html"}});

    int address = 0;
    // Each entry holds a function rather than a Load, because a Load begins to send as soon as it
    // is made: this way none runs before its turn. The lambdas refer to main's variables, which
    // outlive the list. The idle entry gives a null pointer, which the loop below takes as no
    // heavy work.
    const std::vector<std::pair<QString, std::function<std::unique_ptr<Load>()>>> kinds = {
        {"idle", [] { return std::unique_ptr<Load>(); }},
        {"wrong sign-ins from 30 addresses",
         [&] {
             return std::make_unique<Load>(30, [&](int, QByteArray *body) {
                 // The counter is shared by the 30 clients and rises with each request. Its value
                 // is spread over the last three parts of the address: 70000 gives 10.1.17.112.
                 // The user names go round from user0 to user6.
                 QNetworkRequest request = posted(heavy.api("/authentication/login"));
                 // A new address every few guesses, before its throttle begins.
                 request.setRawHeader("X-Forwarded-For", QStringLiteral("10.%1.%2.%3")
                                                             .arg(address / 65536 % 256)
                                                             .arg(address / 256 % 256)
                                                             .arg(address % 256)
                                                             .toLatin1());
                 ++address;
                 *body = json(QJsonObject{{"username", QStringLiteral("user%1").arg(address % 7)},
                                          {"password", "not-the-password"}});
                 return request;
             });
         }},
        {"a 20,000-row clients import",
         [&] {
             return std::make_unique<Load>(1, [&](int, QByteArray *body) {
                 *body = clientsBody;
                 return posted(heavy.api("/clients/migrateclients"), heavyToken);
             });
         }},
        {"a large template uploaded and printed",
         [&] {
             return std::make_unique<Load>(2, [&](int client, QByteArray *body) {
                 // Client 0 keeps uploading the template while client 1 keeps printing the
                 // 1,000-line order.
                 if (client == 0) {
                     *body = templateBody;
                     return posted(heavy.api("/PrintTemplates/Create"), heavyToken);
                 }
                 *body = json(QJsonObject{{"type", "OR"}, {"orderId", bigOrderId}});
                 return posted(heavy.api("/PrintTemplates/Template"), heavyToken);
             });
         }},
        {"8 prints of a 1,000-line order",
         [&] {
             return std::make_unique<Load>(8, [&](int, QByteArray *body) {
                 *body = json(QJsonObject{{"type", "OR"}, {"orderId", bigOrderId}});
                 return posted(heavy.api("/PrintTemplates/Template"), heavyToken);
             });
         }},
    };

    std::printf("%s, %d rounds per kind; milliseconds, median / worst (failed)\n",
                shared ? "two servers on PostgreSQL" : "one server on SQLite", rounds);
    std::printf("%-40s %-20s %-20s %-20s %s\n", "beside", "read", "write", "sign-in",
                "heavy requests answered");
    for (const auto &[name, start] : kinds) {
        std::unique_ptr<Load> load = start();
        // The heavy work under way first.
        QElapsedTimer ramp;
        ramp.start();
        // One second of event processing lets the first requests go out before anything is timed;
        // the idle kind skips it.
        while (load && ramp.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const auto figures = probe(small, token, rounds);
        QString answered;
        if (load) {
            // Stopped before the statuses are read, so that requests still in flight are waited
            // for and counted, and the load does not run on into the next kind.
            load->stop();
            // The map is sorted by status: 12 answers of 200 and 3 of 503 print as "12×200 3×503".
            for (const auto &[status, count] : load->statuses())
                answered += QStringLiteral("%1×%2 ").arg(count).arg(status);
        }
        const auto shown = [&figures](const QString &kind) {
            const Figures &f = figures.at(kind);
            return QStringLiteral("%1 / %2 (%3)")
                .arg(f.median(), 0, 'f', 1)
                .arg(f.worst(), 0, 'f', 1)
                .arg(f.failed);
        };
        std::printf("%-40s %-20s %-20s %-20s %s\n", qPrintable(name), qPrintable(shown("read")),
                    qPrintable(shown("write")), qPrintable(shown("sign-in")), qPrintable(answered));
        // Shows each row as soon as its kind is done, even with stdout going to a pipe or a file.
        std::fflush(stdout);
    }
    return 0;
}
