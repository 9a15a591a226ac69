/*
 * Runs the database service against a throwaway vault and checks what it stores, gives back and
 * removes. Plain entries live in a box file, while tokens and company passwords live in a
 * protected credential store, and the tests look into both directly as well as through the
 * service. Service objects are made anew for nearly every call, so whatever survives from one call
 * to the next must be held by the vault's storage. Reopening the vault stands for a restart of the
 * program. Several tests swap in a slow or failing credential store to check the order of
 * operations and what happens on errors.
 */
#include "server/vault/database_service.h"

#include "await_task.h"
#include "contract/account/token_model.h"
#include "platform/json/json_record.h"
#include "records/account/user_model.h"
#include "records/catalog/product_model.h"
#include "sample_records.h"
#include "server/vault/box.h"
#include "server/vault/memory_credential_store.h"
#include "server/vault/vault_error.h"
#include "server/vault/vault_storage.h"
#include "slow_credential_store.h"
#include "test_context.h"
#include "test_vault.h"

#include <QFile>
#include <QTest>

namespace {
// Decoded afresh on each call, so a test may change its copy without touching another's.
UserModel sampleUser() {
    const auto user = Json::decode<UserModel>(SampleRecords::text(SampleRecords::user()));
    Q_ASSERT(user);
    return *user;
}

// A file that can't be opened reads as empty, the same as an empty file. A test that looks for the
// absence of something must therefore first prove that it read real content.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text as it could appear in a file: UTF-8 or UTF-16 in either byte order.
bool fileHolds(const QByteArray &bytes, const QString &text) {
    // size() counts 16-bit units, so the byte length is twice that: "access-123" has 10 units and
    // takes 20 bytes. utf16() gives them in the byte order of the machine.
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QByteArray utf16Swapped = utf16;
    // Swapping the bytes of each pair gives the other byte order: 77 00 73 00 becomes 00 77 00 73.
    // The bound i + 1 keeps the second index inside the array and skips the loop for an empty
    // text.
    for (qsizetype i = 0; i + 1 < utf16Swapped.size(); i += 2)
        std::swap(utf16Swapped[i], utf16Swapped[i + 1]);
    return bytes.contains(text.toUtf8()) || bytes.contains(utf16) || bytes.contains(utf16Swapped);
}

// A protected store whose later operations answer sooner: each waits fewer
// turns of the event loop than the one asked before it, so that, left to
// itself, a later operation overtakes an earlier one.
std::shared_ptr<SlowCredentialStore> overtakingStore() {
    // The counter lives in the lambda, so each store counts its own operations. The first waits 12
    // turns, the second 11, the twelfth 1, and the thirteenth 12 again. Overtaking is thus sure
    // only within a run of twelve operations.
    return std::make_shared<SlowCredentialStore>(
        [asked = 0]() mutable { return 12 - (asked++ % 12); });
}

// Lets a test start a reading and hold its task while it asks for other things. The service is
// taken by value so that the coroutine keeps its own copy across the wait; the target of the
// pointer must outlive the task.
QCoro::Task<> readInto(DatabaseService vault, TokenModel *read) {
    *read = co_await vault.getCredentials();
}

// The full set of keys the user entry must hold. It is compared as a set, so the order here is
// free, but a key added to or dropped from the entry must be changed here too.
const QStringList userInfoKeys{"photo",
                               "name",
                               "userName",
                               "email",
                               "workstation",
                               "orderNumber",
                               "invoiceNumber",
                               "creditNoteNumber",
                               "emissionPointAddress",
                               "role",
                               "autoPrint",
                               "company",
                               "companyRUC",
                               "restaurantMode",
                               "disableAutoDocsView",
                               "printerName",
                               "roleRoutes"};
} // namespace

// Every test starts from its own initialized vault, so no test depends on what another left
// behind. Tests that need a signed-in state call signIn() themselves.
class TestDatabaseService : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestVault> _vault;
    // The permissions the program knows, which the vault keeps of a grant.
    const FeaturePages _pages = TestContext::programPages();

    // Makes a new service and asks the vault for its storage on each call, so a call after
    // reopen() does not work on a storage taken earlier.
    DatabaseService db() const { return DatabaseService(_vault->storage()); }
    void await(QCoro::Task<> task) { awaitTask(std::move(task)); }
    TokenModel credentials() { return awaitTask(db().getCredentials()); }

    // A signed-in workstation: tokens, user, company, kitchen filter and address.
    void signIn() {
        // Fills both the box and the protected store, so that the tests of emptying have something
        // to remove in each.
        await(db().setCredentials(TokenModel{"access-123", "refresh-456"}));
        db().setCompanyInformation(sampleUser());
        db().setUserInformation(sampleUser(), QStringLiteral("Cajero"),
                                {QStringLiteral("/home/orders")}, _pages);
        db().setKitchenFamily(QStringLiteral("Bebidas"));
        // The one entry that an emptying must leave in place, since the address belongs to the
        // installation and not to the user.
        db().setCustomApiUrl(QStringLiteral("https://pos.example.ec"));
        // Even an empty list writes a "Products" entry, holding "[]", so an emptying has that key
        // to remove as well.
        db().setProductsInPricesList({});
    }

private Q_SLOTS:
    void init() {
        // The vault must exist before db() is called, and the initialization is awaited so that no
        // test starts while it is still running.
        _vault = std::make_unique<TestVault>();
        await(db().initDatabase());
    }
    void cleanup() { _vault.reset(); }

    void credentialsRoundTripThroughTheProtectedStore() {
        await(db().setCredentials(TokenModel{"access-123", "refresh-456"}));
        QCOMPARE(credentials(), (TokenModel{"access-123", "refresh-456"}));
        // Looks past the service at the raw entry names. Other tests seed or remove the tokens
        // under these same names, so renaming one breaks them as well.
        QCOMPARE(_vault->credentials().entries().value("UserToken"), QStringLiteral("access-123"));
        QCOMPARE(_vault->credentials().entries().value("UserRefreshToken"),
                 QStringLiteral("refresh-456"));
    }

    // An empty refresh token that is stored differs from one that is missing. The pair is returned
    // as it stands, though isNotEmpty() is false for it, and the vault is left alone; a missing
    // token would empty it.
    void emptyStoredTokensAreGivenAsTheyAre() {
        await(db().setCredentials(TokenModel{"access-123", ""}));
        db().setCustomApiUrl(QStringLiteral("https://pos.example.ec"));
        db().setKitchenFamily(QStringLiteral("Bebidas"));
        const TokenModel read = credentials();
        QCOMPARE(read, (TokenModel{"access-123", ""}));
        QVERIFY(!read.isNotEmpty());
        QCOMPARE(db().getKitchenFamily(), std::optional<QString>("Bebidas")); // not emptied
    }

    void userInformationHasItsSeventeenEntries() {
        // The grants are given with the action first and must come back with the page first, as
        // the last comparison checks.
        db().setUserInformation(
            sampleUser(), QStringLiteral("Cajero"),
            {QStringLiteral("Action/orders/delete"), QStringLiteral("/home/orders")}, _pages);
        const QVariantMap info = db().getUserInformation();
        // Comparing whole key sets catches an extra key as well as a missing one, which the single
        // values below would not.
        QCOMPARE(QSet<QString>(info.keyBegin(), info.keyEnd()),
                 QSet<QString>(userInfoKeys.cbegin(), userInfoKeys.cend()));
        QCOMPARE(info.value("photo"), QVariant("maria.png"));
        QCOMPARE(info.value("name"), QVariant("María Chávez"));
        QCOMPARE(info.value("userName"), QVariant("maria"));
        QCOMPARE(info.value("email"), QVariant("maria@panaderia.ec"));
        QCOMPARE(info.value("workstation"), QVariant("Caja 1"));
        QCOMPARE(info.value("orderNumber"), QVariant("001-001"));
        QCOMPARE(info.value("invoiceNumber"), QVariant("001-002"));
        QCOMPARE(info.value("creditNoteNumber"), QVariant("001-003"));
        QCOMPARE(info.value("emissionPointAddress"), QVariant("Av. Amazonas y Colón"));
        QCOMPARE(info.value("role"), QVariant("Cajero"));
        QCOMPARE(info.value("autoPrint"), QVariant(true));
        QCOMPARE(info.value("company"), QVariant("Panadería Quito"));
        QCOMPARE(info.value("companyRUC"), QVariant("1790012345001"));
        QCOMPARE(info.value("restaurantMode"), QVariant(true));
        QCOMPARE(info.value("disableAutoDocsView"), QVariant(true));
        QCOMPARE(info.value("printerName"), QVariant("EPSON TM-T20"));
        QCOMPARE(info.value("roleRoutes").toStringList(),
                 (QStringList{"/home/orders", "Action/orders/delete"}));
    }

    void absentUserValuesAreStoredAsAbsent() {
        UserModel user = sampleUser();
        user.photo.reset();
        user.emissionPointAddress.reset();
        user.printerName.reset();
        db().setUserInformation(user, QStringLiteral("Cajero"), {}, _pages);
        // Reopening makes the values come from what was saved, so this also shows that an absent
        // value survives the file.
        _vault->reopen();
        const QVariantMap info = DatabaseService().getUserInformation();
        // value() returns an invalid QVariant both for a missing key and for a key stored without
        // a value. Both checks are needed to tell that the key is there and holds nothing.
        for (const char *key : {"photo", "emissionPointAddress", "printerName"}) {
            QVERIFY2(info.contains(key), key);
            QVERIFY2(!info.value(key).isValid(), key);
        }
    }

    // Each row pairs the grants as the server sends them with the list the vault must keep. The
    // order comes from the known pages and not from the server.
    void roleRoutesKeepTheKnownGrantsInTheFixedOrder_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QStringList>("stored");
        // All four grants are known, so none is lost: "/home/dashboard" moves from last to first,
        // and the action goes behind the pages.
        QTest::newRow("server order")
            << QStringList{"/settings", "Action/clients/create", "/home/clients", "/home/dashboard"}
            << QStringList{"/home/dashboard", "/home/clients", "/settings",
                           "Action/clients/create"};
        // Matching is exact, including case: "/Home/Clients" is dropped although "/home/clients"
        // is a known page. Unknown texts vanish without an error.
        QTest::newRow("unknown and miscased texts")
            << QStringList{"/home/second", "/home/orders", "/Home/Clients", "Action/x/y"}
            << QStringList{"/home/orders"};
        QTest::newRow("granted twice")
            << QStringList{"/home/orders", "/home/orders"} << QStringList{"/home/orders"};
        QTest::newRow("nothing granted") << QStringList{} << QStringList{};
    }

    void roleRoutesKeepTheKnownGrantsInTheFixedOrder() {
        QFETCH(QStringList, granted);
        QFETCH(QStringList, stored);
        db().setUserInformation(sampleUser(), QStringLiteral("Cajero"), granted, _pages);
        // Checked before and after reopening, so the filtered list is known to be what was stored
        // and not something worked out again for the first reader.
        QCOMPARE(db().getUserInformation().value("roleRoutes").toStringList(), stored);
        _vault->reopen();
        QCOMPARE(DatabaseService().getUserInformation().value("roleRoutes").toStringList(), stored);
    }

    void companyInformationHasItsTwentySevenEntries() {
        db().setCompanyInformation(sampleUser());
        const QVariantMap company = db().getCompanyInformation();
        // The count guards against entries that the checks below don't name.
        QCOMPARE(company.size(), 27);
        QCOMPARE(company.value("name"), QVariant("Panadería Quito"));
        QCOMPARE(company.value("ruc"), QVariant("1790012345001"));
        QCOMPARE(company.value("wsip"), QVariant("erp.local:8080"));
        QCOMPARE(company.value("wsUser"), QVariant("erp"));
        QCOMPARE(company.value("wsPassword"), QVariant("ws-secret"));
        QCOMPARE(company.value("electronicSignaturePassword"), QVariant("sign-secret"));
        QCOMPARE(company.value("orderAutoSync"), QVariant(true));
        QCOMPARE(company.value("creditNoteAutoSync"), QVariant(false));
        QCOMPARE(company.value("sideSt"), QVariant("Colón"));
        QCOMPARE(company.value("integration"), QVariant(true));
        QCOMPARE(company.value("facturacionElectronicaEcuador"), QVariant(true));
        // Built without a time zone, so the expected expiry is midnight in local time, unlike a
        // UTC instant.
        QCOMPARE(company.value("electronicSignatureExpDate").toDateTime(),
                 QDateTime(QDate(2025, 3, 31), QTime(0, 0)));
        QCOMPARE(company.value("cashboxValidation"), QVariant(false));
        QCOMPARE(company.value("pricesListGroup"), QVariant("G1"));
        QCOMPARE(company.value("apiUrl"), QVariant("api.panaderia.ec"));
        // These must not be copied from the user's company into the entry.
        QVERIFY(!company.contains("id"));
        QVERIFY(!company.contains("companyCode"));
        // The passwords are in the protected store, not in the box.
        QCOMPARE(_vault->credentials().entries().value("wsPassword"), QStringLiteral("ws-secret"));
        // The password does appear in the map given out above, so the service joins it from the
        // protected store when the company is read.
        QVERIFY(!_vault->storage()->box().get("Company").toMap().contains("wsPassword"));
    }

    void companyReadsTheSameAfterARestart() {
        db().setCompanyInformation(sampleUser());
        const QVariantMap before = db().getCompanyInformation();
        _vault->reopen();
        // The rest of the company can be read at once after a restart, but the passwords have no
        // value until initDatabase() has fetched them. Code that needs them must await it first.
        QCOMPARE(DatabaseService().getCompanyInformation().value("wsPassword"), QVariant());
        await(DatabaseService().initDatabase()); // loads the passwords for immediate reads
        QCOMPARE(DatabaseService().getCompanyInformation(), before);
    }

    void companyWithoutPasswordsHasBothKeysWithoutValue() {
        // Stores a company with passwords first, so that the second call has old ones to remove.
        // Without this the last two checks would pass on a store that never held any.
        db().setCompanyInformation(sampleUser());
        UserModel user = sampleUser();
        // The passwords are emptied texts and the date is a reset optional, yet all three must
        // read back alike: key present, no value.
        user.company.wsPassword.clear();
        user.company.electronicSignaturePassword.clear();
        user.company.electronicSignatureExpDate.reset();
        db().setCompanyInformation(user);
        const QVariantMap company = db().getCompanyInformation();
        QCOMPARE(company.size(), 27);
        for (const char *key :
             {"wsPassword", "electronicSignaturePassword", "electronicSignatureExpDate"}) {
            QVERIFY2(company.contains(key), key);
            QVERIFY2(!company.value(key).isValid(), key);
        }
        // The passwords of the previous company are gone from the protected store.
        QVERIFY(!_vault->credentials().entries().contains("wsPassword"));
        QVERIFY(!_vault->credentials().entries().contains("electronicSignaturePassword"));
    }

    void secretsNeverReachTheBoxFile() {
        signIn();
        // Reading joins the passwords into the returned map; doing so must not carry them into the
        // box.
        db().getCompanyInformation();
        // Writes out what the box still holds in memory, since the bytes are read from the file
        // itself.
        _vault->storage()->box().flush();
        const QByteArray bytes = readFile(_vault->boxFilePath());
        QVERIFY(bytes.contains("Panadería Quito")); // the file is the vault's
        // The secrets are searched for in three encodings, because the box may keep its texts as
        // UTF-16, where a plain byte search would miss them.
        for (const char *secret : {"ws-secret", "sign-secret", "access-123", "refresh-456"})
            QVERIFY2(!fileHolds(bytes, QString::fromLatin1(secret)), secret);
    }

    void smallEntriesRoundTrip() {
        // Entries never written read as no value, not as an empty text.
        QCOMPARE(db().getKitchenFamily(), std::nullopt);
        QCOMPARE(db().getCustomApiUrl(), std::nullopt);
        DatabaseService().setKitchenFamily(QStringLiteral("Postres"));
        DatabaseService().setCustomApiUrl(QStringLiteral("http://192.168.1.20:5000"));
        // A write is visible at once to every service object.
        QCOMPARE(DatabaseService().getKitchenFamily(), std::optional<QString>("Postres"));
        _vault->reopen();
        QCOMPARE(DatabaseService().getKitchenFamily(), std::optional<QString>("Postres"));
        QCOMPARE(DatabaseService().getCustomApiUrl(),
                 std::optional<QString>("http://192.168.1.20:5000"));
        // Clearing the kitchen's family leaves nothing, also after a reopening.
        DatabaseService().clearKitchenFamily();
        QCOMPARE(DatabaseService().getKitchenFamily(), std::nullopt);
        _vault->reopen();
        QCOMPARE(DatabaseService().getKitchenFamily(), std::nullopt);
    }

    void productCacheRoundTrips() {
        const auto product =
            Json::decode<ProductModel>(SampleRecords::text(SampleRecords::product()));
        QVERIFY(product);
        // The second product also lacks its optional members, so the cache is shown to keep absent
        // values absent. The order of the list must hold as well.
        ProductModel second = *product;
        second.id = 8;
        second.code = QStringLiteral("PAN-02");
        second.taxes.reset();
        second.brand.reset();
        DatabaseService().setProductsInPricesList({*product, second});
        QCOMPARE(DatabaseService().getProductsInPricesList(),
                 (QList<ProductModel>{*product, second}));
        _vault->reopen();
        QCOMPARE(DatabaseService().getProductsInPricesList(),
                 (QList<ProductModel>{*product, second}));

        await(DatabaseService().deleteProductsInPricesList());
        // Deleting removes the key itself, while storing an empty list leaves the key with "[]".
        // Both read back as an empty list.
        QVERIFY(!_vault->storage()->box().contains("Products"));
        QVERIFY(DatabaseService().getProductsInPricesList().isEmpty());
    }

    void emptyProductCacheIsAnEmptyJsonList() {
        QVERIFY(db().getProductsInPricesList().isEmpty()); // never stored
        db().setProductsInPricesList({});
        QCOMPARE(_vault->storage()->box().get("Products"), QVariant("[]"));
        QVERIFY(db().getProductsInPricesList().isEmpty());
    }

    void unreadableProductCacheIsEmpty() {
        // Two ways to be unreadable: the first text is valid JSON with a member of the wrong type,
        // the second is cut off. Neither may throw or give part of a list.
        _vault->storage()->box().put("Products", QStringLiteral(R"([{"id": "not a number"}])"));
        QVERIFY(db().getProductsInPricesList().isEmpty());
        _vault->storage()->box().put("Products", QStringLiteral("[{"));
        QVERIFY(db().getProductsInPricesList().isEmpty());
    }

    void destroyKeepsOnlyTheServerAddress() {
        signIn();
        await(db().destroyDatabase());
        QVERIFY(_vault->credentials().entries().isEmpty());
        // This comes before the call to credentials() below for a reason: a reading that finds no
        // pair empties the vault itself, and would hide anything that destroyDatabase() had left.
        QCOMPARE(_vault->storage()->box().keys(), QStringList{"customApiUrl"});
        QCOMPARE(db().getCustomApiUrl(), std::optional<QString>("https://pos.example.ec"));
        QCOMPARE(credentials(), TokenModel{});
        QVERIFY(db().getUserInformation().isEmpty());
        QVERIFY(db().getCompanyInformation().isEmpty());
        QCOMPARE(db().getKitchenFamily(), std::nullopt);

        // On disk too, and the box can be used again at once.
        _vault->reopen();
        QCOMPARE(_vault->storage()->box().keys(), QStringList{"customApiUrl"});
        // The vault can be initialized again after being destroyed, without making a new one.
        await(db().initDatabase());
        db().setKitchenFamily(QStringLiteral("Bebidas"));
        QCOMPARE(db().getKitchenFamily(), std::optional<QString>("Bebidas"));
    }

    void destroyEmptiesTheWholeProtectedStore() {
        // Put there without the service's knowledge, with no company stored. Destroying must
        // therefore clear what the store really holds, not just the entries the service remembers
        // writing.
        _vault->credentials().write(QStringLiteral("wsPassword"), QStringLiteral("left-behind"));
        await(db().destroyDatabase());
        QVERIFY(_vault->credentials().entries().isEmpty());
    }

    void destroyEmptiesTheBoxEvenWhenTheProtectedStoreFails() {
        signIn();
        // Set after signing in, so that there is data to clear when the store begins to fail.
        _vault->credentials().setFailing(true);
        // The caller still learns of the failure, but it must not stop the box from being emptied.
        QVERIFY_THROWS_EXCEPTION(VaultError, await(db().destroyDatabase()));
        QCOMPARE(_vault->storage()->box().keys(), QStringList{"customApiUrl"});
        QVERIFY(db().getCompanyInformation().isEmpty());
    }

    // Each row names the tokens that remain in the store; the test removes the others. The second
    // and third rows show that half a pair counts as no pair.
    void missingCredentialsEmptyTheVault_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("fresh installation") << QStringList{};
        QTest::newRow("no refresh token") << QStringList{"UserToken"};
        QTest::newRow("no access token") << QStringList{"UserRefreshToken"};
    }

    void missingCredentialsEmptyTheVault() {
        QFETCH(QStringList, stored);
        // Signs in for every row, so even the one with no tokens has box entries and passwords
        // that the emptying must remove.
        signIn();
        for (const QString &key :
             {QStringLiteral("UserToken"), QStringLiteral("UserRefreshToken")}) {
            if (!stored.contains(key))
                await(_vault->credentials().remove(key));
        }
        QCOMPARE(credentials(), TokenModel{});
        // The reading may give its answer before the emptying it started is finished, so this
        // keeps trying while the event loop runs. A plain comparison could look too early.
        QTRY_COMPARE(_vault->storage()->box().keys(), QStringList{"customApiUrl"});
        QVERIFY(_vault->credentials().entries().isEmpty());
    }

    // The store's operations run one at a time in the order asked: a reading
    // asked before a new pair's writing gives the old pair whole, one asked after
    // it the new pair whole, however the store orders its answers.
    void aReadingSeesThePairWhole() {
        auto store = overtakingStore();
        // Seeded directly, so that the old pair is in place without asking the store for a write.
        store->entries() = {{"UserToken", "access-1"}, {"UserRefreshToken", "refresh-1"}};
        _vault->reopenWith(store);
        TokenModel before;
        TokenModel after;
        // A QCoro task runs at once up to its first wait, so the three calls are asked in this
        // order before the test waits for any of them. Keep them together: waiting between them
        // would remove the overlap being tested.
        auto readingBefore = readInto(db(), &before);
        auto writing = db().setCredentials(TokenModel{"access-2", "refresh-2"});
        auto readingAfter = readInto(db(), &after);
        // The last one asked is awaited first, to show that the order of waiting has no bearing on
        // the result.
        await(std::move(readingAfter));
        await(std::move(readingBefore));
        await(std::move(writing));
        // A mix such as "access-1" with "refresh-2" is the failure this guards against: the two
        // tokens are separate entries in the store, so a write could otherwise fall between their
        // readings.
        QCOMPARE(before, (TokenModel{"access-1", "refresh-1"}));
        QCOMPARE(after, (TokenModel{"access-2", "refresh-2"}));
    }

    // A reading that finds half a pair empties the vault; a pair whose writing
    // was asked for meanwhile is written after that emptying, and stays.
    void aPairStoredWhileABrokenPairIsEmptiedStays() {
        auto store = overtakingStore();
        // With no refresh token the reading must find the pair broken and begin an emptying, while
        // the new pair's writing is already asked for.
        store->entries() = {{"UserToken", "access-1"}};
        _vault->reopenWith(store);
        TokenModel read;
        auto reading = readInto(db(), &read);
        auto writing = db().setCredentials(TokenModel{"access-2", "refresh-2"});
        await(std::move(writing));
        await(std::move(reading));
        // The earlier reading reports no credentials even though a good pair is stored by now; a
        // new reading is needed to see it.
        QCOMPARE(read, TokenModel{});
        QCOMPARE(credentials(), (TokenModel{"access-2", "refresh-2"}));
    }

    // A reading that finds no whole pair has begun emptying the vault (the
    // store holds it at its first removal) when a sign-in stores its pair and
    // its user: the emptying removes nothing of them.
    void anEmptyingRemovesNothingWrittenAfterItBegan() {
        signIn();
        // Every operation waits the same 3 turns, so here the overlap comes from the hold and not
        // from overtaking.
        auto store = std::make_shared<SlowCredentialStore>([] { return 3; });
        store->entries() = {{"UserToken", "access-1"}};
        _vault->reopenWith(store);
        // Must be set before the reading starts, or the emptying could pass its first removal and
        // the sign-in would no longer fall in the middle of it.
        store->holdFromNextRemoval();
        // Starts with values that no reading could give, so that the comparison with an empty
        // model proves the reading really wrote its result.
        TokenModel read{"not", "read"};
        // This returns although the removal is held, so a reading does not wait for the emptying
        // it started.
        await(readInto(db(), &read));
        QCOMPARE(read, TokenModel{});
        QVERIFY(store->holding()); // the emptying has begun

        auto writing = db().setCredentials(TokenModel{"access-2", "refresh-2"});
        // Released before the writing is awaited: the writing stands in line behind the held
        // emptying, and waiting for it first would never end.
        store->release();
        await(std::move(writing));
        db().setCompanyInformation(sampleUser());
        db().setUserInformation(sampleUser(), QStringLiteral("Cajero"), {}, _pages);
        // Waits until the store has nothing left to do, so that a late removal would already have
        // done its damage when the checks below run.
        QTRY_VERIFY(store->idle());

        QCOMPARE(credentials(), (TokenModel{"access-2", "refresh-2"}));
        QCOMPARE(store->entries().value("UserRefreshToken"), QStringLiteral("refresh-2"));
        QCOMPARE(db().getUserInformation().value("role"), QVariant("Cajero"));
        QCOMPARE(db().getCompanyInformation().value("wsPassword"), QVariant("ws-secret"));
    }

    void unreadableProtectedStoreReadsAsSignedOut() {
        signIn();
        _vault->credentials().setFailing(true);
        // A store that can't be read is treated like one without a pair: the reading gives an
        // empty model and throws nothing, unlike the writes in failingWritesReachTheCaller().
        QCOMPARE(credentials(), TokenModel{});
        QTRY_COMPARE(_vault->storage()->box().keys(), QStringList{"customApiUrl"});
    }

    void failingWritesReachTheCaller() {
        _vault->credentials().setFailing(true);
        QVERIFY_THROWS_EXCEPTION(VaultError,
                                 await(db().setCredentials(TokenModel{"access", "refresh"})));
        // The company is stored; only its passwords could not be kept past this run.
        db().setCompanyInformation(sampleUser());
        // setCompanyInformation() gives no task to await, so the failed write can't reach the
        // caller here. The store refused the password, so this value is the one kept in memory,
        // and it would be gone after a restart.
        QCOMPARE(db().getCompanyInformation().value("wsPassword"), QVariant("ws-secret"));
    }

    void corruptBoxFileStartsAnEmptyVault() {
        signIn();
        // The file must be complete before it is cut, so that the damage comes from the shortening
        // alone.
        _vault->storage()->box().flush();
        QFile file(_vault->boxFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A file of 900 bytes would keep its first 450, so it begins like a good one and breaks
        // off partway.
        file.resize(file.size() / 2); // a write cut short outside the program
        file.close();

        _vault->reopen();
        // Must finish without throwing, since a damaged file may not keep the program from
        // starting.
        await(DatabaseService().initDatabase());
        QVERIFY(DatabaseService().getUserInformation().isEmpty());
        QVERIFY(DatabaseService().getCompanyInformation().isEmpty());
        // Here the server address is lost too, unlike after destroyDatabase(), which keeps it.
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::nullopt);
        DatabaseService().setCustomApiUrl(QStringLiteral("https://pos.example.ec"));
        QCOMPARE(DatabaseService().getCustomApiUrl(),
                 std::optional<QString>("https://pos.example.ec"));
    }

    void initDatabaseTwiceIsHarmless() {
        signIn();
        // A second initialization must neither clear the box nor drop the passwords already
        // loaded, whether asked through a storage given by the test or through a default service.
        await(db().initDatabase());
        await(DatabaseService().initDatabase());
        QCOMPARE(db().getKitchenFamily(), std::optional<QString>("Bebidas"));
        QCOMPARE(db().getCompanyInformation().value("wsPassword"), QVariant("ws-secret"));
    }

    void aTemporaryServiceFinishesItsWork() {
        signIn();
        // The temporary dies at the end of this statement, before the task is awaited. The task
        // must therefore hold whatever it needs itself and never reach back into the service
        // object.
        auto task = DatabaseService().destroyDatabase(); // the object is gone already
        await(std::move(task));
        QCOMPARE(_vault->storage()->box().keys(), QStringList{"customApiUrl"});
    }
};

// Gives the tests a QCoreApplication without a GUI, whose event loop the awaited tasks and the
// QTRY checks rely on. The moc file is included below because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestDatabaseService)
#include "tst_database_service.moc"
