/*
 * Lists the bloc's users with a toggle each, set from emailConfirmed. A flip goes back to the bloc
 * as an UpdateUserStatusEvent with the user's id and the new value.
 */
#include "ui/users/users_activation_page.h"

#include "domain/users/users_activation_bloc.h"
#include "ui/shared/forms/toggle_icon.h"

UsersActivationPage::UsersActivationPage(UsersActivationBloc &bloc, QWidget *parent)
    : UserListPage(QStringLiteral("State"), parent) {
    follow<UsersActivationBloc>(bloc, [&bloc](const UsersActivationStateModel &model) {
        QList<Row> rows;
        for (const UserModel &user : model.companyUsers) {
            auto *toggle = new ToggleIcon(user.emailConfirmed, QStringLiteral("State"));
            toggle->setObjectName(QStringLiteral("activation"));
            const QString id = user.id;
            // The id is copied because `user` is gone when the signal fires; the toggle as context
            // object ends the connection with it.
            QObject::connect(toggle, &ToggleIcon::toggled, toggle, [&bloc, id](bool on) {
                bloc.add(UpdateUserStatusEvent(UserActivationRequest{id, on}));
            });
            rows.append({user.name, toggle});
        }
        return rows;
    });
}
