#include "await_task.h"
#include "demo_server_process.h"
#include "test_time.h"

#include "contract/account/token_model.h"
#include "server/vault/database_service.h"
#include "server/vault/keychain_credential_store.h"
#include "server/vault/vault_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// What `cmake --install` of this build puts into a staging folder, started from
// there as a shop would: the installed server with its default configuration,
// and the installed program, which finds its plugins and libraries in the
// staging folder and signs in again from the vault and the keyring, the way it
// stored them. Runs inside tests/with-keyring.sh (a throw-away home with a
// secret service of its own); the sign-in is skipped where there is none.
class TestStagedInstall : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _root;
    QString _stage;
    QString _installOutput;

    QString staged(const QString &path) const { return QDir(_stage).filePath(path); }
    static QString privateDir() { return QStringLiteral(KELO_INSTALL_PRIVATE_DIR); }
    static QString binDir() { return QStringLiteral(KELO_INSTALL_BINDIR); }

    // The process dies with the test, even when the test is killed at its
    // time-out.
    static void followTheTest(QProcess &process) {
        process.setChildProcessModifier([parent = ::getpid()] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(1);
        });
    }

    static QString logText() {
        QFile log(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                      .filePath(QStringLiteral("logs/kelo-pos.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_root.isValid());
        _stage = _root.filePath(QStringLiteral("stage"));
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(KELO_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(KELO_BUILD_FOLDER),
                       QStringLiteral("--prefix"), _stage});
        QVERIFY(install.waitForFinished(scaledWait(120000)));
        _installOutput = QString::fromUtf8(install.readAll());
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 qPrintable(_installOutput));
    }

    void theStageHoldsWhatAShopNeeds_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("present");
        const QString bin = binDir() + QLatin1Char('/');
        const QString own = privateDir() + QLatin1Char('/');
        QTest::newRow("program") << bin + QStringLiteral("kelo-pos") << true;
        QTest::newRow("server, by the name the shop runs")
            << bin + QStringLiteral("kelo-server") << true;
        QTest::newRow("no server by the build's name")
            << bin + QStringLiteral("kelo-demo-server") << false;
        QTest::newRow("documents plugin") << own + QStringLiteral(KELO_DOCUMENTS_PLUGIN) << true;
        QTest::newRow("charts plugin") << own + QStringLiteral(KELO_CHARTS_PLUGIN) << true;
        QTest::newRow("no plugin beside the program")
            << bin + QStringLiteral(KELO_CHARTS_PLUGIN) << false;
        QTest::newRow("desktop entry")
            << QStringLiteral("share/applications/example.kelo.KeloPos.desktop") << true;
        QTest::newRow("metadata") << QStringLiteral(
                                         "share/metainfo/example.kelo.KeloPos.metainfo.xml")
                                  << true;
        QTest::newRow("small icon")
            << QStringLiteral("share/icons/hicolor/16x16/apps/kelo-pos.png") << true;
        QTest::newRow("large icon")
            << QStringLiteral("share/icons/hicolor/256x256/apps/kelo-pos.png") << true;
        QTest::newRow("scalable icon")
            << QStringLiteral("share/icons/hicolor/scalable/apps/kelo-pos.svg") << true;
        QTest::newRow("server configuration") << QStringLiteral("etc/kelo/server.conf") << true;
        QTest::newRow("service") << QStringLiteral("lib/systemd/system/kelo-server.service")
                                 << true;
        QTest::newRow("service's user")
            << QStringLiteral("lib/sysusers.d/kelo-server.conf") << true;
        QTest::newRow("service's folder")
            << QStringLiteral("lib/tmpfiles.d/kelo-server.conf") << true;
        QTest::newRow("program's manual page")
            << QStringLiteral("share/man/man1/kelo-pos.1.gz") << true;
        QTest::newRow("server's manual page")
            << QStringLiteral("share/man/man1/kelo-server.1.gz") << true;
        QTest::newRow("program's copyright")
            << QStringLiteral("share/doc/kelo-pos/copyright") << true;
        QTest::newRow("server's copyright")
            << QStringLiteral("share/doc/kelo-server/copyright") << true;
    }
    void theStageHoldsWhatAShopNeeds() {
        QFETCH(QString, path);
        QFETCH(bool, present);
        QVERIFY2(QFileInfo::exists(staged(path)) == present, qPrintable(_installOutput));
    }

    // The dynamic loader's own account of the libraries it would load: ours
    // from the stage's private folder, none from the build tree, none missing.
    void theProgramsLoadTheirLibrariesFromTheStage_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("linksLayers");
        QTest::newRow("program") << QStringLiteral("kelo-pos") << bool(KELO_SHARED_LIBRARIES);
        // The server may need none of them (it uses the table of operations'
        // headers); whatever it links must still come from the stage.
        QTest::newRow("server") << QStringLiteral("kelo-server") << false;
    }
    void theProgramsLoadTheirLibrariesFromTheStage() {
        QFETCH(QString, program);
        QFETCH(bool, linksLayers);
        QProcess trace;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
        trace.setProcessEnvironment(environment);
        trace.start(staged(binDir() + QLatin1Char('/') + program), {});
        QVERIFY(trace.waitForFinished(scaledWait(20000)));
        const QString libraries = QString::fromUtf8(trace.readAllStandardOutput());
        QVERIFY2(!libraries.contains(QStringLiteral("not found")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QStringLiteral(KELO_BUILD_FOLDER)), qPrintable(libraries));
        // Lines of "libkelo_x.so => /path/libkelo_x.so (0x...)".
        const QString ownFolder = QDir::cleanPath(staged(privateDir()));
        int own = 0;
        for (const QString &line : libraries.split(QLatin1Char('\n'))) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (!words.value(0).startsWith(QStringLiteral("libkelo_")))
                continue;
            ++own;
            QCOMPARE(words.value(1), QStringLiteral("=>"));
            QCOMPARE(QFileInfo(QDir::cleanPath(words.value(2))).absolutePath(), ownFolder);
        }
        if (linksLayers)
            QVERIFY2(own > 0, qPrintable(libraries));
    }

    // What the installed server says to its administrator (and to the
    // service's journal) goes under the name it was installed as.
    void theInstalledServerSpeaksUnderItsOwnName() {
        QProcess server;
        server.start(staged(binDir() + QStringLiteral("/kelo-server")),
                     {QStringLiteral("--no-such-option")});
        QVERIFY(server.waitForFinished(scaledWait(20000)));
        // A wrong option: the service's unit does not start it again.
        QCOMPARE(server.exitCode(), 78);
        const QString said = QString::fromUtf8(server.readAllStandardError());
        QVERIFY2(said.startsWith(QStringLiteral("kelo-server: ")), qPrintable(said));
    }

    // A technician asks over ssh, without a display: each installed program
    // answers under the name it was installed as, and ends.
    void theInstalledProgramsSayTheirVersion_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("program") << QStringLiteral("kelo-pos");
        QTest::newRow("server") << QStringLiteral("kelo-server");
    }
    void theInstalledProgramsSayTheirVersion() {
        QFETCH(QString, program);
        QProcess asked;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(display));
        asked.setProcessEnvironment(environment);
        asked.start(staged(binDir() + QLatin1Char('/') + program), {QStringLiteral("--version")});
        QVERIFY(asked.waitForFinished(scaledWait(20000)));
        const QString said = QString::fromUtf8(asked.readAllStandardError());
        QCOMPARE(asked.exitStatus(), QProcess::NormalExit);
        QVERIFY2(asked.exitCode() == 0, qPrintable(said));
        QCOMPARE(QString::fromUtf8(asked.readAllStandardOutput()),
                 program + QStringLiteral(" " KELO_PROGRAM_VERSION "\n"));
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    void theInstalledProgramSignsInAgainstTheInstalledServer() {
        // The keyring entries are the program's own (its service name): never
        // those of a developer's session.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no secret service: no D-Bus session (run through with-keyring.sh)");
        if (!QDir::homePath().startsWith(QDir::tempPath() + QLatin1Char('/')))
            QSKIP("no secret service of a throw-away home (run through with-keyring.sh)");
        // The program's names, so that this test finds the program's data folder.
        QCoreApplication::setOrganizationName(QStringLiteral("Kelo"));
        QCoreApplication::setApplicationName(QStringLiteral("KELO POS"));
        KeychainCredentialStore probe(VaultStorage::serviceName);
        try {
            awaitTask(probe.write(QStringLiteral("probe"), QStringLiteral("probe")));
            awaitTask(probe.remove(QStringLiteral("probe")));
        } catch (...) {
            QSKIP("no secret service: it refuses a write");
        }

        // The server as its service starts it, on its default configuration,
        // but on a free port and with data of its own.
        qputenv("KELO_DEMO_SERVER", staged(binDir() + QStringLiteral("/kelo-server")).toUtf8());
        DemoServerProcess server(
            {QStringLiteral("--config"), staged(QStringLiteral("etc/kelo/server.conf")),
             QStringLiteral("--data"), _root.filePath(QStringLiteral("shop.db")),
             QStringLiteral("--access-log"), QStringLiteral("none")});
        QVERIFY2(server.start(), qPrintable(server.errors()));

        // A sign-in of the cashier, kept where the program keeps it: the
        // server's address in the vault, the tokens in the keyring.
        QProcess store;
        store.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        store.start(QStringLiteral(KELO_STORE_SIGN_IN), {server.url(), QStringLiteral("cajero")});
        store.write("Cajero-2026\n");
        store.closeWriteChannel();
        QVERIFY(store.waitForFinished(scaledWait(30000)));
        QCOMPARE(store.exitCode(), 0);
        const TokenModel pair =
            awaitTask(DatabaseService(VaultStorage::forThisUser()).getCredentials());
        QVERIFY(pair.isNotEmpty());

        QProcess program;
        followTheTest(program);
        program.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
        program.setProcessEnvironment(environment);
        program.start(staged(binDir() + QStringLiteral("/kelo-pos")), {});
        QVERIFY(program.waitForStarted(scaledWait(20000)));

        // Signed in again from what was stored, on the first page of the
        // cashier, whose chart comes from the stage's plugin.
        const QString chartsLoaded =
            QStringLiteral("kelo.plugins: loaded ") +
            QDir::cleanPath(staged(privateDir() + QStringLiteral("/" KELO_CHARTS_PLUGIN)));
        const auto seen = [&] {
            const QString log = logText();
            return log.contains(QStringLiteral("kelo.auth: Signed in")) &&
                   log.contains(chartsLoaded);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(seen(),
                                  qPrintable(logText() + QStringLiteral("\n---\n") +
                                             QString::fromUtf8(program.readAll())),
                                  scaledWait(30000));
        const QString log = logText();
        QVERIFY(!log.contains(pair.token));
        QVERIFY(!log.contains(pair.refreshToken));

        program.terminate();
        if (!program.waitForFinished(scaledWait(10000)))
            program.kill();
        program.waitForFinished();
    }
};

QTEST_MAIN(TestStagedInstall)
#include "tst_staged_install.moc"
