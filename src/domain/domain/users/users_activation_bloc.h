#pragma once

#include "contract/users/user_activation_request.h"
#include "domain/shared/request_event.h"
#include "domain/users/user_list_bloc.h"
#include "records/users/users_activation_state_model.h"
#include "server/users/users_activation_repository_interface.h"

#include <memory>

class UIBloc;

class UsersActivationEvents {};
class GetUserStatusEvent : public UsersActivationEvents {};
using UpdateUserStatusEvent = RequestEvent<struct UpdateUserStatusEventTag, UserActivationRequest>;

using UsersActivationStates = UserListState<UsersActivationStateModel>;
namespace users_activation {
using LoadingUsers = WithStatus<UsersActivationStates, UserListStatus::loading>;
} // namespace users_activation

// The users' activation page's holder: each user with the switch that lets
// the user sign in. A failed switch shows an error and puts the list back.
class UsersActivationBloc
    : public UserListBloc<UsersActivationStates, users_activation::LoadingUsers> {
public:
    UsersActivationBloc(UIBloc &ui, std::shared_ptr<UsersActivationRepositoryInterface> repository);
};
