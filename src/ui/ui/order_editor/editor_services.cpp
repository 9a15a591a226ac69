/*
 * Gathers references to the application's services for the editor views, and narrows them for the
 * client form.
 */
#include "ui/order_editor/editor_services.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"

namespace order_editor {

EditorServices EditorServices::of(const AppContext &context, SellersBloc &sellers,
                                  ClientsBloc &clients) {
    // Values are matched by position, so their order must follow the struct's members.
    return {context.ui,   context.auth.userData(), sellers, context.vault, clients,
            context.auth, context.customerDisplay};
}

ClientDialogContext EditorServices::clientDialogs() const {
    return {clients, sellers, ui, vault, auth};
}

} // namespace order_editor
