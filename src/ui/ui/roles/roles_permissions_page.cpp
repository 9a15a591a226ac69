/*
 * Draws the roles table from the bloc's states and turns clicks into bloc events. A loading state
 * brings in the indicator, a plain state rebuilds the whole table, and a create state opens the
 * dialog without touching the table. The model last drawn stays in _shown, so a resize can lay out
 * the same data again without asking the bloc. Buttons and editors add events only; the table's
 * data changes when a later state arrives.
 */
#include "ui/roles/roles_permissions_page.h"

#include "domain/roles/roles_permissions_bloc.h"
#include "platform/localization/i18n.h"
#include "records/roles/role_modules.h"
#include "records/roles/roles_permissions.h"
#include "ui/roles/create_role_form.h"
#include "ui/roles/role_modules_actions.h"
#include "ui/shared/pictures/icon_actions.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>

namespace {
constexpr int iconSize = 28;
} // namespace

RolesPermissionsPage::RolesPermissionsPage(RolesPermissionsBloc &bloc, UIBloc &ui,
                                           const RoutePermission &grants, QStringList moduleWords,
                                           QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _grants(grants)
    , _moduleWords(std::move(moduleWords))
    , _grid(this) {
    // This one handler serves both the states still to come and the state the bloc already has.
    // The dialog and the page share the same bloc.
    auto show = [this, &bloc, &ui](const RolesPermissionsBloc::StatePtr &state) {
        switch (state->status) {
        case RolesPermissionsStatus::loading:
            _grid.showLoading();
            break;
        case RolesPermissionsStatus::showCreateRole:
            CreateRoleForm::open(this, bloc, ui, state->model.appRoutes);
            break;
        case RolesPermissionsStatus::plain:
            showTable(state->model);
            break;
        }
    };
    bloc.listen(this, show);
    // The current state is drawn by hand here, except for showCreateRole: building the page must
    // not itself open the create dialog.
    if (bloc.state()->status != RolesPermissionsStatus::showCreateRole)
        show(bloc.state());
}

void RolesPermissionsPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The table is rebuilt only when the width crosses the limit: 640 to 590 makes width() < 600
    // true against a false _narrow, while 590 to 500 changes nothing. During loading it is left
    // alone, because showTable would replace the indicator; the next plain state reads the width
    // anyway. The copy gives showTable a model apart from _shown, which it assigns.
    if (_shown && (width() < narrowWidth) != _narrow && !isLoading())
        showTable(RolesPermissionsStateModel(*_shown));
}

bool RolesPermissionsPage::isLoading() const {
    return _grid.isLoading();
}

// Builds a new widget tree on every call and points _create, _editors and _deletes into it.
// Pointers that a caller took from the getters before the call no longer belong to the table
// shown.
void RolesPermissionsPage::showTable(const RolesPermissionsStateModel &model) {
    _shown = model;
    _narrow = width() < narrowWidth;
    auto *area = new QWidget;
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(12, 12, 12, 12);
    _create =
        IconActions::button(IconAction{.tooltip = QStringLiteral("Create Role"),
                                       .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                                       .color = ActionColors::green(),
                                       .actionKey = ActionKeys::Roles::create,
                                       .onPressed = [this] { _bloc.add(ShowCreateRoleEvent{}); },
                                       .name = QStringLiteral("createRole")},
                            _grants, iconSize, area);
    // The button can be null, and createButton() then returns null as well.
    if (_create)
        column->addWidget(_create, 0, Qt::AlignLeft);

    auto *table = new QWidget(area);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    if (!_narrow) {
        grid->addWidget(GridList::headerLabel(QStringLiteral("Role"), table), 0, 0);
        grid->addWidget(GridList::headerLabel(QStringLiteral("Permissions"), table), 0, 1);
        grid->addWidget(GridList::headerLabel(QStringLiteral("Actions"), table), 0, 2);
        grid->addWidget(GridList::divider(table), 1, 0, 1, 3);
    }

    // The pages offered are the same for all roles and are worked out once; the actions offered
    // depend on the role's own routes and are worked out for each row.
    const QList<AppRouteModel> offeredPages = RoleModules::pages(model.appRoutes);
    const bool editable = _grants.checkActionPermission(ActionKeys::Roles::edit);
    _editors.clear();
    _deletes.clear();
    // Rows 0 and 1 belong to the headings and their divider. Roles start at row 2 in the narrow
    // layout too, where those two rows stay empty.
    int line = 2;
    for (const RolesRoutesModel &entry : model.rolesRoutes) {
        QLabel *name = GridList::nameLabel(i18n(entry.role.name), table);
        // Narrow: the name (and its delete icon) on a line of its own, the
        // editor under it across the width.
        const int editorLine = _narrow ? line + 1 : line;
        if (_narrow) {
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
            name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            grid->addWidget(name, line, 0, 1, 2);
        } else {
            grid->addWidget(name, line, 0);
        }
        auto *editor = new RoleModulesActions(
            entry.role,
            {offeredPages, RoleModules::pages(entry.routes),
             RoleModules::offeredActions(_moduleWords, entry.routes, model.appRoutes),
             RoleModules::actions(entry.routes)},
            editable,
            [this](const AppRoleModel &role, const QList<AppRouteModel> &routes) {
                // The new list goes to the bloc as an event; the table is not altered here.
                _bloc.add(UpdateRoleRoutesEvent(UpdateRoleRoutesRequest{role, routes}));
            },
            table);
        if (_narrow)
            grid->addWidget(editor, editorLine, 0, 1, 3);
        else
            grid->addWidget(editor, line, 1);
        _editors << editor;
        // The id is copied because the click comes long after the loop, when `entry` no longer
        // exists.
        const qint64 id = entry.role.id;
        QToolButton *remove = IconActions::button(
            IconAction{.tooltip = QStringLiteral("Delete"),
                       .iconPath = QStringLiteral(":/assets/icons/delete.svg"),
                       .color = ActionColors::redAccent(),
                       .actionKey = ActionKeys::Roles::delete_,
                       .onPressed =
                           [this, id] { _bloc.add(DeleteRoleEvent(DeleteRoleRoutesRequest{id})); },
                       .name = QStringLiteral("deleteRole")},
            _grants, iconSize, table);
        // A missing button leaves no empty slot, so _deletes can be shorter than _editors.
        if (remove) {
            grid->addWidget(remove, line, 2, Qt::AlignCenter);
            _deletes << remove;
        }
        grid->addWidget(GridList::divider(table), editorLine + 1, 0, 1, 3);
        // In the wide layout a role at row 2 has its divider at 3 and the next role starts at 4.
        // In the narrow one the name is at 2, the editor at 3, the divider at 4 and the next role
        // at 5.
        line = editorLine + 2;
    }
    column->addWidget(table);
    column->addStretch(1);
    _grid.show(area);
}
