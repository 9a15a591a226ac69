/*
 * Fetches the users through RequestPipeline with its own decoder, which builds the model from the
 * list under "companyUsers" alone. That key is required, so an answer without it is not taken for
 * an empty list.
 */
#include "data/repositories/users/users_update_repository.h"

#include "data/repositories/network/request_pipeline.h"
#include "domain/models/states/users_update_state_model.h"
#include "utilities/endpoints/endpoints.h"

QCoro::Task<UsersUpdateStateModel> UsersUpdateRepository::fetchUsers() {
    return RequestPipeline::run<UsersUpdateStateModel>(
        {.url = Endpoints::usersActivation(), .errorKey = "get_users_error"},
        [](const JsonReader &json) {
            return UsersUpdateStateModel{json.required<QList<UserModel>>("companyUsers")};
        });
}
