/*
 * Describes the seller calls as compile-time constants that tie each path to its request and
 * answer types. The operations array then lists them through their common ApiOperation base,
 * whatever their template arguments.
 */
#pragma once

#include "contract/api_operation.h"
#include "contract/sellers/seller_requests.h"
#include "contract/sellers/seller_state_model.h"
#include "contract/sellers/settings_seller_state_model.h"
#include "contract/shared/page_query.h"

#include <array>

// The sellers: every one, for the pickers; a page of the settings list; and
// its writes, each answered with nothing.
struct SellersApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<void, SellerStateModel> all{Get, "/sellers", SignedIn, "",
                                                                "get_sellers_error"};
    // Unlike all, this takes a PageQuery and answers with the paged list model, so the two answers
    // are not interchangeable although both hold SellerModel records.
    static constexpr ApiOperationOf<PageQuery, SettingsSellerStateModel> search{
        Get, "/sellers/search", SignedIn, "/settings/sellers", "get_sellers_error"};
    static constexpr ApiOperationOf<CreateSellerRequest, void> create{
        Post, "/sellers/create", SignedIn, "Action/sellers/create", "create_seller_error"};
    static constexpr ApiOperationOf<UpdateSellerRequest, void> update{
        Post, "/sellers/update", SignedIn, "Action/sellers/edit", "update_seller_error"};
    static constexpr ApiOperationOf<DeleteSellerRequest, void> remove{
        Post, "/sellers/delete", SignedIn, "Action/sellers/delete", "delete_seller_error"};

    // Comes last because it takes the addresses of the constants above; a sixth call must be added
    // here and the size raised to 6 together.
    static constexpr std::array<const ApiOperation *, 5> operations{&all, &search, &create, &update,
                                                                    &remove};
};
