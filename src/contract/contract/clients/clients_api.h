#pragma once

#include "contract/api_operation.h"
#include "contract/clients/client_model.h"
#include "contract/clients/clients_state_model.h"
#include "contract/clients/create_client_request.h"
#include "contract/clients/update_client_request.h"
#include "contract/shared/identifier_requests.h"
#include "contract/shared/page_query.h"

#include <array>

// The clients: a page of the search (the list and the document editors' client
// pickers); a new client, answered with the client as stored; its edit and
// deletion, answered with nothing. (The imports' rows are not typed yet.)
struct ClientsApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<PageQuery, ClientsStateModel> search{
        Get, "/clients", SignedIn,
        "/home/clients /home/orders/create /home/orders/edit /home/invoices/create",
        "get_client_error"};
    static constexpr ApiOperationOf<CreateClientRequest, ClientModel> create{
        Post, "/clients/create", SignedIn,
        "Action/clients/create /home/orders/create /home/orders/edit /home/invoices/create",
        "create_client_error"};
    static constexpr ApiOperationOf<UpdateClientRequest, void> update{
        Post, "/clients/update", SignedIn, "Action/clients/edit", "update_client_error"};
    static constexpr ApiOperationOf<DeleteClientRequest, void> remove{
        Post, "/clients/delete", SignedIn, "Action/clients/delete", "delete_client_error"};

    static constexpr std::array<const ApiOperation *, 4> operations{&search, &create, &update,
                                                                    &remove};
};
