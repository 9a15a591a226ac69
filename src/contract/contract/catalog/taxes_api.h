/*
 * Declares the calls that list, search and change taxes as compile-time constants, each tying its
 * request and answer types to a verb, a path, an access level, the rights and a failure key. The
 * array at the end gathers them behind their common base, so code can walk them without knowing
 * those types.
 */
#pragma once

#include "contract/api_operation.h"
#include "contract/catalog/settings_taxes_state_model.h"
#include "contract/catalog/tax_requests.h"
#include "contract/catalog/taxes_state_model.h"
#include "contract/shared/page_query.h"

#include <array>

// The taxes: every one, for the catalog forms' pickers; a page of the
// settings list; and its writes, each answered with nothing.
struct TaxesApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<void, TaxesStateModel> all{Get, "/taxes", SignedIn, "",
                                                               "get_taxes_error"};
    static constexpr ApiOperationOf<PageQuery, SettingsTaxesStateModel> search{
        Get, "/taxes/search", SignedIn, "/settings/taxes", "get_tax_error"};
    static constexpr ApiOperationOf<CreateTaxRequest, void> create{
        Post, "/taxes/create", SignedIn, "Action/taxes/create", "create_tax_error"};
    static constexpr ApiOperationOf<UpdateTaxRequest, void> update{
        Post, "/taxes/update", SignedIn, "Action/taxes/edit", "update_tax_error"};
    static constexpr ApiOperationOf<DeleteTaxRequest, void> remove{
        Post, "/taxes/delete", SignedIn, "Action/taxes/delete", "delete_tax_error"};

    // The array must follow the operations it points to. Raising the size without adding an entry
    // would leave a null pointer at the end.
    static constexpr std::array<const ApiOperation *, 5> operations{&all, &search, &create, &update,
                                                                    &remove};
};
