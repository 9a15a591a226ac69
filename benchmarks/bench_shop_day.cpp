// What a user of a shop with a year of sales waits for on the server: the
// dashboard (the first page after signing in) for its default period and for
// a year, and the drawer's day of a cashier with 1,000 payments, over HTTP on
// 127.0.0.1 with the data in an SQLite file, each the median of several tries.
// The shop: the sample one with `invoices` invoices spread over the last 365
// days (two lines and one payment each), a tenth as many orders and a hundredth
// as many credit notes, and 1,000 of the invoices made today by the cashier.
// Not a test: run it by hand, against one server or two side by side (each
// try asks every server in turn):
//   bench_shop_day [invoices] build-release/kelo-demo-server [another server]
#include "demo_server_exchange.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
using Answer = DemoServerAnswer;
const QString cashier = QStringLiteral("8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02");
const QString admin = QStringLiteral("8f3c2a10-0001-4c1e-9a51-3d2b7e6f0a01");
constexpr int paymentsToday = 1000;

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QJsonObject soldLine(int product, int quantity, int cents) {
    return {
        {"product", QJsonObject{{"id", product},
                                {"code", QStringLiteral("P%1").arg(product, 4, 10, QChar(u'0'))},
                                {"name", QStringLiteral("Producto %1").arg(product)}}},
        {"quantity", quantity},
        {"price", double(cents) / 100},
        {"total", double(cents * quantity) / 100}};
}

// The sample shop with a year of documents, its dates as they are (not moved).
QJsonObject yearOfSales(QJsonObject shop, int count) {
    shop.remove(QStringLiteral("datesRelativeTo"));
    QRandomGenerator random(74);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime today = QDate::currentDate().startOfDay().toUTC();
    QJsonArray invoices, payments, orders, notes;
    const QStringList types{"Cash", "CreditCard", "Check", "WireTransfer"};
    for (int i = 0; i < count; ++i) {
        const qint64 id = 1000 + i;
        const bool ofToday = i >= count - paymentsToday;
        // Today's between midnight and now, the others over the last 365 days.
        const QDateTime at =
            ofToday ? today.addSecs(random.bounded(std::max<qint64>(1, today.secsTo(now))))
                    : now.addSecs(-qint64(random.bounded(365 * 86400)) - 86400);
        const QString moment = at.toString(Qt::ISODate);
        const int first = random.bounded(2000);
        const int second = random.bounded(2000);
        const int total = (1 + first % 3) * (100 + first) + 2 * (100 + second);
        invoices.append(
            QJsonObject{{"id", id},
                        {"invoiceNumber", QStringLiteral("001-002-%1").arg(id, 9, 10, QChar(u'0'))},
                        {"invoiceDate", moment},
                        {"createdAt", moment},
                        {"userId", ofToday ? cashier : (i % 3 ? cashier : admin)},
                        {"clientId", 1 + random.bounded(30)},
                        {"client", QJsonObject{{"name", QStringLiteral("Cliente %1").arg(i % 500)},
                                               {"ruc", QString::number(1700000000 + i % 500)}}},
                        {"state", i % 50 == 0 ? "Invalidated" : "Completed"},
                        {"total", double(total) / 100},
                        {"products", QJsonArray{soldLine(1 + first, 1 + first % 3, 100 + first),
                                                soldLine(1 + second, 2, 100 + second)}}});
        payments.append(QJsonObject{{"id", id},
                                    {"invoiceHeaderId", id},
                                    {"paymentType", types.at(i % 4)},
                                    {"total", double(total) / 100},
                                    {"valuePaid", double(total) / 100},
                                    {"due", 0}});
        if (i % 10 == 0)
            orders.append(QJsonObject{
                {"id", id},
                {"orderNumber", QStringLiteral("001-001-%1").arg(id, 9, 10, QChar(u'0'))},
                {"userId", cashier},
                {"clientId", 1 + random.bounded(30)},
                {"state", "Completed"},
                {"createdAt", moment},
                {"total", double(total) / 100},
                {"lines", QJsonArray()}});
        if (i % 100 == 0)
            notes.append(QJsonObject{
                {"id", id},
                {"creditNoteNumber", QStringLiteral("001-003-%1").arg(id, 9, 10, QChar(u'0'))},
                {"invoiceHeaderId", id},
                {"createdAt", moment},
                {"userId", cashier},
                {"clientId", 1},
                {"state", "Completed"},
                {"total", double(100 + first) / 100},
                {"products", QJsonArray{soldLine(1 + first, 1, 100 + first)}}});
    }
    const auto grow = [&shop](const char *table, const QJsonArray &more) {
        QJsonArray rows = shop.value(QLatin1String(table)).toArray();
        for (const QJsonValue &row : more)
            rows.append(row);
        shop.insert(QLatin1String(table), rows);
    };
    grow("invoices", invoices);
    grow("payments", payments);
    grow("orders", orders);
    grow("creditNotes", notes);
    return shop;
}

int fail(const QString &message) {
    std::fprintf(stderr, "bench_shop_day: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int count = 100000;
    if (!arguments.isEmpty() && arguments.first().toInt() > 0)
        count = arguments.takeFirst().toInt();
    if (arguments.isEmpty())
        return fail(QStringLiteral("name the server: bench_shop_day [invoices] kelo-demo-server"));
    QFile sample(QStringLiteral(KELO_DEMO_SEED));
    if (!sample.open(QIODevice::ReadOnly))
        return fail(sample.errorString());
    QTemporaryDir folder;
    const QString seed = folder.filePath(QStringLiteral("seed.json"));
    {
        QFile file(seed);
        if (!file.open(QIODevice::WriteOnly))
            return fail(file.errorString());
        file.write(QJsonDocument(yearOfSales(QJsonDocument::fromJson(sample.readAll()).object(),
                                             std::max(count, paymentsToday)))
                       .toJson(QJsonDocument::Compact));
    }
    const QByteArray year =
        QJsonDocument(
            QJsonObject{{"initialDate",
                         QDate::currentDate().addYears(-1).startOfDay().toString(Qt::ISODate)},
                        {"finalDate", QDate::currentDate().startOfDay().toString(Qt::ISODate)}})
            .toJson();
    const QByteArray theCashier =
        QJsonDocument(QJsonObject{{"page", 1}, {"itemsPerPage", 5}, {"selectedUser", cashier}})
            .toJson();
    const QList<std::tuple<const char *, QString, QByteArray>> asked{
        {"dashboard, own, default period", "/Dashboard/GetStats", "{}"},
        {"dashboard, everyone, default period", "/Dashboard/GetStatsAdmin", "{}"},
        {"dashboard, everyone, a year", "/Dashboard/GetStatsAdmin", year},
        {"drawer's day, 1,000 payments", "/DrawerBalance/GetBalance", theCashier},
    };
    std::printf("| %d invoices (ms) |", count);
    for (const QString &server : arguments)
        std::printf(" %s |", qPrintable(server));
    std::printf("\n|---|");
    for (qsizetype i = 0; i < arguments.size(); ++i)
        std::printf("---:|");
    std::printf("\n");
    QList<QStringList> table{{QStringLiteral("sign-in")}};
    for (const auto &[name, path, body] : asked)
        table.append({QString::fromLatin1(name)});
    QNetworkAccessManager network;
    // Every server is started (each filling a file of its own), then each try
    // asks them in turn, starting from the next server each time, after an
    // untimed round that warms them alike: they meet the same load.
    struct Running {
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
        QString api;
        QString token;
    };
    std::vector<Running> running(std::size_t(arguments.size()));
    for (qsizetype s = 0; s < arguments.size(); ++s) {
        QProcess &process = *running[std::size_t(s)].process;
        // Its access log (standard error, as older servers write it) is not wanted.
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(arguments.at(s), {QStringLiteral("--port"), QStringLiteral("0"),
                                        QStringLiteral("--seed"), seed, QStringLiteral("--data"),
                                        folder.filePath(QStringLiteral("shop%1.db").arg(s))});
        if (!process.waitForStarted() || !process.waitForReadyRead(900000))
            return fail(QStringLiteral("the server did not start"));
        running[std::size_t(s)].api =
            QString::fromUtf8(process.readLine()).trimmed() + QStringLiteral("/api/v1");
    }
    const std::size_t servers = running.size();
    QString failure;
    const auto signIn = [&](Running &server) {
        const Answer login = exchange(
            network, server.api + QStringLiteral("/authentication/login"),
            QJsonDocument(QJsonObject{{"username", "admin"}, {"password", "Admin-2026"}}).toJson());
        server.token = QJsonDocument::fromJson(login.body).object().value("token").toString();
        if (server.token.isEmpty())
            failure = QStringLiteral("no sign-in");
        return login.milliseconds;
    };
    const auto ask = [&](Running &server, const QString &path, const QByteArray &body) {
        const Answer answer = exchange(network, server.api + path, body, server.token);
        if (answer.status != 200)
            failure = QStringLiteral("%1 answered %2").arg(path).arg(answer.status);
        return answer.milliseconds;
    };
    // Each row: the median of `tries` asks of every server, in turn.
    const auto measure = [&](QStringList &row, int tries, const auto &once) {
        std::vector<QList<double>> times(servers);
        for (std::size_t i = 0; i < std::size_t(tries); ++i) {
            for (std::size_t step = 0; step < servers; ++step) {
                const std::size_t s = (i + step) % servers;
                times[s].append(once(running[s]));
            }
        }
        for (std::size_t s = 0; s < servers; ++s)
            row.append(QString::number(median(times[s]), 'f', 1));
    };
    for (Running &server : running) {
        signIn(server);
        for (const auto &[name, path, body] : asked)
            ask(server, path, body);
    }
    measure(table[0], 5, signIn);
    for (qsizetype row = 0; row < asked.size(); ++row) {
        const auto &[name, path, body] = asked.at(row);
        // Captured by name: Clang 14 cannot capture a structured binding.
        measure(table[row + 1], 7, [&, &path = path, &body = body](Running &server) {
            return ask(server, path, body);
        });
    }
    if (!failure.isEmpty())
        return fail(failure);
    for (Running &server : running) {
        server.process->terminate();
        server.process->waitForFinished(10000);
    }
    for (const QStringList &row : table)
        std::printf("| %s |\n", qPrintable(row.join(QLatin1String(" | "))));
    return 0;
}
