#pragma once

#include "server/account/auth_repository_interface.h"

#include <QCoroTask>

#include <functional>
#include <memory>

class CurrentUserData;
class DatabaseService;
class FeaturePages;

// What follows a change to the roles or to a user's role: the signed-in user
// is fetched again, the vault's company and user entries (role and granted
// routes) are rewritten from the answer, so the next route and action checks
// apply the new grants, and the company's data is asked for again.
class RoleChangeRefresh {
public:
    // The vault keeps the grants that `known` holds.
    RoleChangeRefresh(DatabaseService &vault, const FeaturePages &known, CurrentUserData &userData,
                      std::function<void()> reloadCompany,
                      std::shared_ptr<AuthRepositoryInterface> repository);

    // Throws RepositoryError (or the vault's error) when a step fails; the steps
    // after it are not taken.
    QCoro::Task<> run();

private:
    DatabaseService &_vault;
    const FeaturePages &_known;
    CurrentUserData &_userData;
    std::function<void()> _reloadCompany;
    std::shared_ptr<AuthRepositoryInterface> _repository;
};
