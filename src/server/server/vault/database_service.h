#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class FeaturePages;
class ProductModel;
class TokenModel;
class UserModel;
class VaultStorage;

// The local vault: the box "DIDOreze" in the program's data folder of the user and the
// protected credential store, which alone keeps the token pair and the company's
// two passwords. It holds no data itself: every DatabaseService works on the same
// opened stores (VaultStorage), so any object serves, a temporary one included.
//
// Reads marked "immediate" return at once, because views call them while they are
// being built; writes that return nothing are visible to every later read at once
// and reach the disk shortly after. Failures of the stores are thrown as
// VaultError, except where getCredentials says otherwise.
class DatabaseService {
public:
    // Box entries.
    static const QString userInfoKey;      // "UserInfo"
    static const QString companyKey;       // "Company"
    static const QString productsKey;      // "Products"
    static const QString kitchenFamilyKey; // "kitchenFamily"
    static const QString customApiUrlKey;  // "customApiUrl"
    // Protected entries.
    static const QString userTokenKey;                   // "UserToken"
    static const QString userRefreshTokenKey;            // "UserRefreshToken"
    static const QString wsPasswordKey;                  // "wsPassword"
    static const QString electronicSignaturePasswordKey; // "electronicSignaturePassword"

    // Works on the program's vault (VaultStorage::program()).
    DatabaseService() = default;
    // Works on the given stores (tests).
    explicit DatabaseService(std::shared_ptr<VaultStorage> storage);

    // Opens the box and loads the company's passwords for the immediate reads.
    QCoro::Task<> initDatabase();
    // Empties the vault but "customApiUrl", and clears the protected store. Every
    // step is tried; the first failure is thrown at the end.
    QCoro::Task<> destroyDatabase();

    // The stored pair; two empty texts when an entry is missing or the protected
    // store cannot be read, in which case the vault is emptied (not awaited).
    QCoro::Task<TokenModel> getCredentials();
    QCoro::Task<> setCredentials(const TokenModel &tokens);
    // Changes as soon as the pair is written or the vault emptied (immediate);
    // not by the emptying of a reading that found no whole pair.
    // The protected store's operations run one at a time in the order asked, so
    // the version read just before getCredentials is asked names the pair it
    // gives, until the next change is asked for.
    quint64 credentialsVersion() const;

    QVariantMap getUserInformation() const; // immediate; empty when absent
    // "roleRoutes" keeps the granted permissions that `known` holds, in its
    // fixed order, each once.
    void setUserInformation(const UserModel &user, const QString &role,
                            const QStringList &grantedRoutes, const FeaturePages &known);

    QVariantMap getCompanyInformation() const; // immediate; empty when absent
    // Replaces "Company" from the user's company; its two passwords go to the
    // protected store (an empty password is stored as absent).
    void setCompanyInformation(const UserModel &user);

    QList<ProductModel> getProductsInPricesList() const; // immediate; empty when absent
    void setProductsInPricesList(const QList<ProductModel> &products);
    QCoro::Task<> deleteProductsInPricesList();

    std::optional<QString> getKitchenFamily() const;
    void setKitchenFamily(const QString &family);
    void clearKitchenFamily(); // the board shows every family again

    std::optional<QString> getCustomApiUrl() const; // immediate

    // The vault's folder, where the editors' drafts are kept beside it; empty
    // for a vault in memory.
    QString folder() const;
    void setCustomApiUrl(const QString &url);

private:
    std::shared_ptr<VaultStorage> storage() const;

    std::shared_ptr<VaultStorage> _storage;
};
