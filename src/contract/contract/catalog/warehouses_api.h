/*
 * Describes the warehouse calls as compile-time constants: two reads that answer with records, and
 * three writes that answer with nothing. Each constant fixes the request and answer types along
 * with the route, the rights and the failure key, and the closing array exposes them through their
 * shared base type.
 */
#pragma once

#include "contract/api_operation.h"
#include "contract/catalog/settings_warehouses_state_model.h"
#include "contract/catalog/warehouse_requests.h"
#include "contract/catalog/warehouses_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "contract/shared/page_query.h"

#include <array>

// The warehouses: every one, for the catalog forms' pickers; a page of the
// settings list; and its writes, each answered with nothing.
struct WarehousesApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<void, WarehousesStateModel> all{Get, "/warehouses", SignedIn,
                                                                    "", "get_warehouse_error"};
    // Shares its failure key with the full list above, so the key alone does not tell which of the
    // two reads failed.
    static constexpr ApiOperationOf<PageQuery, SettingsWarehousesStateModel> search{
        Get, "/warehouses/search", SignedIn, "/settings/warehouses", "get_warehouse_error"};
    static constexpr ApiOperationOf<CreateWarehouseRequest, void> create{
        Post, "/warehouses/create", SignedIn, "Action/warehouses/create", "create_warehouse_error"};
    // The path says update but the right says edit, so neither can be derived from the other.
    static constexpr ApiOperationOf<UpdateWarehouseRequest, void> update{
        Post, "/warehouses/update", SignedIn, "Action/warehouses/edit", "update_warehouse_error"};
    // Named remove because delete is a reserved word in C++.
    static constexpr ApiOperationOf<DeleteWarehouseRequest, void> remove{
        Post, "/warehouses/delete", SignedIn, "Action/warehouses/delete", "delete_warehouse_error"};

    static constexpr std::array<const ApiOperation *, 5> operations{&all, &search, &create, &update,
                                                                    &remove};
};
