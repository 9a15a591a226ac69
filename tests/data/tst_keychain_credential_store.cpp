/*
 * Checks that credentials survive a trip through the real keychain, that overlapping requests keep
 * their order, and that a vault built on the store leaves its secrets out of its own file. A probe
 * written directly with QtKeychain runs first and decides whether the remaining tests make sense.
 * The slots share one service name and partly the same keys, so each removes what it wrote before
 * the next begins.
 */
#include "server/vault/keychain_credential_store.h"

#include "await_task.h"
#include "contract/account/token_model.h"
#include "platform/json/json_record.h"
#include "records/account/user_model.h"
#include "sample_records.h"
#include "server/vault/box.h"
#include "server/vault/box_store.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qt6keychain/keychain.h>

// Drives the platform's protected store itself. Run through tests/with-keyring.sh,
// which gives the test a session bus with an unlocked secret service; where none
// can be had, the test is skipped.
class TestKeychainCredentialStore : public QObject {
    Q_OBJECT
private:
    // A service name of this run only, so no real entry is touched.
    const QString _service =
        QStringLiteral("KELO POS test %1").arg(QCoreApplication::applicationPid());

private Q_SLOTS:
    // Qt Test calls this once before the other slots, and a QSKIP here skips them all.
    void initTestCase() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // Q_OS_UNIX is defined on macOS as well, whose keychain does not go through D-Bus, hence
        // the second condition above.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no secret service: no D-Bus session (run through with-keyring.sh)");
#endif
        // A plain write, to tell a missing secret service from a fault of ours.
        QKeychain::WritePasswordJob probe(_service);
        // A QtKeychain job deletes itself after finishing by default, which would be fatal for
        // this one on the stack.
        probe.setAutoDelete(false);
        // With the fallback off, a missing service shows up as an error instead of the text
        // landing in unprotected settings.
        probe.setInsecureFallback(false);
        probe.setKey(QStringLiteral("probe"));
        probe.setTextData(QStringLiteral("probe"));
        // The spy must be connected before start(), or an early finished signal would be lost.
        QSignalSpy done(&probe, &QKeychain::Job::finished);
        probe.start();
        // wait() reacts only to a new signal, so a job that has already finished must be noticed
        // first; otherwise ten seconds would pass and the run would be skipped wrongly.
        if (done.isEmpty() && !done.wait(10000))
            QSKIP("no secret service: it does not answer");
        // A service that answers with an error also counts as unavailable.
        if (probe.error() != QKeychain::NoError)
            QSKIP(qPrintable(QStringLiteral("no secret service: %1").arg(probe.errorString())));
        awaitTask(KeychainCredentialStore(_service).remove(QStringLiteral("probe")));
    }

    void entriesRoundTrip() {
        KeychainCredentialStore store(_service);
        const QString key = QStringLiteral("UserToken");
        // A missing entry reads as nullopt and is not an error.
        QCOMPARE(awaitTask(store.read(key)), std::nullopt);
        // The ñ shows whether text beyond ASCII survives both directions.
        awaitTask(store.write(key, QStringLiteral("eyJhbGciOi.ñ.token")));
        QCOMPARE(awaitTask(store.read(key)), std::optional<QString>("eyJhbGciOi.ñ.token"));
        // An empty value must stay distinguishable from an absent entry: the read gives an empty
        // string, not nullopt.
        awaitTask(store.write(key, QString()));
        QCOMPARE(awaitTask(store.read(key)), std::optional<QString>(QString()));
        awaitTask(store.remove(key));
        QCOMPARE(awaitTask(store.read(key)), std::nullopt);
        awaitTask(store.remove(key)); // absent: still fine
    }

    // All four operations are started before the first is awaited. Run in order they leave "four";
    // if the removal overtook the last write, the read would give nullopt.
    void operationsRunInTheOrderTheyWereAsked() {
        KeychainCredentialStore store(_service);
        const QString key = QStringLiteral("UserRefreshToken");
        auto first = store.write(key, QStringLiteral("one"));
        auto second = store.write(key, QStringLiteral("two"));
        auto third = store.remove(key);
        auto fourth = store.write(key, QStringLiteral("four"));
        awaitTask(std::move(first));
        awaitTask(std::move(second));
        awaitTask(std::move(third));
        awaitTask(std::move(fourth));
        QCOMPARE(awaitTask(store.read(key)), std::optional<QString>("four"));
        awaitTask(store.remove(key));
    }

    void theVaultKeepsItsSecretsThere() {
        QTemporaryDir dir;
        // The vault, its restarted twin and the direct reads below share this store, so all see
        // the same entries.
        auto keychain = std::make_shared<KeychainCredentialStore>(_service);
        auto storage =
            std::make_shared<VaultStorage>(std::make_shared<BoxStore>(dir.path()), keychain);
        DatabaseService db(storage);
        awaitTask(db.initDatabase());
        const auto user = Json::decode<UserModel>(SampleRecords::text(SampleRecords::user()));
        QVERIFY(user);

        awaitTask(db.setCredentials(TokenModel{"access-123", "refresh-456"}));
        // This call is not awaited, so the password may reach the keychain later; QTRY_COMPARE
        // below therefore keeps polling.
        db.setCompanyInformation(*user);
        QCOMPARE(awaitTask(db.getCredentials()), (TokenModel{"access-123", "refresh-456"}));
        QTRY_COMPARE(awaitTask(keychain->read(QStringLiteral("wsPassword"))),
                     std::optional<QString>("ws-secret"));

        // Pending box data must be on disk before the file is read, or the search would examine
        // old contents.
        storage->box().flush();
        QFile file(storage->boxes().filePathOf(VaultStorage::boxName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const char *secret : {"ws-secret", "sign-secret", "access-123", "refresh-456"})
            QVERIFY2(!bytes.contains(secret), secret);

        // After a restart the passwords come back from the protected store.
        auto restarted =
            std::make_shared<VaultStorage>(std::make_shared<BoxStore>(dir.path()), keychain);
        // Two separate DatabaseService temporaries are used here, so what the first loads must
        // live in the shared VaultStorage for the second to find it.
        awaitTask(DatabaseService(restarted).initDatabase());
        QCOMPARE(
            DatabaseService(restarted).getCompanyInformation().value("electronicSignaturePassword"),
            QVariant("sign-secret"));

        // Destroying the database must clear the keychain entries too, after which the credentials
        // read as an empty TokenModel.
        awaitTask(db.destroyDatabase());
        for (const char *key :
             {"UserToken", "UserRefreshToken", "wsPassword", "electronicSignaturePassword"})
            QCOMPARE(awaitTask(keychain->read(QString::fromLatin1(key))), std::nullopt);
        QCOMPARE(awaitTask(db.getCredentials()), TokenModel{});
    }
};

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychain_credential_store.moc"
