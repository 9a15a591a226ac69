/*
 * Gives the shared user list page one row per user, with a combo box of all roles as the row's
 * control. The row builder is handed to follow together with the bloc and makes new selectors each
 * time it runs. It keeps its own copy of `grants`, since it is used after the constructor's
 * argument may be gone.
 */
#include "ui/roles/users_roles_page.h"

#include "domain/roles/users_roles_bloc.h"
#include "platform/localization/i18n.h"
#include "records/roles/roles_permissions.h"
#include "server/vault/route_permission.h"

#include <QComboBox>

UsersRolesPage::UsersRolesPage(UsersRolesBloc &bloc, const RoutePermission &grants, QWidget *parent)
    : UserListPage(QStringLiteral("Role"), parent) {
    follow<UsersRolesBloc>(bloc, [&bloc, grants](const UsersRolesStateModel &model) {
        const bool editable = grants.checkActionPermission(ActionKeys::RolesUsers::edit);
        QList<Row> rows;
        for (const UserRoleModel &entry : model.usersRoles) {
            auto *selector = new QComboBox;
            selector->setObjectName(QStringLiteral("roleSelector"));
            selector->setAccessibleName(i18n("Role"));
            for (const AppRoleModel &role : model.appRoles)
                selector->addItem(i18n(role.name), role.id);
            // A user without a role, or with one that is not among appRoles, gets index -1, which
            // leaves the box with nothing selected.
            selector->setCurrentIndex(entry.role ? model.appRoles.indexOf(*entry.role) : -1);
            selector->setEnabled(editable);
            const QString userId = entry.user.id;
            // "activated" also follows a choice of the role already shown.
            QObject::connect(selector, &QComboBox::activated, selector,
                             [&bloc, selector, userId](int index) {
                                 // The role id travels as the item's data, so the handler needs
                                 // neither the model nor the role's position in it.
                                 const qint64 roleId = selector->itemData(index).toLongLong();
                                 bloc.add(ChangeUserRoleEvent(UserRoleRequest{userId, roleId}));
                             });
            rows.append({entry.user.name, selector});
        }
        return rows;
    });
}
