/*
 * Builds the set of server repositories that an editor works with. Each call makes new repository
 * objects held by shared pointers, so two editors share none of them, while the accounts come from
 * the context's one sign-in state.
 */
#include "ui/order_editor/editor_repositories.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "server/catalog/products_repository.h"
#include "server/clients/clients_repository.h"
#include "server/parameters/parameters_repository.h"
#include "server/templates/templates_repository.h"

namespace order_editor {

OrderEditorRepositories editorRepositories(const AppContext &context) {
    return {.clients = std::make_shared<ClientsRepository>(),
            .products = std::make_shared<ProductsRepository>(),
            .documents = {.templates = std::make_shared<TemplatesRepository>(),
                          .auth = context.auth.accounts()},
            .parameters = std::make_shared<ParametersRepository>()};
}

} // namespace order_editor
