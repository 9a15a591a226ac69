/*
 * Installs the log file in temporary folders, logs through a Qt category and reads the files back
 * to check line format, rotation, permissions and the hiding of secrets. LogFile is used through
 * static functions and takes part in Qt's message handling, so an installed log is state of the
 * whole process: cleanup() ends it after each test, and install() has to come before the messages
 * that a test expects in the file. The files are read straight after logging, so a line must have
 * reached the file when the logging statement ends.
 */
#include "platform/logging/log_file.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The name is part of the lines compared below, so it has to change there too.
Q_LOGGING_CATEGORY(lcTest, "kelo.test")

QString read(const QString &path) {
    // A file that cannot be opened reads as empty text, so a check for expected content then fails
    // in the test itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

class TestLogFile : public QObject {
    Q_OBJECT

private slots:
    // Runs after a failed test too, and also when the test has uninstalled already or never
    // installed, so uninstall() must bear repeated calls.
    void cleanup() { LogFile::uninstall(); }

    void writesLinesWithLevelAndCategoryAndKeepsTheEarlierHandler() {
        QTemporaryDir folder;
        // Neither of the two folders exists yet, so install() has to create the whole path.
        const QString logFolder = folder.filePath(QStringLiteral("logs/kelo"));
        QVERIFY(LogFile::install(logFolder));
        QCOMPARE(LogFile::path(), QDir(logFolder).filePath(QStringLiteral("kelo-pos.log")));

        // The handler installed before (QtTest's) still sees the message.
        QTest::ignoreMessage(QtWarningMsg, "the server answered 500");
        // An announced message that never arrives fails the test, which is how the earlier handler
        // is shown to be called.
        qCWarning(lcTest) << "the server answered 500";
        qCDebug(lcTest) << "not for the file";
        qCInfo(lcTest) << "signed in";

        const QStringList lines =
            read(LogFile::path()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Three messages but two lines: debug messages stay out of the file.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(
            lines.at(0).endsWith(QStringLiteral(" warning kelo.test: the server answered 500")),
            qPrintable(lines.at(0)));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" info kelo.test: signed in")));
        QVERIFY(
            QDateTime::fromString(lines.at(0).section(QLatin1Char(' '), 0, 0), Qt::ISODateWithMs)
                .isValid());
#ifdef Q_OS_UNIX
        // permissions() also reports the current user's rights and the execute bits. The mask
        // keeps read and write for owner, group and others, of which just the owner's two may be
        // set.
        QCOMPARE(QFile::permissions(LogFile::path()) &
                     (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                      QFile::ReadOther | QFile::WriteOther),
                 QFile::ReadOwner | QFile::WriteOwner);
#endif
        LogFile::uninstall();
        QVERIFY(LogFile::path().isEmpty());
        qCInfo(lcTest) << "after the log ended";
        QVERIFY(!read(QDir(logFolder).filePath(QStringLiteral("kelo-pos.log")))
                     .contains(QStringLiteral("after the log ended")));
    }

    void rotatesAndKeepsOnlyTheNewest() {
        QTemporaryDir folder;
        // The current file and two kept ones hold at most 3 * 200 = 600 bytes. Each message has 49
        // characters even without its prefix, 980 for all 20, so the oldest lines have to go.
        QVERIFY(LogFile::install(folder.path(), {.maxBytes = 200, .kept = 2}));
        for (int i = 0; i < 20; ++i)
            qCInfo(lcTest, "line %02d of the rotation test, long enough to fill", i);

        const QDir dir(folder.path());
        QVERIFY(dir.exists(QStringLiteral("kelo-pos.log")));
        QVERIFY(dir.exists(QStringLiteral("kelo-pos.1.log")));
        QVERIFY(dir.exists(QStringLiteral("kelo-pos.2.log")));
        QVERIFY(!dir.exists(QStringLiteral("kelo-pos.3.log")));
        for (const QString &name : dir.entryList({QStringLiteral("kelo-pos*.log")}))
            QVERIFY2(QFileInfo(dir.filePath(name)).size() <= 200, qPrintable(name));
        // The newest line is in the current file, the ones just before in the first kept.
        QVERIFY(
            read(dir.filePath(QStringLiteral("kelo-pos.log"))).contains(QStringLiteral("line 19")));
        QVERIFY(read(dir.filePath(QStringLiteral("kelo-pos.1.log")))
                    .contains(QStringLiteral("line 1")));
        QVERIFY(!read(dir.filePath(QStringLiteral("kelo-pos.2.log")))
                     .contains(QStringLiteral("line 00")));
    }

    void aFolderThatCannotBeWrittenInstallsNothing() {
        QTemporaryDir folder;
        // A plain file stands where the parent folder would have to be, so nothing can be created
        // below it. Taking away write permission would not stop an administrator account.
        const QString blocked = folder.filePath(QStringLiteral("file"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!LogFile::install(QDir(blocked).filePath(QStringLiteral("logs"))));
        QVERIFY(LogFile::path().isEmpty());
    }

    void scrubsSecrets_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bearer header") << "Authorization: Bearer abc.DEF-123_x="
                                       << "Authorization: Bearer <hidden>";
        QTest::newRow("web token alone")
            << "token eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.sig-_x refused"
            << "token <hidden> refused";
        // A quote inside the value ends nothing.
        QTest::newRow("json password") << "{\"email_x\":1,\"password\":\"s3cr\\\"et\",\"b\":2}"
                                       << "{\"email_x\":1,\"password\":<hidden>,\"b\":2}";
        // The key may carry more words around "password" or "token", in any case. The quotes go
        // with the value, the space after the colon stays.
        QTest::newRow("json key any case")
            << R"({"wsPassword": "x y", "UserRefreshToken":"r"})"
            << R"({"wsPassword": <hidden>, "UserRefreshToken":<hidden>})";
        // The value ends at the &, so the next parameter is kept.
        QTest::newRow("query") << "GET /auth?refreshToken=abc&page=1"
                               << "GET /auth?refreshToken=<hidden>&page=1";
        QTest::newRow("e-mail") << "no user ana.perez+caja@tienda.com.ec here"
                                << "no user <e-mail> here";
        QTest::newRow("plain text stays") << "The server answered 404 for /orders/12"
                                          << "The server answered 404 for /orders/12";
    }

    void scrubsSecrets() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(LogFile::scrubbed(text), expected);
    }

    void aLoggedSecretIsNeverWritten() {
        QTemporaryDir folder;
        QVERIFY(LogFile::install(folder.path()));
        // A char literal is logged as it stands; a QString would be put in quotes and its own
        // quotes escaped.
        qCInfo(lcTest) << R"(refresh with {"refreshToken":"R-123","email":"caja@tienda.ec"})";
        const QString text = read(LogFile::path());
        QVERIFY(!text.contains(QStringLiteral("R-123")));
        QVERIFY(!text.contains(QStringLiteral("caja@tienda.ec")));
        // Without this check an empty file would pass the two above.
        QVERIFY(text.contains(QStringLiteral("refresh with")));
    }
};

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_log_file.moc"
