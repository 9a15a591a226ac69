/*
 * Fetches the signed-in user once and spreads that one answer: first into the vault's company and
 * user entries, then into the in-memory user. An exception at one step leaves the earlier ones in
 * effect, as nothing is rolled back.
 */
#include "domain/roles/role_change_refresh.h"

#include "domain/account/current_user_data.h"
#include "records/account/current_user_model.h"
#include "server/vault/database_service.h"

RoleChangeRefresh::RoleChangeRefresh(DatabaseService &vault, const FeaturePages &known,
                                     CurrentUserData &userData, std::function<void()> reloadCompany,
                                     std::shared_ptr<AuthRepositoryInterface> repository)
    : _vault(vault)
    , _known(known)
    , _userData(userData)
    , _reloadCompany(std::move(reloadCompany))
    , _repository(std::move(repository)) {
}

QCoro::Task<> RoleChangeRefresh::run() {
    const CurrentUserModel current = co_await _repository->currentUser();
    // Nothing is written until the answer has arrived, so a failed fetch leaves vault and memory
    // as they were.
    _vault.setCompanyInformation(current.user);
    _vault.setUserInformation(current.user, current.role, current.roleRoutes, _known);
    // The settings routes compare the in-memory role with the stored one: both
    // follow the change together.
    _userData.set(current);
    // The reload is optional: calling an empty std::function would throw.
    if (_reloadCompany)
        _reloadCompany();
}
