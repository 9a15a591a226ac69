#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ProductModel;
class TokenModel;
class UserModel;

// The local vault: the box "DIDOreze" in the user's documents folder and the
// protected credential store (tokens and the company's two passwords). It holds
// no data itself: every object works on the same opened stores, so any
// DatabaseService serves. Reads marked "immediate" return at once, because views
// call them while they are being built.
//
// (The operations are implemented with the vault; until then only initDatabase
// exists.)
class DatabaseService {
public:
    DatabaseService() = default;

    QCoro::Task<> initDatabase();
    QCoro::Task<> destroyDatabase();

    QCoro::Task<TokenModel> getCredentials();
    QCoro::Task<> setCredentials(const TokenModel &tokens);

    QVariantMap getUserInformation() const; // immediate
    void setUserInformation(const UserModel &user, const QString &role,
                            const QStringList &grantedRoutes);

    QVariantMap getCompanyInformation() const; // immediate
    void setCompanyInformation(const UserModel &user);

    QList<ProductModel> getProductsInPricesList() const; // immediate
    void setProductsInPricesList(const QList<ProductModel> &products);
    QCoro::Task<> deleteProductsInPricesList();

    std::optional<QString> getKitchenFamily() const;
    void setKitchenFamily(const QString &family);

    std::optional<QString> getCustomApiUrl() const; // immediate
    void setCustomApiUrl(const QString &url);
};
