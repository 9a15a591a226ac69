#include "server/users/users_update_repository.h"

#include "records/users/users_update_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<UsersUpdateStateModel> UsersUpdateRepository::fetchUsers() {
    return RequestPipeline::run<UsersUpdateStateModel>(
        {.url = Endpoints::usersActivation(), .errorKey = "get_users_error"},
        [](const JsonReader &json) {
            return UsersUpdateStateModel{json.required<QList<UserModel>>("companyUsers")};
        });
}
