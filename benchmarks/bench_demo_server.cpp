// The demo server as a shop's records grow: for 1,000, 10,000 and 100,000
// stored clients, products, orders and invoices, the time of page 1 of each
// list (as the list pages ask for it) and of creating one order, each the
// median of several tries over HTTP on 127.0.0.1, with the data in an SQLite
// file. Not a test: run it by hand (see benchmarks/CMakeLists.txt):
//   bench_demo_server build/kelo-demo-server [sizes, e.g. 1000,10000,100000] [other servers]
// Other servers given after the sizes run beside the first, on copies of the
// same data, each try of a list asked of every server in turn: a change is
// compared with the build before it in one run.
// Seeding 100,000 records takes minutes: with KELO_BENCH_DATA naming a folder,
// each size's seeded file is kept there and a later run starts from a copy of
// it (the server brings an older file up to date as it opens it).
#include "demo_server_exchange.h"

#include <QCoreApplication>
#include <QDir>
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
#include <vector>

namespace {
using Answer = DemoServerAnswer;

// The middle of a sorted copy: at(4) of the 9 tries of a list, at(10) of the 21 new orders. An
// even count would give the upper of the two middle values. The list must hold at least one value.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The sample shop with `size` more clients, products, orders and invoices.
QJsonObject grown(QJsonObject shop, int size) {
    // Appends `count` rows after those the table already has, with ids from 1000 on. value()
    // returns a copy, so the longer array has to be put back with insert(). `make` gets both the
    // id, which links the tables, and the bare index, which varies the values.
    const auto add = [&shop](const char *table, const auto &make, int count) {
        QJsonArray rows = shop.value(QLatin1String(table)).toArray();
        const qint64 first = 1000;
        for (int i = 0; i < count; ++i)
            rows.append(make(first + i, i));
        shop.insert(QLatin1String(table), rows);
    };
    // Static, so that the lambdas below can use it without capturing it.
    static const QStringList names{"Andrea", "Bolívar", "Cárdenas", "Dávila", "Espín", "Flores"};
    add(
        "clients",
        [](qint64 id, int i) {
            // The two name indices run through 36 pairs and the number at the end tells repeats
            // apart: i = 8 gives "Cárdenas Bolívar 8". RUCs count up from 1700000000, so the one
            // main looks up, 1700001234, is among these clients only when the size is above 1234.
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
            // The code is the index padded to six digits: i = 123 gives P000123, which main asks
            // for in lower case. Prices repeat every 17 products, from 1.25 to 17.25.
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
            // Line ids must not meet between orders: order i takes 100000 + 2i and the number
            // after it, so i = 3 has 100006 and 100007. The first line sells a product added
            // above, the second one with an id from 1 to 40, which the sample shop itself has to
            // hold.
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
            // One order in ten is Active (i = 0, 10, 20...) and the others Completed: 100 and 900
            // for a size of 1,000.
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
            // The id and the RUC are those of client i added above, but the name written into the
            // invoice is "Cliente" and the index, which is what the invoice searches in main look
            // for. There are no product lines, so the total stands by itself.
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
    // `shop` came by value, so the caller's sample is unchanged and the next size grows from the
    // same start.
    return shop;
}

int fail(const QString &message) {
    std::fprintf(stderr, "bench_demo_server: %s\n", qPrintable(message));
    return 1;
}
// One server at work on its own copy of the data.
struct Running {
    // A QProcess can be neither copied nor moved; held by pointer, it lets a Running be moved.
    // Destroying it kills a server still at work, which is what ends the servers when main leaves
    // early.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString api;
    QString token;
    // From the launch to the server's first output, so it includes the seeding unless a kept file
    // was reused.
    double startSeconds = 0;
};
} // namespace

// For each size in turn: prepare the data, start the servers, sign in, time the lists, time the
// new orders, stop the servers. The results gather in `table` and are printed after the last size,
// so a run that fails prints no table.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return fail(QStringLiteral("name the server: bench_demo_server build/kelo-demo-server"));
    // The first server, and any others after the sizes, measured side by side.
    QStringList servers{arguments.at(1)};
    QList<int> sizes{1000, 10000, 100000};
    if (arguments.size() > 2) {
        sizes.clear();
        for (const QString &size : arguments.at(2).split(u','))
            sizes.append(size.toInt());
        servers += arguments.mid(3);
    }
    QFile sample(QStringLiteral(KELO_DEMO_SEED));
    if (!sample.open(QIODevice::ReadOnly))
        return fail(sample.errorString());
    const QJsonObject shop = QJsonDocument::fromJson(sample.readAll()).object();

    // Each label heads a row of the table; each path follows the API's base address and is already
    // percent-encoded. Several searches use words that grown() put in the data, in another letter
    // case or without the accent: "bolivar" for "Bolívar".
    const QList<std::pair<const char *, QString>> lists{
        {"clients", "/clients?page=1"},
        {"clients by name", "/clients?page=1&orderBy=Name&orderType=asc"},
        {"clients found", "/clients?page=1&query=bolivar"},
        {"client by RUC", "/clients?page=1&query=1700001234"},
        {"products", "/products?page=1"},
        {"products found", "/products?page=1&query=espin"},
        {"product by code", "/products?page=1&query=p000123"},
        {"orders", "/orders?page=1"},
        {"orders by client", "/orders?page=1&orderBy=ClientName&orderType=asc"},
        {"orders by client, desc", "/orders?page=1&orderBy=ClientName&orderType=desc"},
        {"orders found", "/orders?page=1&query=bol%C3%ADvar%20cardenas%2012"},
        {"orders found, most", "/orders?page=1&query=complet"},
        {"orders found, 2 letters", "/orders?page=1&query=ba"},
        {"orders to invoice", "/orders/invoiceSearch?page=1"},
        {"orders to invoice found", "/orders/invoiceSearch?page=1&query=espin"},
        {"invoices", "/invoices?page=1"},
        {"invoices by client", "/invoices?page=1&orderBy=ClientName&orderType=desc"},
        {"invoices found", "/invoices?page=1&query=cliente%20123"},
        {"completed invoices found", "/invoices/completed?page=1&query=cliente%2099"},
        {"credit notes", "/creditnotes?page=1"},
    };
    // One line per list, one column per size and server: the table reads across.
    QList<QStringList> table;
    // Rows keep the order of `lists`, and those of `extra` follow. Cells are placed by index, so a
    // figure added to `extra` needs its own append at lists.size() plus its position.
    for (const auto &[name, path] : lists)
        table.append({QString::fromLatin1(name)});
    const QStringList extra{"new order (ms)", "slowest new order (ms)", "start (s)"};
    for (const QString &name : extra)
        table.append({name});

    QNetworkAccessManager network;
    for (int size : sizes) {
        QTemporaryDir folder;
        // An empty path means that nothing is kept. Otherwise the file is named by its size, such
        // as shop-10000.db, so several sizes can share the folder.
        const QString kept = qEnvironmentVariableIsEmpty("KELO_BENCH_DATA")
                                 ? QString()
                                 : QDir(qEnvironmentVariable("KELO_BENCH_DATA"))
                                       .filePath(QStringLiteral("shop-%1.db").arg(size));
        const QString seed = folder.filePath(QStringLiteral("seed.json"));
        // A kept file is used whatever grown() makes now: after a change there, it has to be
        // deleted for the new rows to be seen. When it is reused, no seed is written and no server
        // gets --seed.
        bool reused = !kept.isEmpty() && QFile::exists(kept);
        if (!reused) {
            QFile file(seed);
            if (!file.open(QIODevice::WriteOnly))
                return fail(file.errorString());
            file.write(QJsonDocument(grown(shop, size)).toJson(QJsonDocument::Compact));
            // Closed before a server starts, so that the buffered end of the text is in the file
            // when it is read.
            file.close();
        }

        // Declared after `folder` and so destroyed before it: on an early return the servers are
        // gone before their files are removed.
        std::vector<Running> running(std::size_t(servers.size()));
        for (qsizetype s = 0; s < servers.size(); ++s) {
            Running &server = running[std::size_t(s)];
            const QString data = folder.filePath(QStringLiteral("shop-%1.db").arg(s));
            if (reused && !QFile::copy(kept, data))
                return fail(QStringLiteral("could not copy %1").arg(kept));
            QProcess &process = *server.process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QElapsedTimer started;
            started.start();
            // Port 0 lets the system choose a free port, so servers can run side by side; the one
            // chosen is known only from the address read below.
            QStringList options{QStringLiteral("--port"),       QStringLiteral("0"),
                                QStringLiteral("--access-log"), QStringLiteral("none"),
                                QStringLiteral("--data"),       data};
            if (!reused)
                options += QStringList{QStringLiteral("--seed"), seed};
            process.start(servers.at(s), options);
            if (!process.waitForStarted() || !process.waitForReadyRead(600000))
                return fail(QStringLiteral("the server did not start"));
            server.startSeconds = double(started.elapsed()) / 1000;
            server.api =
                QString::fromUtf8(process.readLine()).trimmed() + QStringLiteral("/api/v1");
            const Answer login = exchange(
                network, server.api + QStringLiteral("/authentication/login"),
                QJsonDocument(QJsonObject{{"username", "admin"}, {"password", "Admin-2026"}})
                    .toJson());
            // A missing field or a body that is not JSON gives an empty string, so the one check
            // below covers every kind of failed sign-in.
            server.token = QJsonDocument::fromJson(login.body).object().value("token").toString();
            if (server.token.isEmpty())
                return fail(QStringLiteral("no sign-in"));
        }

        // Each try asks every server in turn, so that they meet the same load,
        // each try starting from the next server; an untimed first round of
        // every list warms each server alike (its connections, the pages of
        // the file it maps).
        const std::size_t count = running.size();
        QString failure;
        // Returns the time whatever the status and only notes a failure, since a lambda cannot
        // return from main: `failure` has to be looked at before the times are used. One noted in
        // the warming round is kept and seen at the first check.
        const auto ask = [&](std::size_t s, const QString &path) {
            const Answer page =
                exchange(network, running[s].api + path, QByteArray(), running[s].token);
            if (page.status != 200)
                failure = QStringLiteral("%1 answered %2").arg(path).arg(page.status);
            return page.milliseconds;
        };
        for (std::size_t s = 0; s < count; ++s) {
            for (const auto &list : lists)
                ask(s, list.second);
        }
        for (qsizetype row = 0; row < lists.size(); ++row) {
            std::vector<QList<double>> times(count);
            for (std::size_t i = 0; i < 9; ++i) {
                for (std::size_t step = 0; step < count; ++step) {
                    // With two servers the tries go 0, 1, then 1, 0, and so on: over 9 tries the
                    // first server starts 5 times and the second 4.
                    const std::size_t s = (i + step) % count;
                    times[s].append(ask(s, lists.at(row).second));
                }
            }
            if (!failure.isEmpty())
                return fail(failure);
            for (std::size_t s = 0; s < count; ++s)
                table[row].append(QString::number(median(times[s]), 'f', 1));
        }
        // Timed after the lists, so that the 21 orders each server gains do not change what the
        // lists read.
        std::vector<QList<double>> creations(count);
        // Client 1000 and product 1000 are the first rows that grown() adds, so they exist at each
        // size.
        const QByteArray order =
            QJsonDocument(QJsonObject{{"clientId", 1000},
                                      {"products", QJsonArray{QJsonObject{{"productId", 1000},
                                                                          {"quantity", 2},
                                                                          {"price", 2.5},
                                                                          {"discount", 0}}}}})
                .toJson();
        for (std::size_t i = 0; i < 21; ++i) {
            for (std::size_t step = 0; step < count; ++step) {
                const std::size_t s = (i + step) % count;
                const Answer created =
                    exchange(network, running[s].api + QStringLiteral("/orders/create"), order,
                             running[s].token);
                if (created.status != 200)
                    return fail(
                        QStringLiteral("creating an order answered %1").arg(created.status));
                creations[s].append(created.milliseconds);
            }
        }
        for (std::size_t s = 0; s < count; ++s) {
            table[lists.size()].append(QString::number(median(creations[s]), 'f', 1));
            table[lists.size() + 1].append(QString::number(
                *std::max_element(creations[s].cbegin(), creations[s].cend()), 'f', 1));
            table[lists.size() + 2].append(QString::number(running[s].startSeconds, 'f', 1));
            // The stop comes before the copy below, so that shop-0.db is no longer being written
            // when it is kept.
            running[s].process->terminate();
            running[s].process->waitForFinished(10000);
        }
        // The first server's file as this run left it (with its few new
        // orders), which a clean stop has made whole.
        if (!kept.isEmpty() && !reused &&
            !QFile::copy(folder.filePath(QStringLiteral("shop-0.db")), kept))
            return fail(QStringLiteral("could not keep %1").arg(kept));
    }
    std::printf("| page 1 of (ms) |");
    // Sizes outside and servers inside, the order in which the cells were appended; changing one
    // order without the other would put figures under the wrong heading.
    for (int size : sizes) {
        for (qsizetype s = 0; s < servers.size(); ++s)
            std::printf(" %d records%s |", size,
                        servers.size() > 1 ? qPrintable(QStringLiteral(", server %1").arg(s + 1))
                                           : "");
    }
    std::printf("\n|---|");
    for (qsizetype i = 0; i < sizes.size() * servers.size(); ++i)
        std::printf("---:|");
    std::printf("\n");
    for (const QStringList &row : table)
        std::printf("| %s |\n", qPrintable(row.join(QLatin1String(" | "))));
    return 0;
}
