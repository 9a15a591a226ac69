#pragma once

#include "contract/roles/app_role_model.h"
#include "contract/roles/app_route_model.h"

#include <QList>
#include <QWidget>

#include <functional>

class MultiSelectField;

// The permission editor of one role: "Select Module" (the page routes there
// are) over "Select Action" (the actions offered to the role). "Accept" in
// either sends the role's whole new list, its pages then its actions; a
// cancelled choice leaves nothing behind for a later "Accept" to send.
class RoleModulesActions : public QWidget {
    Q_OBJECT
public:
    struct Lists {
        QList<AppRouteModel> offeredPages;
        QList<AppRouteModel> rolePages;
        QList<AppRouteModel> offeredActions;
        QList<AppRouteModel> roleActions;
    };
    using Save = std::function<void(const AppRoleModel &role, const QList<AppRouteModel> &routes)>;

    // Without `editable` the fields show the permissions and open nothing.
    RoleModulesActions(AppRoleModel role, Lists lists, bool editable, Save save,
                       QWidget *parent = nullptr);

    MultiSelectField *modules() const { return _modules; }
    MultiSelectField *actions() const { return _actions; }

    // Sends the role's list as the two fields now hold it.
    void saveRoutesActions();

private:
    AppRoleModel _role;
    QList<AppRouteModel> _known; // every permission the editor offers, to find ids
    MultiSelectField *_modules;
    MultiSelectField *_actions;
    Save _save;
};
