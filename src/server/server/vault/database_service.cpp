/*
 * Keeps the user's data in two places: a box for ordinary entries, and the protected credential
 * store for the token pair and the company's two passwords. The class methods fetch the shared
 * VaultStorage and pass it to free functions and coroutines that do the longer work. Work on the
 * protected store first waits for a turn and holds it to the end, so operations do not interleave,
 * while the box is used without one. The passwords are also held in memory, which lets
 * getCompanyInformation() answer without waiting; after a start, initDatabase() has to load them
 * first.
 */
#include "server/vault/database_service.h"

#include "contract/account/token_model.h"
#include "platform/json/json_record.h"
#include "records/account/user_model.h"
#include "records/catalog/product_model.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/vault/box.h"
#include "server/vault/box_store.h"
#include "server/vault/credential_store.h"
#include "server/vault/vault_error.h"
#include "server/vault/vault_storage.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVault, "kelo.vault")

const QString DatabaseService::userInfoKey = QStringLiteral("UserInfo");
// The key texts are the names of the stored entries: with a changed text, existing data reads as
// absent and the old entry is no longer emptied.
const QString DatabaseService::companyKey = QStringLiteral("Company");
const QString DatabaseService::productsKey = QStringLiteral("Products");
const QString DatabaseService::kitchenFamilyKey = QStringLiteral("kitchenFamily");
const QString DatabaseService::customApiUrlKey = QStringLiteral("customApiUrl");
const QString DatabaseService::userTokenKey = QStringLiteral("UserToken");
const QString DatabaseService::userRefreshTokenKey = QStringLiteral("UserRefreshToken");
const QString DatabaseService::wsPasswordKey = QStringLiteral("wsPassword");
const QString DatabaseService::electronicSignaturePasswordKey =
    QStringLiteral("electronicSignaturePassword");

namespace {
using Storage = std::shared_ptr<VaultStorage>;

// These passwords are loaded by openVault(), merged in by getCompanyInformation() and forgotten by
// emptyInTurn(). A key added here also belongs in protectedKeys(), or emptying the vault would
// leave it in the protected store.
const QStringList &companyPasswordKeys() {
    static const QStringList keys{DatabaseService::wsPasswordKey,
                                  DatabaseService::electronicSignaturePasswordKey};
    return keys;
}

const QStringList &tokenKeys() {
    static const QStringList keys{DatabaseService::userTokenKey,
                                  DatabaseService::userRefreshTokenKey};
    return keys;
}

// The box entries that emptying the vault deletes, in order; "customApiUrl" stays.
const QStringList &userBoxKeys() {
    static const QStringList keys{DatabaseService::companyKey, DatabaseService::userInfoKey,
                                  DatabaseService::productsKey, DatabaseService::kitchenFamilyKey};
    return keys;
}

// Holds the keys of both lists above. The last pass of emptyInTurn() goes through it, so a token
// whose first removal failed gets a second attempt.
const QStringList &protectedKeys() {
    static const QStringList keys{
        DatabaseService::userTokenKey, DatabaseService::userRefreshTokenKey,
        DatabaseService::wsPasswordKey, DatabaseService::electronicSignaturePasswordKey};
    return keys;
}

// Tells an absent entry from an empty one: a stored empty text comes back as an empty text, not as
// nothing.
std::optional<QString> textEntry(Box &box, const QString &key) {
    if (!box.contains(key))
        return std::nullopt;
    return box.get(key).toString();
}

// The coroutines take the storage by value: a temporary DatabaseService may be
// gone before they finish.

QCoro::Task<> openVault(Storage storage) {
    Box &box = storage->box();
    // Passwords are read only for a stored company. Without one, neither a turn nor the credential
    // store is needed, so a first start does not touch the protected store here.
    if (!box.contains(DatabaseService::companyKey))
        co_return;
    // The turn lives until the coroutine ends, so no other operation on the protected store that
    // takes a turn can fall between the two reads.
    const TurnQueue::Turn turn = co_await storage->credentialTurn();
    for (const QString &key : companyPasswordKeys()) {
        // Each password has its own try: a failure on "wsPassword" still lets
        // "electronicSignaturePassword" be read.
        try {
            storage->setSecret(key, co_await storage->credentials().read(key));
        } catch (const VaultError &error) {
            // The program still starts; the company's password reads as absent.
            qCWarning(lcVault) << error.what();
            storage->setSecret(key, std::nullopt);
        }
    }
}

QCoro::Task<> removeProtected(Storage storage, QString key) {
    // Memory is cleared first, so the secret is forgotten even when the removal below throws.
    storage->setSecret(key, std::nullopt);
    co_await storage->credentials().remove(key);
}

// The flush makes the removal reach the disk before the function returns, and lets a failed write
// surface here as a VaultError that the caller can keep or pass on. The setters leave the writing
// to the box's own schedule instead.
void removeFromBox(VaultStorage &storage, const QString &key) {
    storage.box().remove(key);
    storage.box().flush();
}

// The steps of an emptying, in a turn of the protected store that the caller holds.
QCoro::Task<> emptyInTurn(Storage storage) {
    std::optional<VaultError> firstFailure;
    // Later failures are dropped: if removing "UserToken" fails and then the flush for "Products"
    // fails too, the caller gets the error about "UserToken".
    const auto keep = [&firstFailure](const VaultError &error) {
        if (!firstFailure)
            firstFailure = error;
    };
    // A failing step does not keep the others from emptying what they can: a
    // sign-out must not leave the user's data behind because one store failed.
    for (const QString &key : tokenKeys()) {
        try {
            co_await removeProtected(storage, key);
        } catch (const VaultError &error) {
            keep(error);
        }
    }
    for (const QString &key : userBoxKeys()) {
        try {
            // Both passwords leave memory along with the company entry, with no suspension
            // between, and before the flush has a chance to throw. Their removal from the
            // protected store follows in the last loop.
            if (key == DatabaseService::companyKey) {
                for (const QString &password : companyPasswordKeys())
                    storage->setSecret(password, std::nullopt);
            }
            removeFromBox(*storage, key);
        } catch (const VaultError &error) {
            keep(error);
        }
    }
    // Removing the tokens again is harmless, because removing an absent entry succeeds.
    for (const QString &key : protectedKeys()) {
        try {
            co_await removeProtected(storage, key);
        } catch (const VaultError &error) {
            keep(error);
        }
    }
    if (firstFailure)
        throw *firstFailure;
}

QCoro::Task<> emptyVault(Storage storage) {
    // A QCoro task runs at once up to its first suspension, so the change is announced during the
    // call itself, even if the turn comes much later.
    storage->credentialsChanging();
    const TurnQueue::Turn turn = co_await storage->credentialTurn();
    co_await emptyInTurn(storage);
}

// Empties the vault in the turn handed over, which ends with the emptying. Nobody
// awaits it, so a failure can only be reported to the log.
QCoro::Task<> emptyKeepingTurn(Storage storage, [[maybe_unused]] TurnQueue::Turn turn) {
    try {
        co_await emptyInTurn(storage);
    } catch (const VaultError &error) {
        qCWarning(lcVault) << error.what();
    }
}

// An absent value becomes an invalid QVariant, so the key stays in the map and absence remains
// distinct from an empty text.
QVariant optionalValue(const std::optional<QString> &value) {
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalValue(const std::optional<QDateTime> &value) {
    return value ? QVariant(*value) : QVariant();
}

// An empty password is stored as absent: the record gives an empty text for a
// company without one.
std::optional<QString> password(const QString &value) {
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

QVariantMap userInformation(const UserModel &user, const QString &role,
                            const QStringList &grantedRoutes, const FeaturePages &known) {
    // Here "company" is just the name, not a map; the fuller record is the separate "Company"
    // entry written by setCompanyInformation().
    return {
        {QStringLiteral("photo"), optionalValue(user.photo)},
        {QStringLiteral("name"), user.name},
        {QStringLiteral("userName"), user.userName},
        {QStringLiteral("email"), user.email},
        {QStringLiteral("workstation"), user.workstation},
        {QStringLiteral("orderNumber"), user.orderNumber},
        {QStringLiteral("invoiceNumber"), user.invoiceNumber},
        {QStringLiteral("creditNoteNumber"), user.creditNoteNumber},
        {QStringLiteral("emissionPointAddress"), optionalValue(user.emissionPointAddress)},
        {QStringLiteral("role"), role},
        {QStringLiteral("autoPrint"), user.autoPrint},
        {QStringLiteral("company"), user.company.name},
        {QStringLiteral("companyRUC"), user.company.ruc},
        {QStringLiteral("restaurantMode"), user.restaurantMode},
        {QStringLiteral("disableAutoDocsView"), user.disableAutoDocsView},
        {QStringLiteral("printerName"), optionalValue(user.printerName)},
        {QStringLiteral("roleRoutes"), known.filterGranted(grantedRoutes)},
    };
}

// The "Company" entry as the box keeps it: the two passwords are not in it.
QVariantMap companyInformation(const Company &company) {
    // Whatever is listed here ends up in the box's file, so a secret must not be added.
    // getCompanyInformation() puts the passwords back in from memory for its callers.
    return {
        {QStringLiteral("name"), company.name},
        {QStringLiteral("ruc"), company.ruc},
        {QStringLiteral("email"), company.email},
        {QStringLiteral("phone"), company.phone},
        {QStringLiteral("wsip"), company.wsip},
        {QStringLiteral("wsUser"), company.wsUser},
        {QStringLiteral("orderAutoSync"), company.orderAutoSync},
        {QStringLiteral("invoiceAutoSync"), company.invoiceAutoSync},
        {QStringLiteral("creditNoteAutoSync"), company.creditNoteAutoSync},
        {QStringLiteral("city"), company.city},
        {QStringLiteral("country"), company.country},
        {QStringLiteral("mainSt"), company.mainSt},
        {QStringLiteral("sideSt"), company.sideSt},
        {QStringLiteral("state"), company.state},
        {QStringLiteral("webPage"), company.webPage},
        {QStringLiteral("photo"), company.photo},
        {QStringLiteral("integration"), company.integration},
        {QStringLiteral("facturacionElectronicaEcuador"), company.facturacionElectronicaEcuador},
        {QStringLiteral("electronicSignatureName"), company.electronicSignatureName},
        {QStringLiteral("electronicSignatureExpDate"),
         optionalValue(company.electronicSignatureExpDate)},
        {QStringLiteral("facturacionElectronicaEcuadorAutoSync"),
         company.facturacionElectronicaEcuadorAutoSync},
        {QStringLiteral("cashboxValidation"), company.cashboxValidation},
        {QStringLiteral("pricesListName"), company.pricesListName},
        {QStringLiteral("pricesListGroup"), company.pricesListGroup},
        {QStringLiteral("apiUrl"), optionalValue(company.apiUrl)},
    };
}

QCoro::Task<TokenModel> readCredentials(Storage storage) {
    // Not const, unlike the turns elsewhere, because it may be moved into the emptying below.
    TurnQueue::Turn turn = co_await storage->credentialTurn();
    std::optional<QString> token;
    std::optional<QString> refreshToken;
    try {
        token = co_await storage->credentials().read(DatabaseService::userTokenKey);
        refreshToken = co_await storage->credentials().read(DatabaseService::userRefreshTokenKey);
    } catch (const VaultError &error) {
        qCWarning(lcVault) << error.what();
        // The first read may have succeeded before the second threw; half a pair counts as none.
        token.reset();
    }
    // Only absence matters, not content: a token without a refresh token leads to the emptying,
    // while a stored empty text still counts as present.
    if (!token || !refreshToken) {
        // Without a whole pair the user is signed out: empty the vault, without
        // making the caller wait for it, in this same turn, so that a pair whose
        // writing was asked for meanwhile is written after the emptying. There
        // was no pair to change: the version stays, as the reader saw it.
        auto emptying = emptyKeepingTurn(storage, std::move(turn));
        // The emptying task is dropped here, which does not cancel it: the coroutine goes on by
        // itself and owns the storage and the turn it needs. The caller gets two empty texts.
        co_return TokenModel{};
    }
    co_return TokenModel{*token, *refreshToken};
}

QCoro::Task<> writeCredentials(Storage storage, TokenModel tokens) {
    // Announced before waiting for the turn, so credentialsVersion() already differs while the old
    // pair is still in the store.
    storage->credentialsChanging();
    const TurnQueue::Turn turn = co_await storage->credentialTurn();
    // Both writes share one turn, so a getCredentials() asked for meanwhile cannot read between
    // them. A failure of either goes to the caller as a VaultError.
    co_await storage->credentials().write(DatabaseService::userTokenKey, tokens.token);
    co_await storage->credentials().write(DatabaseService::userRefreshTokenKey,
                                          tokens.refreshToken);
}

// Keeps the protected store in step with a password already held in memory.
// Nobody awaits it, so a failure can only be reported to the log. Its place in
// the store's line is taken before the first suspension, so operations asked
// for later (an emptying of the vault) run after it.
QCoro::Task<> storePassword(Storage storage, QString key, std::optional<QString> value) {
    const TurnQueue::Turn turn = co_await storage->credentialTurn();
    try {
        // An absent value has to remove the entry; otherwise the previous password would stay in
        // the store and be loaded again by openVault() at the next start.
        if (value)
            co_await storage->credentials().write(key, *value);
        else
            co_await storage->credentials().remove(key);
    } catch (const VaultError &error) {
        qCWarning(lcVault) << error.what();
    }
}

// Never suspends: the products are gone when the call returns. Being a coroutine, it delivers a
// failed flush through the task, when awaited, instead of throwing at the call.
QCoro::Task<> deleteProducts(Storage storage) {
    removeFromBox(*storage, DatabaseService::productsKey);
    co_return;
}
} // namespace

DatabaseService::DatabaseService(std::shared_ptr<VaultStorage> storage)
    : _storage(std::move(storage)) {
}

QString DatabaseService::folder() const {
    return storage()->boxes().directory();
}

// Resolved at each call, so a default-constructed object carries no state and uses the program's
// vault, while one given its own stores keeps to them.
std::shared_ptr<VaultStorage> DatabaseService::storage() const {
    return _storage ? _storage : VaultStorage::program();
}

QCoro::Task<> DatabaseService::initDatabase() {
    return openVault(storage());
}

QCoro::Task<> DatabaseService::destroyDatabase() {
    return emptyVault(storage());
}

QCoro::Task<TokenModel> DatabaseService::getCredentials() {
    return readCredentials(storage());
}

QCoro::Task<> DatabaseService::setCredentials(const TokenModel &tokens) {
    // The pair is copied into the coroutine's parameter during the call, so the caller's object
    // may go before the writing is done.
    return writeCredentials(storage(), tokens);
}

quint64 DatabaseService::credentialsVersion() const {
    return storage()->credentialsVersion();
}

QVariantMap DatabaseService::getUserInformation() const {
    // An absent entry is an invalid QVariant, which toMap() turns into an empty map.
    return storage()->box().get(userInfoKey).toMap();
}

QVariantMap DatabaseService::getCompanyInformation() const {
    const Storage vault = storage();
    // Without this check an absent company would come back as a map holding the two password keys,
    // and callers could not recognise it by its emptiness.
    if (!vault->box().contains(companyKey))
        return {};
    QVariantMap company = vault->box().get(companyKey).toMap();
    for (const QString &key : companyPasswordKeys()) {
        const std::optional<QString> password = vault->secret(key);
        // Both password keys are present in the result, with an invalid value where there is no
        // password. The map therefore carries secrets and must not be put back into the box.
        company.insert(key, password ? QVariant(*password) : QVariant());
    }
    return company;
}

void DatabaseService::setUserInformation(const UserModel &user, const QString &role,
                                         const QStringList &grantedRoutes,
                                         const FeaturePages &known) {
    storage()->box().put(userInfoKey, userInformation(user, role, grantedRoutes, known));
}

void DatabaseService::setCompanyInformation(const UserModel &user) {
    const Storage vault = storage();
    const std::optional<QString> wsPassword = password(user.company.wsPassword);
    const std::optional<QString> signaturePassword =
        password(user.company.electronicSignaturePassword);
    // The box entry and both passwords in memory change without a suspension between them, so an
    // immediate read sees the new company with its own passwords.
    vault->box().put(companyKey, companyInformation(user.company));
    vault->setSecret(wsPasswordKey, wsPassword);
    vault->setSecret(electronicSignaturePasswordKey, signaturePassword);
    // Each call takes its place in the protected store's line before it returns, so an emptying
    // asked for afterwards runs after both writes. The tasks go on when these variables are
    // destroyed. credentialsChanging() is not called, as the token pair stays the same.
    auto storingWs = storePassword(vault, wsPasswordKey, wsPassword);
    auto storingSignature = storePassword(vault, electronicSignaturePasswordKey, signaturePassword);
}

QList<ProductModel> DatabaseService::getProductsInPricesList() const {
    const QVariant text = storage()->box().get(productsKey);
    // Absent, unreadable and truly empty lists all come back as an empty list; only the unreadable
    // one is logged.
    if (!text.isValid())
        return {};
    QString error;
    std::optional<QList<ProductModel>> products =
        Json::decode<QList<ProductModel>>(text.toString().toUtf8(), &error);
    if (!products) {
        // A cache that no longer reads (written by another version) is only a cache.
        qCWarning(lcVault) << "The cached products could not be read:" << error;
        return {};
    }
    return *products;
}

void DatabaseService::setProductsInPricesList(const QList<ProductModel> &products) {
    // Kept as one JSON text, since a box holds texts and simple values rather than product
    // objects; getProductsInPricesList() decodes it again.
    storage()->box().put(productsKey, QString::fromUtf8(Json::encode(products)));
}

QCoro::Task<> DatabaseService::deleteProductsInPricesList() {
    return deleteProducts(storage());
}

std::optional<QString> DatabaseService::getKitchenFamily() const {
    return textEntry(storage()->box(), kitchenFamilyKey);
}

void DatabaseService::setKitchenFamily(const QString &family) {
    // An empty family is stored as an entry too, so getKitchenFamily() then gives an empty text.
    // To get back to nothing, the entry has to be removed through clearKitchenFamily().
    storage()->box().put(kitchenFamilyKey, family);
}

void DatabaseService::clearKitchenFamily() {
    // Visible to the next read at once; unlike removeFromBox() it does not flush, so a failed
    // write is not thrown from here.
    storage()->box().remove(kitchenFamilyKey);
}

std::optional<QString> DatabaseService::getCustomApiUrl() const {
    return textEntry(storage()->box(), customApiUrlKey);
}

void DatabaseService::setCustomApiUrl(const QString &url) {
    // An empty url also stays as an entry and reads back as an empty text. The entry outlives a
    // sign-out because userBoxKeys() does not list it.
    storage()->box().put(customApiUrlKey, url);
}
