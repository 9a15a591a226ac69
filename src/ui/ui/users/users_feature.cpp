/*
 * Registers three per-session blocs and the three settings pages that show them. The blocs come
 * first because the route callbacks capture their session holders. Opening the activation or
 * update route first adds the event that asks for the list, then returns a factory that builds the
 * page on the same bloc. The profile route adds no event: its factory reads the current user and
 * builds the page from the vault.
 */
#include "ui/users/users_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/account/user_session_actions.h"
#include "domain/users/settings_user_bloc.h"
#include "domain/users/users_activation_bloc.h"
#include "domain/users/users_update_bloc.h"
#include "server/users/users_activation_repository.h"
#include "server/users/users_update_repository.h"
#include "server/vault/database_service.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"
#include "ui/users/user_update_page.h"
#include "ui/users/users_activation_page.h"
#include "ui/users/users_page.h"

void registerUsers(FeatureRegistry &features) {
    // The lambdas below keep this reference and run after registerUsers has returned, so the
    // context has to live as long as the registry's routes and blocs.
    const AppContext &context = features.context();
    const SessionHolder<SettingsUserBloc> profile =
        features.addPerSession<SettingsUserBloc>([&context] {
            // The fetch is passed as a callback, so it runs when the bloc calls it and not while
            // the bloc is being built.
            return std::make_unique<SettingsUserBloc>(
                context.ui, [&context] { return UserSessionActions::fetchCurrentUser(context); },
                context.auth.accounts());
        });
    const SessionHolder<UsersActivationBloc> activations =
        features.addPerSession<UsersActivationBloc>([&context] {
            return std::make_unique<UsersActivationBloc>(
                context.ui, std::make_shared<UsersActivationRepository>());
        });
    const SessionHolder<UsersUpdateBloc> updates =
        features.addPerSession<UsersUpdateBloc>([&context] {
            return std::make_unique<UsersUpdateBloc>(
                context.ui, std::make_shared<UsersUpdateRepository>(), context.auth.accounts());
        });
    // Each FeaturePage goes both to addPage and to FramedRoute::settings, so path, area and label
    // are stated once for the registry and the frame.
    const FeaturePage user{.path = UsersPage::route,
                           .area = PageArea::settings,
                           .order = 70,
                           .label = QStringLiteral("User"),
                           .module = QStringLiteral("user")};
    const FeaturePage activation{.path = UsersActivationPage::route,
                                 .area = PageArea::settings,
                                 .order = 120,
                                 .label = QStringLiteral("Users Activation")};
    const FeaturePage update{.path = UserUpdatePage::route,
                             .area = PageArea::settings,
                             .order = 130,
                             .label = QStringLiteral("Users Information Update")};
    features.addPage(user, FramedRoute::settings<SettingsPage>(
                               context, user, [&context, profile](const RouterState &) {
                                   // The holder is captured by copy and dereferenced only when the
                                   // factory runs, so the page gets the bloc the holder gives at
                                   // that moment. Looking it up at registration would tie the
                                   // route to one session's bloc.
                                   return PageFactory([&context, profile] {
                                       // The in-memory user names the picture's owner; before the
                                       // header's first fetch, the stored user does.
                                       QString userName =
                                           context.auth.userData().get().user.userName;
                                       // A stored user without the key leaves the name empty as
                                       // well, since a missing map entry converts to an empty
                                       // string.
                                       if (userName.isEmpty())
                                           userName = context.vault.getUserInformation()
                                                          .value(QStringLiteral("userName"))
                                                          .toString();
                                       return std::make_unique<UsersPage>(context.vault, userName,
                                                                          *profile, context.ui);
                                   });
                               }));
    features.addPage(activation,
                     FramedRoute::settings<SettingsPage>(
                         context, activation, [activations](const RouterState &) {
                             // The request is added when the route is built, before the page
                             // exists, so the page has to take the result from the bloc's state.
                             activations->add(GetUserStatusEvent{});
                             return PageFactory([activations] {
                                 return std::make_unique<UsersActivationPage>(*activations);
                             });
                         }));
    features.addPage(
        update,
        FramedRoute::settings<SettingsPage>(context, update, [updates](const RouterState &) {
            // Same order as for the activation page: ask for the users first, then hand out the
            // factory.
            updates->add(GetUsersEvent{});
            return PageFactory([updates] { return std::make_unique<UserUpdatePage>(*updates); });
        }));
}
