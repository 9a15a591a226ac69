// Imports of 10,000 and 50,000 rows of clients, products and prices into the
// sample shop over HTTP on 127.0.0.1 (data in an SQLite file), sent as the
// program sends them: in parts of at most 5,000 rows, the last importing the
// whole. Each size runs on a new server; the milliseconds per 1,000 rows show
// whether the server stays linear in the rows, and the slowest part (the
// last, which imports the whole) whether it stays within the program's wait
// for an answer. Not a test: run it by hand:
//   bench_imports build-release/kelo-demo-server [sizes, e.g. 10000,50000]
#include "demo_server_exchange.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Runs one server process per size on a fresh temporary folder, signs in once for a token, then
// sends clients, products and prices in that order. The rows of a part are computed from their
// index alone, so a repeated run sends the same data. The times that exchange reports are summed
// into one table line per kind and size. A failed step ends the whole run through fail, leaving
// the lines already printed.
constexpr int rowsPerPart = 5000;

QJsonObject client(int i) {
    // The index gives each client its own ten-digit key, used again as its ruc: 7 becomes
    // 1700000007.
    return {{"key", QString::number(1700000000 + i)},
            {"ruc", QString::number(1700000000 + i)},
            {"name", QStringLiteral("Cliente importado número %1").arg(i)},
            {"address", "Av. Amazonas N34-451 y Juan Pablo Sanz"},
            {"city", "Quito"},
            {"phoneNumber", "0999999999"},
            {"email", QStringLiteral("cliente%1@example.com").arg(i)},
            {"discount", 0}};
}

QJsonObject product(int i) {
    // The index is padded to six digits, so 42 gives IMP-000042. price() builds its productCode
    // with the same pattern, and the two must change together for a price to name an imported
    // product.
    return {{"code", QStringLiteral("IMP-%1").arg(i, 6, 10, QChar(u'0'))},
            {"name", QStringLiteral("Producto importado %1").arg(i)},
            {"price", 1.25 + i % 17},
            {"stock", 100},
            {"discount", 0},
            {"tax", 15},
            {"brand", ""},
            {"family", ""},
            {"goodType", ""},
            {"warehouseCode", ""}};
}

// The price ranges of the imported products, one each.
QJsonObject price(int i) {
    return {{"warehouseCode", "BOD-01"},
            {"productCode", QStringLiteral("IMP-%1").arg(i, 6, 10, QChar(u'0'))},
            {"initialRange", 1},
            {"finalRange", 10},
            {"price", 1.1 + i % 13},
            {"discount", 0},
            {"tax", 15}};
}

// Returns the exit code, so that main can report and leave in one statement.
int fail(const QString &message) {
    std::fprintf(stderr, "bench_imports: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return fail(QStringLiteral("name the server: bench_imports build/kelo-demo-server"));
    QList<int> sizes{10000, 50000};
    if (arguments.size() > 2) {
        sizes.clear();
        for (const QString &size : arguments.at(2).split(u','))
            sizes.append(size.toInt());
    }
    // Products stand before prices because the price rows refer to products by code.
    const QList<std::tuple<const char *, QString, std::function<QJsonObject(int)>>> kinds{
        {"clients", "/clients/migrateclients", client},
        {"products", "/products/migrateproducts", product},
        {"prices", "/products/MigratePrices", price},
    };
    std::printf("| import | rows | parts | whole import (ms) | per 1,000 rows (ms) | slowest part "
                "(ms) |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    QNetworkAccessManager network;
    for (int size : sizes) {
        // Declared before the process, so it is destroyed after it: on an early return too, the
        // server is gone before its database folder is removed.
        QTemporaryDir folder;
        QProcess process;
        // The server's errors go straight to this program's error output, while its standard
        // output stays readable here for the address.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(arguments.at(1),
                      {QStringLiteral("--demo"), QStringLiteral("--port"), QStringLiteral("0"),
                       QStringLiteral("--access-log"), QStringLiteral("none"),
                       QStringLiteral("--data"), folder.filePath(QStringLiteral("shop.db"))});
        if (!process.waitForStarted() || !process.waitForReadyRead(60000))
            return fail(QStringLiteral("the server did not start"));
        // The server's first output line is taken as its base address, which is how the port
        // chosen for --port 0 becomes known.
        const QString api =
            QString::fromUtf8(process.readLine()).trimmed() + QStringLiteral("/api/v1");
        const DemoServerAnswer login = exchange(
            network, api + QStringLiteral("/authentication/login"),
            QJsonDocument(QJsonObject{{"username", "admin"}, {"password", "Admin-2026"}}).toJson());
        // An answer that is not JSON or has no token also gives an empty string, so the one check
        // below covers every failed sign-in.
        const QString token =
            QJsonDocument::fromJson(login.body).object().value("token").toString();
        if (token.isEmpty())
            return fail(QStringLiteral("no sign-in"));
        for (const auto &[name, path, row] : kinds) {
            // Rounds up: 10,000 rows make 2 parts, 12,000 make 3, the last with 2,000 rows.
            const int parts = (size + rowsPerPart - 1) / rowsPerPart;
            double milliseconds = 0;
            double slowest = 0;
            for (int part = 1; part <= parts; ++part) {
                QJsonArray rows;
                // Parts count from 1 but rows from 0: part 3 of 12,000 rows covers 10,000 to
                // 11,999, where std::min cuts it short.
                for (int i = (part - 1) * rowsPerPart; i < std::min(size, part * rowsPerPart); ++i)
                    rows.append(row(i));
                // The importId is the same for all parts of an import.
                const QString url = api + path +
                                    QStringLiteral("?importId=bench-%1&part=%2&parts=%3")
                                        .arg(size)
                                        .arg(part)
                                        .arg(parts);
                // The rows are built and turned into JSON before exchange is entered.
                const DemoServerAnswer answer = exchange(
                    network, url, QJsonDocument(rows).toJson(QJsonDocument::Compact), token);
                if (answer.status != 200)
                    return fail(QStringLiteral("%1 part %2 answered %3: %4")
                                    .arg(path)
                                    .arg(part)
                                    .arg(answer.status)
                                    .arg(QString::fromUtf8(answer.body.left(200))));
                milliseconds += answer.milliseconds;
                slowest = std::max(slowest, double(answer.milliseconds));
            }
            // A sum of 2,500 ms over 10,000 rows prints as 250.0 per 1,000.
            std::printf("| %s | %d | %d | %.0f | %.1f | %.0f |\n", name, size, parts, milliseconds,
                        milliseconds * 1000 / size, slowest);
        }
        // Asks the server to end and waits up to 10 seconds, before the next size starts its own;
        // a process still running then is killed by QProcess's destructor.
        process.terminate();
        process.waitForFinished(10000);
    }
    return 0;
}
