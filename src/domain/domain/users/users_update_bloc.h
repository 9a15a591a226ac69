#pragma once

#include "contract/users/update_user_request.h"
#include "domain/shared/request_event.h"
#include "domain/users/user_list_bloc.h"
#include "records/account/user_model.h"
#include "records/users/users_update_state_model.h"
#include "server/account/auth_repository_interface.h"
#include "server/users/users_update_repository_interface.h"

#include <memory>

class UIBloc;

class UsersUpdateEvents {};
class GetUsersEvent : public UsersUpdateEvents {};
class ShowUserUpdateFormEvent : public UsersUpdateEvents {
public:
    explicit ShowUserUpdateFormEvent(UserModel user)
        : user(std::move(user)) {}
    UserModel user;
};
namespace users_update {
// The administrator's edit of another user (the profile has its own event).
using UpdateUserEvent = RequestEvent<struct UpdateUserEventTag, UpdateUserRequest>;
} // namespace users_update

using UsersUpdateStates = UserListState<UsersUpdateStateModel>;
namespace users_update {
using LoadingUsers = WithStatus<UsersUpdateStates, UserListStatus::loading>;
} // namespace users_update
// One-shot: opens the edit dialog of `user`.
class ShowUserUpdateUserFormState : public UsersUpdateStates {
public:
    ShowUserUpdateUserFormState(UsersUpdateStateModel model, UserModel user)
        : UsersUpdateStates(std::move(model), UserListStatus::showForm)
        , user(std::move(user)) {}
    UserModel user;
};

// The users' data page's holder: the company's users, and the edit of one
// under the loading overlay. A saved edit shows "User updated successfully"
// and loads the list again, so the next opening of the form starts from what
// the server holds; a failed one shows the failure's text.
class UsersUpdateBloc : public UserListBloc<UsersUpdateStates, users_update::LoadingUsers> {
public:
    UsersUpdateBloc(UIBloc &ui, std::shared_ptr<UsersUpdateRepositoryInterface> repository,
                    std::shared_ptr<AuthRepositoryInterface> auth);

private:
    QCoro::Task<> update(UpdateUserRequest request);

    UIBloc &_ui;
    std::shared_ptr<AuthRepositoryInterface> _auth;
};
