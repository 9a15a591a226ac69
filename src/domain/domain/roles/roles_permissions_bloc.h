#pragma once

#include "contract/roles/role_routes_requests.h"
#include "contract/roles/roles_permissions_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "domain/roles/role_change_refresh.h"
#include "domain/shared/request_event.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "platform/bloc/status_state.h"
#include "server/roles/roles_routes_repository_interface.h"

#include <memory>

class UIBloc;

class RolesPermissionsEvents {};
// Loads the roles with their permissions, and every permission there is.
class SearchRolesRoutesEvent : public RolesPermissionsEvents {};
// Opens the dialog that creates a role.
class ShowCreateRoleEvent : public RolesPermissionsEvents {};
using CreateRoleEvent = RequestEvent<struct CreateRoleEventTag, CreateRoleRoutesRequest>;
using UpdateRoleRoutesEvent =
    RequestEvent<struct UpdateRoleRoutesEventTag, UpdateRoleRoutesRequest>;
using DeleteRoleEvent = RequestEvent<struct DeleteRoleEventTag, DeleteRoleRoutesRequest>;

enum class RolesPermissionsStatus { plain, loading, showCreateRole };
// The plain state: the roles table.
class RolesPermissionsStates
    : public StatusState<RolesPermissionsStateModel, RolesPermissionsStatus,
                         RolesPermissionsStatus::plain> {
public:
    using StatusState::StatusState;
};
namespace roles_permissions {
// A server call is under way.
using Loading = WithStatus<RolesPermissionsStates, RolesPermissionsStatus::loading>;
} // namespace roles_permissions
// One-shot: opens the create dialog.
using ShowCreateRoleState =
    WithStatus<RolesPermissionsStates, RolesPermissionsStatus::showCreateRole>;

// The roles and permissions page's holder. A change (create, update, delete)
// shows the loading state, is sent, then refreshes the signed-in user's grants
// (RoleChangeRefresh) and reloads the table. A failed load is silent; a failed
// change shows its text in the error bar and puts the previous table back.
class RolesPermissionsBloc : public Bloc<RolesPermissionsStates> {
public:
    RolesPermissionsBloc(UIBloc &ui, RoleChangeRefresh refresh,
                         std::shared_ptr<RolesRoutesRepositoryInterface> repository);

    const RolesPermissionsStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _getRolesRoutes(const SearchRolesRoutesEvent &event);
    QCoro::Task<> _showCreateRole(const ShowCreateRoleEvent &event);
    QCoro::Task<> _createRole(const CreateRoleEvent &event);
    QCoro::Task<> _updateRoleRoutes(const UpdateRoleRoutesEvent &event);
    QCoro::Task<> _deleteRoleRoutes(const DeleteRoleEvent &event);

    // The shared steps of a change: `send` is its server call.
    QCoro::Task<> change(std::function<QCoro::Task<>()> send);

    UIBloc &_ui;
    RoleChangeRefresh _refresh;
    std::shared_ptr<RolesRoutesRepositoryInterface> _repository;
    LatestRequest _loads;
};
