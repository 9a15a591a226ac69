// The demo server as a shop's records grow: for 1,000, 10,000 and 100,000
// stored clients, products, orders and invoices, the time of page 1 of each
// list (as the list pages ask for it) and of creating one order, each the
// median of several tries over HTTP on 127.0.0.1, with the data in an SQLite
// file. Not a test: run it by hand (see benchmarks/CMakeLists.txt):
//   bench_demo_server build/kelo-demo-server [sizes, e.g. 1000,10000,100000]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
struct Answer {
    int status = 0;
    QByteArray body;
    double milliseconds = 0;
};

Answer exchange(QNetworkAccessManager &network, const QString &url, const QByteArray &body = {},
                const QString &token = {}) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QNetworkReply> reply(body.isNull() ? network.get(request)
                                                       : network.post(request, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            double(timer.nsecsElapsed()) / 1e6};
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The sample shop with `size` more clients, products, orders and invoices.
QJsonObject grown(QJsonObject shop, int size) {
    const auto add = [&shop](const char *table, const auto &make, int count) {
        QJsonArray rows = shop.value(QLatin1String(table)).toArray();
        const qint64 first = 1000;
        for (int i = 0; i < count; ++i)
            rows.append(make(first + i, i));
        shop.insert(QLatin1String(table), rows);
    };
    static const QStringList names{"Andrea", "Bolívar", "Cárdenas", "Dávila", "Espín", "Flores"};
    add(
        "clients",
        [](qint64 id, int i) {
            return QJsonObject{
                {"id", id},
                {"key", QString::number(1700000000 + i)},
                {"ruc", QString::number(1700000000 + i)},
                {"name",
                 QStringLiteral("%1 %2 %3").arg(names.at(i % 6), names.at((i / 6) % 6)).arg(i)},
                {"address", "Av. Amazonas"},
                {"city", "Quito"},
                {"phoneNumber", "0999999999"},
                {"email", QStringLiteral("cliente%1@example.com").arg(i)},
                {"discount", 0}};
        },
        size);
    add(
        "products",
        [](qint64 id, int i) {
            return QJsonObject{
                {"id", id},
                {"code", QStringLiteral("P%1").arg(i, 6, 10, QChar(u'0'))},
                {"name", QStringLiteral("Producto %1 %2").arg(names.at(i % 6)).arg(i)},
                {"brandId", 10},
                {"familyId", 1 + i % 5},
                {"unitMeasurementId", 7},
                {"goodTypeId", 5},
                {"warehouseId", 1 + i % 2},
                {"price", 1.25 + i % 17},
                {"stock", 100},
                {"discount", 0},
                {"taxIds", QJsonArray{1}},
                {"disableStockControl", false}};
        },
        size);
    add(
        "orders",
        [size](qint64 id, int i) {
            const QJsonArray lines{QJsonObject{{"id", 100000 + 2 * qint64(i)},
                                               {"productId", 1000 + (i % size)},
                                               {"quantity", 1 + i % 3},
                                               {"price", 2.5},
                                               {"discountPercent", 0},
                                               {"deliveredCounter", 0}},
                                   QJsonObject{{"id", 100001 + 2 * qint64(i)},
                                               {"productId", 1 + i % 40},
                                               {"quantity", 2},
                                               {"price", 1.8},
                                               {"discountPercent", 0},
                                               {"deliveredCounter", 0}}};
            return QJsonObject{
                {"id", id},
                {"orderNumber", QStringLiteral("001-001-%1").arg(id, 9, 10, QChar(u'0'))},
                {"userId", "8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02"},
                {"clientId", 1000 + (i % size)},
                {"state", i % 10 == 0 ? "Active" : "Completed"},
                {"createdAt", "2026-03-02T15:04:05Z"},
                {"sendToERP", false},
                {"lines", lines}};
        },
        size);
    add(
        "invoices",
        [](qint64 id, int i) {
            return QJsonObject{
                {"id", id},
                {"invoiceNumber", QStringLiteral("001-002-%1").arg(id, 9, 10, QChar(u'0'))},
                {"invoiceDate", "2026-03-02T15:04:05Z"},
                {"createdAt", "2026-03-02T15:04:05Z"},
                {"clientId", 1000 + i},
                {"client", QJsonObject{{"name", QStringLiteral("Cliente %1").arg(i)},
                                       {"ruc", QString::number(1700000000 + i)}}},
                {"products", QJsonArray()},
                {"state", "Completed"},
                {"total", 12.5},
                {"sendToERP", false},
                {"sendToSRI", true},
                {"authorizedSRI", true},
                {"errorSRI", false}};
        },
        size);
    return shop;
}

int fail(const QString &message) {
    std::fprintf(stderr, "bench_demo_server: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return fail(QStringLiteral("name the server: bench_demo_server build/kelo-demo-server"));
    const QString server = arguments.at(1);
    QList<int> sizes{1000, 10000, 100000};
    if (arguments.size() > 2) {
        sizes.clear();
        for (const QString &size : arguments.at(2).split(u','))
            sizes.append(size.toInt());
    }
    QFile sample(QStringLiteral(KELO_DEMO_SEED));
    if (!sample.open(QIODevice::ReadOnly))
        return fail(sample.errorString());
    const QJsonObject shop = QJsonDocument::fromJson(sample.readAll()).object();

    const QList<std::pair<const char *, QString>> lists{
        {"clients", "/clients?page=1"},
        {"clients by name", "/clients?page=1&orderBy=Name&orderType=asc"},
        {"clients found", "/clients?page=1&query=bolivar"},
        {"products", "/products?page=1"},
        {"products found", "/products?page=1&query=espin"},
        {"orders", "/orders?page=1"},
        {"orders by client", "/orders?page=1&orderBy=ClientName&orderType=asc"},
        {"orders to invoice", "/orders/invoiceSearch?page=1"},
        {"invoices", "/invoices?page=1"},
        {"invoices found", "/invoices?page=1&query=cliente%20123"},
    };
    std::printf("| records | start (s) |");
    for (const auto &[name, path] : lists)
        std::printf(" %s (ms) |", name);
    std::printf(" new order (ms) | slowest new order (ms) |\n");

    QNetworkAccessManager network;
    for (int size : sizes) {
        QTemporaryDir folder;
        const QString seed = folder.filePath(QStringLiteral("seed.json"));
        QFile file(seed);
        if (!file.open(QIODevice::WriteOnly))
            return fail(file.errorString());
        file.write(QJsonDocument(grown(shop, size)).toJson(QJsonDocument::Compact));
        file.close();

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer started;
        started.start();
        process.start(server,
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--seed"),
                       seed, QStringLiteral("--data"), folder.filePath(QStringLiteral("shop.db"))});
        if (!process.waitForStarted() || !process.waitForReadyRead(600000))
            return fail(QStringLiteral("the server did not start"));
        const double startSeconds = double(started.elapsed()) / 1000;
        const QString api =
            QString::fromUtf8(process.readLine()).trimmed() + QStringLiteral("/api/v1");

        const Answer login = exchange(
            network, api + QStringLiteral("/authentication/login"),
            QJsonDocument(QJsonObject{{"username", "admin"}, {"password", "Admin-2026"}}).toJson());
        const QString token =
            QJsonDocument::fromJson(login.body).object().value("token").toString();
        if (token.isEmpty())
            return fail(QStringLiteral("no sign-in"));

        std::printf("| %d | %.1f |", size, startSeconds);
        for (const auto &[name, path] : lists) {
            QList<double> times;
            for (int i = 0; i < 7; ++i) {
                const Answer page = exchange(network, api + path, QByteArray(), token);
                if (page.status != 200)
                    return fail(QStringLiteral("%1 answered %2").arg(path).arg(page.status));
                times.append(page.milliseconds);
            }
            std::printf(" %.1f |", median(times));
        }
        QList<double> creations;
        const QByteArray order =
            QJsonDocument(QJsonObject{{"clientId", 1000},
                                      {"products", QJsonArray{QJsonObject{{"productId", 1000},
                                                                          {"quantity", 2},
                                                                          {"price", 2.5},
                                                                          {"discount", 0}}}}})
                .toJson();
        for (int i = 0; i < 21; ++i) {
            const Answer created =
                exchange(network, api + QStringLiteral("/orders/create"), order, token);
            if (created.status != 200)
                return fail(QStringLiteral("creating an order answered %1").arg(created.status));
            creations.append(created.milliseconds);
        }
        std::printf(" %.1f | %.1f |\n", median(creations),
                    *std::max_element(creations.cbegin(), creations.cend()));
        std::fflush(stdout);
        process.terminate();
        process.waitForFinished(10000);
    }
    return 0;
}
