#include "domain/account/user_session_actions.h"

#include "contract/account/logout_request.h"
#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/time/bounded_wait.h"
#include "records/account/current_user_model.h"
#include "server/network/repository_error.h"
#include "server/vault/database_service.h"

#include <QPointer>

#include <exception>

namespace {
// Keeps the request alive for as long as the sign-out runs, also after the
// caller has stopped waiting for it.
QCoro::Task<> logoutWith(std::shared_ptr<AuthRepositoryInterface> repository,
                         LogoutRequest request) {
    co_await repository->logout(request);
}
} // namespace

QCoro::Task<> UserSessionActions::fetchCurrentUser(const AppContext &context) {
    const std::shared_ptr<AuthRepositoryInterface> repository = context.auth.accounts();
    QString failure;
    try {
        const CurrentUserModel current = co_await repository->currentUser();
        // Stored first: what the change below redraws reads the role's grants.
        context.vault.setCompanyInformation(current.user);
        context.vault.setUserInformation(current.user, current.role, current.roleRoutes,
                                         context.pages);
        context.auth.userData().set(current);
        co_return;
    } catch (const RepositoryError &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // The failure's own text, as it stands.
    context.ui.add(ErrorEvent(failure));
}

QCoro::Task<> UserSessionActions::signOutBeforeClosing(const AppContext &context,
                                                       std::chrono::milliseconds limit) {
    std::shared_ptr<AuthRepositoryInterface> repository = context.auth.accounts();
    DatabaseService *vault = &context.vault;
    TokenModel tokens;
    try {
        tokens = co_await vault->getCredentials();
    } catch (...) {
        // Nothing readable: there is no session to end on the server.
    }
    // The token is read before anything is cleared, so the server can revoke it.
    if (!tokens.refreshToken.isEmpty()) {
        const LogoutRequest request{tokens.refreshToken};
        co_await finishesWithin(logoutWith(std::move(repository), request), limit);
    }
    try {
        co_await vault->destroyDatabase();
    } catch (...) {
        // Closing goes on; the vault reports its own trouble on the next start.
    }
}

void UserSessionActions::startSignOutBeforeClosing(const AppContext &context, QObject *receiver,
                                                   std::function<void()> done) {
    [](const AppContext &context, QPointer<QObject> receiver,
       std::function<void()> done) -> QCoro::Task<> {
        co_await signOutBeforeClosing(context);
        if (receiver)
            done();
    }(context, receiver, std::move(done));
}
