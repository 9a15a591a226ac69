#include "domain/roles/roles_permissions_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "server/network/repository_error.h"

#include <exception>
#include <optional>

RolesPermissionsBloc::RolesPermissionsBloc(
    UIBloc &ui, RoleChangeRefresh refresh,
    std::shared_ptr<RolesRoutesRepositoryInterface> repository)
    : Bloc(RolesPermissionsStates())
    , _ui(ui)
    , _refresh(std::move(refresh))
    , _repository(std::move(repository)) {
    on(&RolesPermissionsBloc::_getRolesRoutes);
    on(&RolesPermissionsBloc::_showCreateRole);
    on(&RolesPermissionsBloc::_createRole);
    on(&RolesPermissionsBloc::_updateRoleRoutes);
    on(&RolesPermissionsBloc::_deleteRoleRoutes);
}

QCoro::Task<> RolesPermissionsBloc::_getRolesRoutes(const SearchRolesRoutesEvent &) {
    const RolesPermissionsStateModel current = model();
    const quint64 ticket = _loads.start();
    emitState(roles_permissions::Loading(current));
    std::optional<RolesPermissionsStateModel> found;
    try {
        found = co_await _repository->getRolesRoutes();
    } catch (const std::exception &) {
        // A failed load keeps the previous table, without a word.
    }
    if (!_loads.isLatest(ticket))
        co_return;
    emitState(RolesPermissionsStates(found.value_or(current)));
}

QCoro::Task<> RolesPermissionsBloc::_showCreateRole(const ShowCreateRoleEvent &) {
    const RolesPermissionsStateModel current = model();
    emitState(ShowCreateRoleState(current));
    emitState(RolesPermissionsStates(current));
    co_return;
}

QCoro::Task<> RolesPermissionsBloc::_createRole(const CreateRoleEvent &event) {
    const CreateRoleRoutesRequest request = event.request;
    // Named first: a temporary inside co_await is destroyed twice by GCC 12.
    std::function<QCoro::Task<>()> send = [this, request] {
        return _repository->createRoleRoutes(request);
    };
    co_await change(std::move(send));
}

QCoro::Task<> RolesPermissionsBloc::_updateRoleRoutes(const UpdateRoleRoutesEvent &event) {
    const UpdateRoleRoutesRequest request = event.request;
    // Named first: a temporary inside co_await is destroyed twice by GCC 12.
    std::function<QCoro::Task<>()> send = [this, request] {
        return _repository->updateRoleRoutes(request);
    };
    co_await change(std::move(send));
}

QCoro::Task<> RolesPermissionsBloc::_deleteRoleRoutes(const DeleteRoleEvent &event) {
    const DeleteRoleRoutesRequest request = event.request;
    // Named first: a temporary inside co_await is destroyed twice by GCC 12.
    std::function<QCoro::Task<>()> send = [this, request] {
        return _repository->deleteRoleRoutes(request);
    };
    co_await change(std::move(send));
}

// Every change, the permission update included, reports its failure: a change
// the admin believes made but that the server refused must not pass silently.
QCoro::Task<> RolesPermissionsBloc::change(std::function<QCoro::Task<>()> send) {
    const RolesPermissionsStateModel current = model();
    emitState(roles_permissions::Loading(current));
    std::optional<QString> failure;
    try {
        co_await send();
        co_await _refresh.run();
    } catch (const std::exception &error) {
        failure = RepositoryError::textOf(error);
    }
    if (failure) {
        _ui.add(ErrorEvent(i18n(*failure)));
        emitState(RolesPermissionsStates(current));
        co_return;
    }
    add(SearchRolesRoutesEvent{});
    emitState(RolesPermissionsStates(current));
}
