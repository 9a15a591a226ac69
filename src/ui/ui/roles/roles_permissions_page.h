#pragma once

#include "contract/roles/roles_permissions_state_model.h"
#include "records/roles/roles_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/layout/grid_list.h"

#include <QList>
#include <QWidget>

#include <optional>

class QToolButton;
class RoleModulesActions;
class RolesPermissionsBloc;
class UIBloc;

// "/settings/rolespermissions": the company's roles, each with its permission
// editor (RoleModulesActions) and a delete icon, and above them the button
// that creates a role. Each control shows only with its action key
// ("Action/roles/create", "/edit", "/delete"). While the holder works, the
// loading indicator stands in the table's place. The editors offer a role the
// actions of the module words its permissions name.
class RolesPermissionsPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::rolesPermissions;

    RolesPermissionsPage(RolesPermissionsBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                         QStringList moduleWords, QWidget *parent = nullptr);

    bool isLoading() const;
    QToolButton *createButton() const { return _create; }
    const QList<RoleModulesActions *> &editors() const { return _editors; }
    const QList<QToolButton *> &deleteButtons() const { return _deletes; }

    // Under this width each role stands over its editor instead of beside it.
    static constexpr int narrowWidth = 600;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showTable(const RolesPermissionsStateModel &model);

    RolesPermissionsBloc &_bloc;
    RoutePermission _grants;
    QStringList _moduleWords;
    GridList _grid;
    QToolButton *_create = nullptr;
    QList<RoleModulesActions *> _editors;
    QList<QToolButton *> _deletes;
    std::optional<RolesPermissionsStateModel> _shown; // what the table shows
    bool _narrow = false;
};
