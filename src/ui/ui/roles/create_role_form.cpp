/*
 * Collects a role's name and its permitted routes and sends them to the bloc as one create event.
 * The form offers the routes as plain strings and save() maps the chosen strings back to the route
 * models. Refusals for missing permissions go to the UI bloc, while a missing name is reported at
 * the field itself.
 */
#include "ui/roles/create_role_form.h"

#include "domain/roles/roles_permissions_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/forms/multi_select_field.h"
#include "ui/shared/lists/record_dialog.h"

#include <QLineEdit>
#include <QPushButton>

CreateRoleForm::CreateRoleForm(RolesPermissionsBloc &bloc, UIBloc &ui,
                               QList<AppRouteModel> appRoutes, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _ui(ui)
    , _appRoutes(std::move(appRoutes))
    , _name(new FormTextField(this))
    , _permissions(new MultiSelectField(QStringLiteral("Select"), this))
    , _save(new QPushButton(i18n("Save"), this)) {
    _name->setObjectName(QStringLiteral("nameField"));
    _name->edit()->setPlaceholderText(i18n("Name"));
    _name->edit()->setAccessibleName(i18n("Name"));
    _name->edit()->setMaxLength(nameLength);
    InputFilterValidator::install(_name->edit(), FormValidator::inputTemplatesValidator());
    _name->setCheck(
        [](const QString &value) { return FormValidator::requiredValidator(value, i18n("Name")); });
    // The list shows each model's route text, and save() matches on that same text, so the items
    // must stay unaltered. Two models with equal text would be chosen together.
    QStringList items;
    for (const AppRouteModel &route : _appRoutes)
        items << route.route;
    _permissions->setObjectName(QStringLiteral("permissions"));
    _permissions->setItems(items);
    _save->setObjectName(QStringLiteral("saveButton"));
    _save->setCursor(Qt::PointingHandCursor);
    _save->setMinimumWidth(120);
    connect(_save, &QPushButton::clicked, this, &CreateRoleForm::save);

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Name"), true), _name, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Permissions"), true), _permissions,
                 FormRows::Width::Long);
    rows->addActions(_save);
}

void CreateRoleForm::open(QWidget *opener, RolesPermissionsBloc &bloc, UIBloc &ui,
                          const QList<AppRouteModel> &appRoutes) {
    RecordDialog::openSidePanel(QStringLiteral("Create Role"),
                                new CreateRoleForm(bloc, ui, appRoutes), opener);
}

void CreateRoleForm::save() {
    // A failed name check keeps the dialog open for correction; the check for permissions comes
    // only after it has closed.
    if (!_name->validate())
        return;
    const QString name = _name->text();
    QList<AppRouteModel> chosen;
    for (const AppRouteModel &route : _appRoutes) {
        if (_permissions->chosen().contains(route.route))
            chosen.append(route);
    }
    // Closing the dialog may destroy this form, so the blocs are taken into locals first, as the
    // name and the chosen routes already are. Nothing after closeDialogOf() may touch a member.
    UIBloc &ui = _ui;
    RolesPermissionsBloc &bloc = _bloc;
    // The dialog closes first, so the outcome shows on the page.
    RecordDialog::closeDialogOf(this);
    if (chosen.isEmpty()) {
        ui.add(ErrorEvent(i18n("Can't create a role without permissions")));
        return;
    }
    bloc.add(CreateRoleEvent(CreateRoleRoutesRequest{name, chosen}));
}
