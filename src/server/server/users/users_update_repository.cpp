/*
 * Reads the company's users from the same GET operation as the activation repository, wrapping the
 * "companyUsers" list in the model for editing.
 */
#include "server/users/users_update_repository.h"

#include "contract/api_operations.h"
#include "records/users/users_update_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<UsersUpdateStateModel> UsersUpdateRepository::fetchUsers() {
    return RequestPipeline::run<UsersUpdateStateModel>(
        apiCall(api("GET /authentication/UsersActivation")), [](const JsonReader &json) {
            return UsersUpdateStateModel{json.required<QList<UserModel>>("companyUsers")};
        });
}
