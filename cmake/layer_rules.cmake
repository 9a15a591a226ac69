# What each layer may include, read by check_layer_includes.cmake.
#
# A file under src/<layer>/<layer>/ may include headers of the layers listed for it.
# The JSON layer (platform/json/, with the clock) and the wire (contract/: the
# operations, the records that travel and the money rule, which the program and
# the demo server share) stand below the layers; the wire sees only the JSON layer.
set(allowed_json     platform/json platform/time)
set(allowed_contract platform/json contract)
set(allowed_platform platform)
set(allowed_records  platform contract records)
set(allowed_server   platform contract records server)
set(allowed_domain   platform contract records server domain)
# Views read the local vault and the records that travel, but never call the
# server: the operations, the repositories and the network stay below the
# state holders. (The one exception, the picture loader, is listed below.)
set(allowed_ui       platform contract records server/vault domain ui)
set(denied_ui        "^contract/api_operations?\\.h$" "^contract/[a-z_]+/[a-z_]+_api\\.h$")
set(allowed_app      platform contract records server domain ui app)
# The plugins (src/plugins/plugins) are views too, loaded on first use: they see only
# the interfaces they implement, and no layer may include them.
set(allowed_plugins  ui/shared/plugins plugins)

# The registry is filled and read by the application alone: start-up, and each
# feature's registration (ui/<feature>/<feature>_feature.cpp), which makes the
# feature's pages with what they need. Everything else is handed what it needs.
set(registry_header platform/registry/locator.h)
set(registry_layers app)
set(registry_files "^ui/[a-z_]+/[a-z_]+_feature\\.cpp$" "^ui/shell/feature_registry\\.h$")
# A feature's registration also builds its holders' repositories, which the
# holders know by their interfaces: it, and no view, includes a repository. A
# set of repositories that several registrations hand out alike is built once,
# in a <name>_repositories.cpp beside them.
set(registration_files "^ui/[a-z_]+/[a-z_]+_(feature|repositories)\\.cpp$")
set(repository_headers "^server/[a-z_]+/[a-z_]+_repository\\.h$")

# Single includes allowed against the rules above, as "<file> <header>".
set(exceptions
    # Pictures of products and payments are loaded from their addresses.
    "ui/shared/pictures/network_image.cpp server/network/network_access.h"
    # The registry's own source.
    "platform/registry/locator.cpp platform/registry/locator.h"
    # A print request's labels, in the order of the keys the server's templates name.
    "platform/localization/translations_helper.cpp contract/print_labels.h"
)
