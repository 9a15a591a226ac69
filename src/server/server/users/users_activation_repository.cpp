/*
 * Reads the company's users with a reader of its own and sends a changed access through a typed
 * UsersApi row.
 */
#include "server/users/users_activation_repository.h"

#include "contract/api_operations.h"
#include "contract/users/users_api.h"
#include "records/users/users_activation_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<UsersActivationStateModel> UsersActivationRepository::fetchUsers() {
    return RequestPipeline::run<UsersActivationStateModel>(
        apiCall(api("GET /authentication/UsersActivation")), [](const JsonReader &json) {
            // The model is built from the answer's "companyUsers" field, not from the answer as a
            // whole.
            return UsersActivationStateModel{json.required<QList<UserModel>>("companyUsers")};
        });
}

QCoro::Task<> UsersActivationRepository::updateUserStatus(const UserActivationRequest &request) {
    return RequestPipeline::run(apiCall(UsersApi::authorize, request));
}
