/*
 * Turns the choices of two multi-select fields back into one list of permission records. The
 * fields work on route texts alone, so the constructor keeps the full records in _known, and
 * saveRoutesActions looks each chosen text up there before it calls the save callback. That
 * callback is the only way a change leaves the widget.
 */
#include "ui/roles/role_modules_actions.h"

#include "ui/shared/forms/multi_select_field.h"

#include <QBoxLayout>

namespace {
QStringList routesOf(const QList<AppRouteModel> &routes) {
    QStringList texts;
    for (const AppRouteModel &route : routes)
        texts << route.route;
    return texts;
}
} // namespace

RoleModulesActions::RoleModulesActions(AppRoleModel role, Lists lists, bool editable, Save save,
                                       QWidget *parent)
    : QWidget(parent)
    , _role(std::move(role))
    , _modules(new MultiSelectField(QStringLiteral("Select Module"), this))
    , _actions(new MultiSelectField(QStringLiteral("Select Action"), this))
    , _save(std::move(save)) {
    // The role's own permissions count too, offered or not, so none is lost.
    _known = lists.offeredPages + lists.offeredActions + lists.rolePages + lists.roleActions;
    _modules->setObjectName(QStringLiteral("modules"));
    _actions->setObjectName(QStringLiteral("actions"));
    _modules->setItems(routesOf(lists.offeredPages));
    _modules->setChosen(routesOf(lists.rolePages));
    _actions->setItems(routesOf(lists.offeredActions));
    _actions->setChosen(routesOf(lists.roleActions));
    for (MultiSelectField *field : {_modules, _actions}) {
        field->setEditable(editable);
        field->setOnAccept([this](const QStringList &) { saveRoutesActions(); });
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(_modules);
    column->addWidget(_actions);
}

// Reads both fields afresh on each call, so whichever field was accepted, the list holds the
// choices of both.
void RoleModulesActions::saveRoutesActions() {
    QList<AppRouteModel> routes;
    for (const QString &text : _modules->chosen() + _actions->chosen()) {
        // The first match wins, and the offered lists stand first in _known: a route both offered
        // and held by the role goes out as the offered record.
        const auto known =
            std::find_if(_known.begin(), _known.end(),
                         [&text](const AppRouteModel &r) { return r.route == text; });
        // A text without a record is sent with id 0 instead of being dropped.
        routes.append(known != _known.end() ? *known : AppRouteModel{0, text});
    }
    _save(_role, routes);
}
