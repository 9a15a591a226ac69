#pragma once

#include "contract/api_operation.h"
#include "contract/catalog/families_state_model.h"
#include "contract/catalog/family_requests.h"
#include "contract/catalog/settings_family_state_model.h"
#include "contract/shared/page_query.h"

#include <array>

// The product families: every one, for the catalog forms' pickers; a page of
// the settings list; its writes; and the giving of a family's taxes to each of
// its products. The writes are answered with nothing.
struct FamiliesApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<void, FamiliesStateModel> all{Get, "/families", SignedIn, "",
                                                                  "get_family_error"};
    static constexpr ApiOperationOf<PageQuery, SettingsFamilyStateModel> search{
        Get, "/families/search", SignedIn, "/settings/families", "get_family_error"};
    static constexpr ApiOperationOf<CreateFamilyRequest, void> create{
        Post, "/families/create", SignedIn, "Action/families/create", "create_family_error"};
    static constexpr ApiOperationOf<UpdateFamilyRequest, void> update{
        Post, "/families/update", SignedIn, "Action/families/edit", "update_family_error"};
    static constexpr ApiOperationOf<DeleteFamilyRequest, void> remove{
        Post, "/families/delete", SignedIn, "Action/families/delete", "delete_family_error"};
    static constexpr ApiOperationOf<UpdateFamilyProductsTaxesRequest, void> updateProducts{
        Post, "/families/updateProducts", SignedIn, "Action/families/productTaxes",
        "update_family_error"};

    static constexpr std::array<const ApiOperation *, 6> operations{
        &all, &search, &create, &update, &remove, &updateProducts};
};
