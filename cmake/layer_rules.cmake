# What each layer may include, read by check_layer_includes.cmake.
#
# A file under src/<layer>/ may include headers of the layers listed for it.
set(allowed_platform platform)
set(allowed_records  platform records)
set(allowed_server   platform records server)
set(allowed_domain   platform records server domain)
# Views read the local vault, but never call the server: the repositories and
# the network stay below the state holders. (The one exception, the picture
# loader, is listed below.)
set(allowed_ui       platform records server/vault domain ui)
set(allowed_app      platform records server domain ui app)

# The registry is filled and read by the application alone: start-up, and each
# feature's registration (ui/<feature>/<feature>_feature.cpp), which makes the
# feature's pages with what they need. Everything else is handed what it needs.
set(registry_header platform/registry/locator.h)
set(registry_layers app)
set(registry_files "^ui/[a-z_]+/[a-z_]+_feature\\.cpp$" "^ui/shell/feature_registry\\.h$")

# Single includes allowed against the rules above, as "<file> <header>".
set(exceptions
    # Pictures of products and payments are loaded from their addresses.
    "ui/shared/pictures/network_image.cpp server/network/network_access.h"
    # The registry's own source.
    "platform/registry/locator.cpp platform/registry/locator.h"
)

# Files that still read the registry and are to get what they need handed in.
# This list only shrinks.
list(APPEND exceptions
    "domain/account/auth_bloc.cpp platform/registry/locator.h"
    "domain/account/user_session_actions.cpp platform/registry/locator.h"
    "domain/company/company_bloc.cpp platform/registry/locator.h"
    "domain/kitchen/kitchen_bloc.cpp platform/registry/locator.h"
    "domain/sellers/seller_labels.cpp platform/registry/locator.h"
    "domain/shared/list/list_bloc.h platform/registry/locator.h"
    "ui/account/confirm_email/confirm_email_page.cpp platform/registry/locator.h"
    "ui/account/forgot_password/forgot_password_page.cpp platform/registry/locator.h"
    "ui/account/forgot_password/recover_account.cpp platform/registry/locator.h"
    "ui/account/login/login_page.cpp platform/registry/locator.h"
    "ui/account/login/update_endpoint.cpp platform/registry/locator.h"
    "ui/account/register/register_page.cpp platform/registry/locator.h"
    "ui/account/reset_password/reset_password_page.cpp platform/registry/locator.h"
    "ui/clients/client_form.cpp platform/registry/locator.h"
    "ui/clients/client_form_read_only.cpp platform/registry/locator.h"
    "ui/clients/clients_page.cpp platform/registry/locator.h"
    "ui/clients/create_client_view.cpp platform/registry/locator.h"
    "ui/clients/delete_client_view.cpp platform/registry/locator.h"
    "ui/credit_notes/credit_notes_page.cpp platform/registry/locator.h"
    "ui/credit_notes/credit_notes_search_bar.cpp platform/registry/locator.h"
    "ui/invoices/invoices_page.cpp platform/registry/locator.h"
    "ui/invoices/invoices_search_bar.cpp platform/registry/locator.h"
    "ui/kitchen/kitchen_board_view.cpp platform/registry/locator.h"
    "ui/kitchen/kitchen_page.cpp platform/registry/locator.h"
    "ui/kitchen/kitchen_products_families.cpp platform/registry/locator.h"
    "ui/kitchen/order_card_button.cpp platform/registry/locator.h"
    "ui/orders/delete_order_view.cpp platform/registry/locator.h"
    "ui/orders/orders_page.cpp platform/registry/locator.h"
    "ui/sellers/delete_seller_view.cpp platform/registry/locator.h"
    "ui/sellers/sellers_form.cpp platform/registry/locator.h"
    "ui/sellers/sellers_form_read_only.cpp platform/registry/locator.h"
    "ui/sellers/sellers_page.cpp platform/registry/locator.h"
    "ui/shared/feedback/ui_listener_widgets.cpp platform/registry/locator.h"
    "ui/shared/header/user_pop_up.cpp platform/registry/locator.h"
)
