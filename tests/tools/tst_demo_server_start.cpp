/*
 * Starts the demo server as a separate process and checks, from outside, how it comes up, refuses
 * to come up, or does a single task and ends. Servers that stay up run under DemoServerProcess and
 * are asked over HTTP; runs that should end by themselves go through runToTheEnd, which gives
 * their exit code and output. Some checks also look at what the server leaves on disk: file
 * permissions, the access log, and the password hashes inside the SQLite file. The tests share one
 * temporary folder, so a data file that one test leaves there is visible to those that run later.
 */
#include "demo_server_calls.h"
#include "demo_server_process.h"
#include "raw_exchange.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#if defined(Q_OS_LINUX)
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace DemoServerCalls;

namespace {
// Given as the administrator's password wherever a test needs one that the server accepts; the
// refused counterpart is the five letters of "corta".
const QString newPassword = QStringLiteral("Clave-de-la-tienda-2026");

// Only its owner may read or write the file.
bool isPrivate(const QString &path) {
    // The owner's own bits are left out of the mask, so they don't matter: mode 0600 leaves 0 and
    // passes, while 0640 leaves ReadGroup and fails.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (QFile::permissions(path) & others) == 0;
}

// The stored password of the user `name` in the SQLite database `path`.
QJsonObject storedPassword(const QString &path, const QString &name) {
    // Qt keeps connections in a table by name, and adding one under a name in use replaces the old
    // one; a fresh UUID for each call avoids that.
    const QString connection = QUuid::createUuid().toString();
    // Stays empty when the database does not open or no user has that name. Its "iterations" then
    // reads as 0, which matches none of the costs the tests compare with.
    QJsonObject password;
    {
        // The inner block destroys `query` and `database` before removeDatabase below. Qt requires
        // that no object still uses a connection when it is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT body FROM users"), database);
            while (query.next()) {
                const QJsonObject user =
                    QJsonDocument::fromJson(query.value(0).toString().toUtf8()).object();
                // The name is inside the JSON of `body`, so the rows are read one by one and
                // compared here rather than in the SQL. The loop doesn't stop at a match: with two
                // users of one name, the last row read would count.
                if (user["userName"].toString() == name)
                    password = user["password"].toObject();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return password;
}

// The server run for a task that ends: its exit code and what it printed.
struct Ended {
    // Remains -1 when the program did not start, crashed, or was still running at the time limit.
    // The tests expect 0, 1, 78 or anything above 0, so none of these cases passes for a proper
    // end.
    int code = -1;
    QString out;
    QString errors;
};
// A null string leaves its variable out, which is not the same as an empty one: an empty, non-null
// string would set the variable to nothing. Tests rely on this to run the server with no password
// at all.
Ended runToTheEnd(const QStringList &arguments, const QString &adminPassword = {},
                  const QString &testHashRounds = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets a copy of the test's own environment. A password already set there would make
    // the runs that must fail for lack of one succeed.
    environment.remove(QStringLiteral("KELO_ADMIN_PASSWORD"));
    if (!adminPassword.isNull())
        environment.insert(QStringLiteral("KELO_ADMIN_PASSWORD"), adminPassword);
    if (!testHashRounds.isNull())
        environment.insert(QStringLiteral("KELO_TEST_PASSWORD_ROUNDS"), testHashRounds);
    process.setProcessEnvironment(environment);
    // A child that reads its standard input finds the end at once instead of waiting for someone
    // to type.
    process.setStandardInputFile(QProcess::nullDevice());
    // The program's path comes from the environment of the test run. Without a program that can
    // start there, waitForFinished returns false and the result is the default Ended.
    process.start(qEnvironmentVariable("KELO_DEMO_SERVER"), arguments);
    // A server that wrongly stays up is given 20 seconds. On the early return the QProcess
    // destructor kills it, so it doesn't outlive the call.
    if (!process.waitForFinished(20000))
        return {};
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into
    // -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Gives only the body of the answer; the status is not checked here, and the callers judge by the
// fields they find.
QJsonObject currentUser(const DemoServerProcess &server, const QString &token) {
    return rawExchange("GET", server.api("/authentication/CurrentUser"), {}, token).json();
}

#if defined(Q_OS_LINUX)
// The kinds of descriptor a standard error may be. Each one needs its own case in ChannelEnds and
// its own row in theAccessLogGoesToAnyStandardError_data.
enum class Channel { Pipe, Terminal, Socket };

// Two connected descriptors: `ours`, which the test reads without waiting, and
// `theirs`, which a child takes as a standard stream.
struct ChannelEnds {
    int ours = -1;
    int theirs = -1;

    // A system call that fails leaves -1 in `ours`, `theirs` or both, which isOpen() reports; the
    // constructor itself throws nothing. Both ends are opened close-on-exec, so a started program
    // doesn't inherit these numbers, while a copy made with dup2 for a standard stream does not
    // carry the flag.
    explicit ChannelEnds(Channel channel) {
        int ends[2] = {-1, -1};
        switch (channel) {
        case Channel::Pipe:
            // The order matters: a pipe is read from its first descriptor and written to through
            // its second.
            if (::pipe2(ends, O_CLOEXEC) == 0) {
                ours = ends[0];
                theirs = ends[1];
            }
            break;
        case Channel::Terminal:
            // The test holds the master side of a pseudo-terminal, and the child gets the slave
            // side, which can be opened only after grantpt and unlockpt. O_NOCTTY keeps the
            // terminal from becoming the test's controlling one. If a later step fails, `ours` is
            // already open and the destructor closes it.
            ours = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            if (ours >= 0 && ::grantpt(ours) == 0 && ::unlockpt(ours) == 0)
                theirs = ::open(::ptsname(ours), O_RDWR | O_NOCTTY | O_CLOEXEC);
            break;
        case Channel::Socket:
            // A socket pair works in both directions, so either end could be `ours`.
            if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
                ours = ends[0];
                theirs = ends[1];
            }
            break;
        }
        // Added to the flags already set, so that those are kept. Only the test's end stops
        // waiting: `theirs` has flags of its own and still blocks, as a standard stream normally
        // does.
        if (ours >= 0)
            ::fcntl(ours, F_SETFL, ::fcntl(ours, F_GETFL) | O_NONBLOCK);
    }
    ~ChannelEnds() {
        // The object owns both descriptors. One that was never opened is still -1 and is passed
        // over.
        for (const int end : {ours, theirs}) {
            if (end >= 0)
                ::close(end);
        }
    }
    // A copy would hold the same numbers, and each descriptor would be closed twice.
    ChannelEnds(const ChannelEnds &) = delete;
    ChannelEnds &operator=(const ChannelEnds &) = delete;

    bool isOpen() const { return ours >= 0 && theirs >= 0; }

    // What has come so far, added to `text`.
    const QByteArray &readInto(QByteArray &text) const {
        char buffer[4096];
        // Reads until nothing is waiting: read then gives -1, or 0 at the end of the stream, and
        // both end the loop. With 5000 bytes waiting in a pipe, the reads give 4096, then 904,
        // then -1. Since the bytes are added to the caller's `text`, a log line that arrives in
        // two parts is whole after the second call.
        for (ssize_t got; (got = ::read(ours, buffer, sizeof buffer)) > 0;)
            text.append(buffer, got);
        return text;
    }
};
#endif
} // namespace

// How the demo server starts: a new shop with its administrator or the sample
// shop on request, its files kept private, its options from a file, an access
// log that holds no secret, and password hashes brought up to today's cost.
class TestDemoServerStart : public QObject {
    Q_OBJECT
private:
    // Removed with all its files when the test object is destroyed. A test that needs a data file
    // not to exist must pick a name that no earlier test has made.
    QTemporaryDir _folder;

    // Only builds the name; nothing is created, so the result also serves for files that must stay
    // missing.
    QString path(const QString &name) const { return _folder.filePath(name); }

private Q_SLOTS:
    // Qt Test calls this before the other slots and runs none of them if it fails, so the rest can
    // count on the folder.
    void initTestCase() { QVERIFY(_folder.isValid()); }

    // A new data file starts empty with one administrator, whose password is
    // the one given at the first start; the sample accounts do not exist.
    void aNewShopStartsEmptyWithItsAdministrator() {
        // The file outlives this test: a row of cheapHashesAreTheSampleShopsOnly uses it as the
        // shop that has its file already.
        const QString data = path(QStringLiteral("new.db"));
        {
            DemoServerProcess server({QStringLiteral("--data"), data},
                                     DemoServerProcess::Shop::New);
            server.setEnvironment(QStringLiteral("KELO_ADMIN_PASSWORD"), newPassword);
            QVERIFY(server.start());
            QVERIFY2(server.errors().contains(QStringLiteral("company code")), "the code is told");
            // An empty token stands for a refused sign-in throughout these tests. Here the sample
            // shop's own passwords are tried, and neither may work in a new shop.
            QVERIFY(signIn(server, "admin", "Admin-2026").isEmpty());
            QVERIFY(signIn(server, "cajero", "Cajero-2026").isEmpty());
            const QString token = signIn(server, "admin", newPassword);
            QVERIFY(!token.isEmpty());
            const QJsonObject me = currentUser(server, token);
            // The count is exact: a server that gives the administrator one route more or fewer
            // fails here.
            QCOMPARE(me["roleRoutes"].toArray().size(), 75);
            QVERIFY(!me["user"]["company"]["companyCode"].toString().isEmpty());
            for (const char *list : {"/clients", "/products", "/orders", "/invoices"}) {
                const QJsonObject page =
                    rawExchange("GET", server.api(QLatin1String(list)), {}, token).json();
                QCOMPARE(page["metadata"]["totalCount"].toInt(), 0);
            }
        }
        // Looked at after the block has ended the first server object, and before a second one
        // opens the same file.
        QVERIFY(isPrivate(data));
        // The next start finds the shop; no password is asked for again.
        DemoServerProcess again({QStringLiteral("--data"), data}, DemoServerProcess::Shop::New);
        QVERIFY(again.start());
        QVERIFY(!signIn(again, "admin", newPassword).isEmpty());
    }

    void aNewShopWithoutAPasswordDoesNotStart_data() {
        QTest::addColumn<QString>("password");
        // Null, not empty: the test below then leaves the variable unset, which is a different
        // case from a password that is too short.
        QTest::newRow("none") << QString();
        QTest::newRow("too short") << QStringLiteral("corta");
    }
    void aNewShopWithoutAPasswordDoesNotStart() {
        QFETCH(QString, password);
        const QString data = path(QStringLiteral("refused.db"));
        DemoServerProcess server({QStringLiteral("--data"), data}, DemoServerProcess::Shop::New);
        if (!password.isNull())
            server.setEnvironment(QStringLiteral("KELO_ADMIN_PASSWORD"), password);
        // DemoServerProcess shows the refusal and its message; the separate run further down is
        // there for the exit code. Both use the same path, and the file must be absent after each,
        // so a refused start can't leave a half-made shop for the next one to find.
        QVERIFY(!server.start());
        QVERIFY2(server.errors().contains(QStringLiteral("KELO_ADMIN_PASSWORD")),
                 qPrintable(server.errors()));
        QVERIFY(!QFile::exists(data));
        // Not mended by starting again: the service's unit does not restart it.
        QCOMPARE(runToTheEnd({QStringLiteral("--data"), data}, password).code, 78);
        QVERIFY(!QFile::exists(data));
    }

    // The sample shop's hashes were made at an earlier cost: the first
    // sign-in makes them again at today's, and the password still serves.
    void passwordHashesAreBroughtUpToTodaysCost() {
        const QString data = path(QStringLiteral("sample.db"));
        DemoServerProcess server({QStringLiteral("--data"), data});
        // Set before start(); a server already running needs a restart to take it up, as
        // aCheapHashIsMadeAgainAtTheShopsCost does.
        server.hashAtTheShopsCost();
        QVERIFY(server.start());
        QVERIFY(isPrivate(data));
        // Read straight from the file while the server runs, before anyone signs in. The one
        // sign-in that follows must take the cost from 20000 to 600000.
        QCOMPARE(storedPassword(data, "cocina")["iterations"].toInt(), 20000);
        QVERIFY(!signIn(server, "cocina", "Cocina-2026").isEmpty());
        QCOMPARE(storedPassword(data, "cocina")["iterations"].toInt(), 600000);
        // The second sign-in is checked against the new hash, and the wrong password after it
        // shows that remaking the hash did not loosen the check.
        QVERIFY(!signIn(server, "cocina", "Cocina-2026").isEmpty());
        QVERIFY(signIn(server, "cocina", "Cocina-2025").isEmpty());
    }

    // The tests' cheap hashes are the sample shop's only: a server of any
    // other shop, or given a cost that is not one, does not start.
    void cheapHashesAreTheSampleShopsOnly_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("rounds");
        const QString data = path(QStringLiteral("not-cheap.db"));
        // The first two rows give a number of rounds that is fine in itself, so what is refused is
        // the shop. The `--demo` rows do the opposite: the right shop with a wrong number.
        QTest::newRow("a new shop")
            << QStringList{QStringLiteral("--data"), data} << QStringLiteral("1000");
        // This file is left by aNewShopStartsEmptyWithItsAdministrator, which Qt Test runs earlier
        // because it goes through the slots in the order of their declaration.
        QTest::newRow("a shop that has its file")
            << QStringList{QStringLiteral("--data"), path(QStringLiteral("new.db"))}
            << QStringLiteral("1000");
        QTest::newRow("no rounds") << QStringList{QStringLiteral("--demo")} << QStringLiteral("0");
        // One above 600000, the cost that passwordHashesAreBroughtUpToTodaysCost finds after a
        // sign-in.
        QTest::newRow("more than a shop's")
            << QStringList{QStringLiteral("--demo")} << QStringLiteral("600001");
        QTest::newRow("not a number")
            << QStringList{QStringLiteral("--demo")} << QStringLiteral("few");
    }
    void cheapHashesAreTheSampleShopsOnly() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, rounds);
        // A good password is given so that its absence can't be the reason for the refusal. Exit
        // code 78 is also what a missing password gives, so the name of the variable in the
        // message is what tells the two apart.
        const Ended ended = runToTheEnd(arguments, newPassword, rounds);
        QCOMPARE(ended.code, 78);
        QVERIFY2(ended.errors.contains(QStringLiteral("KELO_TEST_PASSWORD_ROUNDS")),
                 qPrintable(ended.errors));
        QVERIFY(!QFile::exists(path(QStringLiteral("not-cheap.db"))));
    }

    // A password set under the tests' cheap hashes costs their few rounds,
    // and is made again at a shop's cost at its first sign-in on a server
    // that runs without them.
    void aCheapHashIsMadeAgainAtTheShopsCost() {
        const QString data = path(QStringLiteral("cheap.db"));
        DemoServerProcess server({QStringLiteral("--data"), data});
        QVERIFY(server.start());
        const QString password = QStringLiteral("Nueva-clave-2026");
        // The new account can't be used straight away: it is registered, then found in the
        // administrator's list, then authorized, and only then signs in.
        QCOMPARE(rawExchange("POST", server.api("/authentication/register"),
                             json({{"username", "nueva"},
                                   {"email", "nueva@cafe.example"},
                                   {"password", password},
                                   {"name", "Nueva"},
                                   {"companyCode", "EJIDO"}}))
                     .status,
                 200);
        // hashAtTheShopsCost() has not been called yet, so the server started with the tests'
        // cheap hashes and the registration stores 1000.
        QCOMPARE(storedPassword(data, "nueva")["iterations"].toInt(), 1000);
        const QString admin = signIn(server);
        QString userId;
        // The id is taken from this list, by user name, because AuthorizeUser asks for the id. The
        // loop keeps the array itself alive, so the answer it was taken from may go.
        for (const QJsonValue &user :
             rawExchange("GET", server.api("/authentication/UsersActivation"), {}, admin)
                 .json()["companyUsers"]
                 .toArray()) {
            if (user["userName"].toString() == QLatin1String("nueva"))
                userId = user["id"].toString();
        }
        QVERIFY(!userId.isEmpty());
        QCOMPARE(rawExchange("POST", server.api("/authentication/AuthorizeUser"),
                             json({{"userId", userId}, {"isAuthorized", true}}), admin)
                     .status,
                 200);
        QVERIFY(!signIn(server, "nueva", password).isEmpty());
        // Still 1000 after a sign-in: under the cheap setting the hash already has the cost in
        // force and is left alone.
        QCOMPARE(storedPassword(data, "nueva")["iterations"].toInt(), 1000);

        // The order counts: the cost is changed first, and the restart brings it into force on the
        // same data file. The next sign-in then finds a hash of 1000 and stores one of 600000.
        server.hashAtTheShopsCost();
        QVERIFY(server.restart());
        QVERIFY(!signIn(server, "nueva", password).isEmpty());
        QCOMPARE(storedPassword(data, "nueva")["iterations"].toInt(), 600000);
    }

    // A line per request: who, what, the status, how long; never a token, a
    // password or a query.
    void theAccessLogKeepsNoSecret() {
        const QString log = path(QStringLiteral("access.log"));
        DemoServerProcess server({QStringLiteral("--access-log"), log});
        QVERIFY(server.start());
        // Sent as a raw request rather than through signIn, because the refresh token is needed
        // too: it is one of the secrets looked for in the log.
        const RawAnswer login =
            rawExchange("POST", server.api("/authentication/login"),
                        json({{"username", "admin"}, {"password", "Admin-2026"}}));
        const QString token = login.json()["token"].toString();
        const QString refreshToken = login.json()["refreshToken"].toString();
        // The word in the query is a marker: it must not turn up in the log, although the request
        // itself is logged.
        QCOMPARE(rawExchange("GET", server.api("/clients?query=secreto"), {}, token).status, 200);
        QCOMPARE(rawExchange("GET", server.api("/invoices/invoice/999"), {}, token).status, 404);
        QFile file(log);
        QTRY_VERIFY(file.open(QIODevice::ReadOnly) && file.readAll().count('\n') >= 3 &&
                    (file.close(), true));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString lines = QString::fromUtf8(file.readAll());
        // The dash stands where the other lines have the user's name, since a login request
        // carries no token yet.
        QVERIFY2(lines.contains(QStringLiteral(" - POST /api/v1/authentication/login 200 ")),
                 qPrintable(lines));
        // The status follows the path directly, so this line matches only if "?query=secreto" was
        // cut off.
        QVERIFY2(lines.contains(QStringLiteral(" admin GET /api/v1/clients 200 ")),
                 qPrintable(lines));
        // A request that fails is logged as well, with its user and its status.
        QVERIFY2(lines.contains(QStringLiteral(" admin GET /api/v1/invoices/invoice/999 404 ")),
                 qPrintable(lines));
        for (const QString &secret :
             {token, refreshToken, QStringLiteral("Admin-2026"), QStringLiteral("secreto")})
            QVERIFY2(!lines.contains(secret), qPrintable(secret));
        QVERIFY(isPrivate(log));
    }

    // A technician makes the shop before the service's first start, so that
    // the password is never kept in a file; the code can be asked again.
    void aShopIsMadeBeforeItsFirstStart() {
        const QString data = path(QStringLiteral("made-before.db"));
        // Used twice unchanged, so that the second run differs from the first only in the
        // password.
        const QStringList make{QStringLiteral("--data"), data,
                               QStringLiteral("--set-admin-password")};
        const Ended made = runToTheEnd(make, newPassword);
        QCOMPARE(made.code, 0);
        // The code is taken from the message on the standard error, without the full stop that
        // ends the sentence: from "company code, for staff, is AB12." the group keeps "AB12". With
        // no match, captured(1) is empty and the check below fails with the whole message.
        const QRegularExpression said(QStringLiteral("company code, .*, is (\\S+)\\."));
        const QString code = said.match(made.errors).captured(1);
        QVERIFY2(!code.isEmpty(), qPrintable(made.errors));
        QVERIFY(isPrivate(data));

        const Ended shown =
            runToTheEnd({QStringLiteral("--data"), data, QStringLiteral("--show-company-code")});
        QCOMPARE(shown.code, 0);
        // Here the code comes on the standard output, and alone: apart from the space around it,
        // nothing else may be printed there.
        QCOMPARE(shown.out.trimmed(), code);

        // Made once: a second time is refused and changes nothing.
        const Ended again = runToTheEnd(make, QStringLiteral("Otra-clave-2026"));
        // An exit code of its own, unlike the 78 of a start refused for its options or its
        // password.
        QCOMPARE(again.code, 1);
        QVERIFY2(again.errors.contains(QStringLiteral("exists already")), qPrintable(again.errors));

        DemoServerProcess server({QStringLiteral("--data"), data}, DemoServerProcess::Shop::New);
        QVERIFY(server.start());
        // The first password still signs in and the code is still the same, which shows that the
        // refused second run changed neither.
        const QString token = signIn(server, "admin", newPassword);
        QVERIFY(!token.isEmpty());
        const QJsonObject me = currentUser(server, token);
        QCOMPARE(me["user"]["company"]["companyCode"].toString(), code);
    }

    // The code lets whoever has it register: only who keeps the company gets it.
    void onlyTheCompanysKeeperGetsItsCode() {
        DemoServerProcess server;
        QVERIFY(server.start());
        const QJsonObject admin = currentUser(server, signIn(server, "admin", "Admin-2026"));
        QVERIFY(!admin["user"]["company"]["companyCode"].toString().isEmpty());
        const QJsonObject cashier = currentUser(server, signIn(server, "cajero", "Cajero-2026"));
        // A key that is missing also reads as an empty string, so its presence is checked
        // separately: the cashier's answer keeps the field and leaves it blank.
        QVERIFY(cashier["user"]["company"].toObject().contains(QStringLiteral("companyCode")));
        QCOMPARE(cashier["user"]["company"]["companyCode"].toString(), QString());
    }

    // The rows that name a data file share one path, which no row may create. The last column is a
    // part of the message that tells why the task was refused.
    void aTaskThatCannotBeDoneChangesNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("said");
        const QString missing = path(QStringLiteral("missing.db"));
        QTest::newRow("the code of a shop not made yet")
            << QStringList{QStringLiteral("--data"), missing, QStringLiteral("--show-company-code")}
            << newPassword << QStringLiteral("no shop in");
        QTest::newRow("a shop without a password")
            << QStringList{QStringLiteral("--data"), missing,
                           QStringLiteral("--set-admin-password")}
            << QString() << QStringLiteral("KELO_ADMIN_PASSWORD");
        // The password is given here, so the conflict with --demo is the only thing left to
        // complain about.
        QTest::newRow("a shop of the sample data")
            << QStringList{QStringLiteral("--data"), missing, QStringLiteral("--demo"),
                           QStringLiteral("--set-admin-password")}
            << newPassword << QStringLiteral("--demo");
        QTest::newRow("data in memory") << QStringList{QStringLiteral("--show-company-code")}
                                        << QString() << QStringLiteral("--data");
        QTest::newRow("both at once")
            << QStringList{QStringLiteral("--data"), missing, QStringLiteral("--show-company-code"),
                           QStringLiteral("--set-admin-password")}
            << newPassword << QStringLiteral("one at a time");
    }
    void aTaskThatCannotBeDoneChangesNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, password);
        QFETCH(QString, said);
        const Ended ended = runToTheEnd(arguments, password);
        // Any code above 0 will do, but not the -1 of a crash or of a run that had to be cut off.
        QVERIFY(ended.code > 0);
        QVERIFY2(ended.errors.contains(said), qPrintable(ended.errors));
        // The refusal goes to the standard error alone, so whoever reads the output for a company
        // code gets nothing instead of a message.
        QVERIFY(ended.out.isEmpty());
        QVERIFY(!QFile::exists(path(QStringLiteral("missing.db"))));
    }

    void itSaysItsVersion() {
        const Ended ended = runToTheEnd({QStringLiteral("--version")});
        QCOMPARE(ended.code, 0);
        // Three numbers and an optional suffix without spaces, on a line of their own:
        // "kelo-demo-server 1.4.0-rc1" passes, "kelo-demo-server 1.4" does not.
        QVERIFY2(QRegularExpression(QStringLiteral("^kelo-demo-server \\d+\\.\\d+\\.\\d+\\S*\n$"))
                     .match(ended.out)
                     .hasMatch(),
                 qPrintable(ended.out));
    }

    // The access log's default, the standard error, is whatever the service
    // manager or the shell gives: a pipe, a terminal, the journal's socket.
    void theAccessLogGoesToAnyStandardError_data() {
#if defined(Q_OS_LINUX)
        QTest::addColumn<Channel>("channel");
        QTest::newRow("a pipe") << Channel::Pipe;
        QTest::newRow("a terminal") << Channel::Terminal;
        QTest::newRow("a socket") << Channel::Socket;
#endif
    }
    void theAccessLogGoesToAnyStandardError() {
#if !defined(Q_OS_LINUX)
        // Elsewhere the data function adds no columns and no rows; Qt Test then calls this
        // function once, and it is reported as skipped.
        QSKIP("The standard error is set to a descriptor on Linux only.");
#else
        QFETCH(Channel, channel);
        // Declared before the server, so it is destroyed after it and the channel stays open for
        // as long as the server object exists.
        const ChannelEnds ends(channel);
        QVERIFY(ends.isOpen());
        DemoServerProcess server({QStringLiteral("--access-log"), QStringLiteral("-")});
        server.setStandardError(ends.theirs);
        // As a system service starts: no runtime folder named, of which the
        // server needs none, and whose absence it does not report.
        server.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        QByteArray said;
        // The server's messages go into the channel, so what has been read from it explains a
        // start that failed. `said` belongs to the test, which keeps the pointer valid.
        QVERIFY2(server.start(), ends.readInto(said).constData());
        QCOMPARE(rawExchange("GET", server.url() + QStringLiteral("/health")).status, 200);
        // The log line may arrive after the answer, so the channel is read again until the line is
        // there or the time runs out. The text looked for has no line end, because a terminal may
        // turn "\n" into "\r\n".
        QTRY_VERIFY2(ends.readInto(said).contains(" - GET /health 200 "), said.constData());
        // Checked last, when `said` holds everything read since the start and not just the latest
        // part.
        QVERIFY2(!said.contains("XDG_RUNTIME_DIR"), said.constData());
#endif
    }

    // The options may come from a file; the command line wins over it.
    void aConfigurationFileGivesTheOptions() {
        const QString log = path(QStringLiteral("configured.log"));
        const QString config = path(QStringLiteral("server.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file and the command line name different loopback addresses, so the address the
        // server ends up on tells which of them won.
        file.write("demo = true\nlisten = 127.0.0.2\naccess-log = " + log.toUtf8() + "\n");
        // Closing writes out what is still buffered; the server must find the whole file when it
        // starts.
        file.close();
        DemoServerProcess server({QStringLiteral("--config"), config, QStringLiteral("--listen"),
                                  QStringLiteral("127.0.0.3")},
                                 DemoServerProcess::Shop::New);
        QVERIFY(server.start());
        QVERIFY2(server.url().startsWith(QStringLiteral("http://127.0.0.3:")),
                 qPrintable(server.url()));
        // Only the sample shop has this password, so the sign-in shows that `demo = true` was
        // taken from the file.
        QVERIFY(!signIn(server, "admin", "Admin-2026").isEmpty());
        // A new QFile on each try asks the file system for the size again. The requests made above
        // are what should fill the log.
        QTRY_VERIFY(QFile(log).size() > 0);
    }

    void badOptionsStopTheStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QString unknown = path(QStringLiteral("unknown.conf"));
        QFile file(unknown);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first line is a valid option, so the refusal must come from the second.
        file.write("demo = true\nport-number = 80\n");
        file.close();
        QTest::newRow("an unknown option in the file")
            << QStringList{QStringLiteral("--config"), unknown}
            << QStringLiteral("names no option");
        QTest::newRow("a missing file")
            << QStringList{QStringLiteral("--config"), QStringLiteral("/nonexistent/kelo.conf")}
            << QStringLiteral("no configuration file");
        QTest::newRow("a listening address that is none")
            << QStringList{QStringLiteral("--listen"), QStringLiteral("tienda")}
            << QStringLiteral("--listen");
        QTest::newRow("a database password file that is not there")
            << QStringList{QStringLiteral("--database-password-file"),
                           QStringLiteral("/nonexistent/secret")}
            << QStringLiteral("database password");
    }
    void badOptionsStopTheStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        DemoServerProcess server(arguments, DemoServerProcess::Shop::New);
        // Started once through DemoServerProcess for the message and once to the end for the exit
        // code. As 78 is shared by several refusals, it is the message that ties each row to its
        // own cause.
        QVERIFY(!server.start());
        QVERIFY2(server.errors().contains(said), qPrintable(server.errors()));
        QCOMPARE(runToTheEnd(arguments).code, 78);
    }
};

// Supplies main() with the application object that Qt's event handling needs. The .moc file has to
// be included here because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(TestDemoServerStart)
#include "tst_demo_server_start.moc"
