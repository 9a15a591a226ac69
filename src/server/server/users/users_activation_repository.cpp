#include "server/users/users_activation_repository.h"

#include "records/users/user_activation_request.h"
#include "records/users/users_activation_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<UsersActivationStateModel> UsersActivationRepository::fetchUsers() {
    return RequestPipeline::run<UsersActivationStateModel>(
        {.url = Endpoints::usersActivation(), .errorKey = "get_users_error"},
        [](const JsonReader &json) {
            return UsersActivationStateModel{json.required<QList<UserModel>>("companyUsers")};
        });
}

QCoro::Task<> UsersActivationRepository::updateUserStatus(const UserActivationRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::authorizeUser(),
        .body = Json::encode(request),
        .errorKey = "get_users_error",
    });
}
