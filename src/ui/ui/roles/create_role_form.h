#pragma once

#include "contract/roles/app_route_model.h"

#include <QList>
#include <QWidget>

class FormTextField;
class MultiSelectField;
class QPushButton;
class RolesPermissionsBloc;
class UIBloc;

// The create dialog's form: "Name" (letters, digits, "_" and blanks, at most
// 60, required) and "Permissions" (any of the permissions there are). "Save"
// closes the dialog and sends the role; without a permission chosen it says
// "Can't create a role without permissions" and sends nothing.
class CreateRoleForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int nameLength = 60;

    CreateRoleForm(RolesPermissionsBloc &bloc, UIBloc &ui, QList<AppRouteModel> appRoutes,
                   QWidget *parent = nullptr);

    // Opens the side dialog "Create Role" over `opener`'s window.
    static void open(QWidget *opener, RolesPermissionsBloc &bloc, UIBloc &ui,
                     const QList<AppRouteModel> &appRoutes);

    FormTextField *name() const { return _name; }
    MultiSelectField *permissions() const { return _permissions; }
    QPushButton *saveButton() const { return _save; }

private:
    void save();

    RolesPermissionsBloc &_bloc;
    UIBloc &_ui;
    QList<AppRouteModel> _appRoutes;
    FormTextField *_name;
    MultiSelectField *_permissions;
    QPushButton *_save;
};
