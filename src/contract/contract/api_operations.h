/*
 * Builds one flat table of pointers to operation rows while compiling, so that a row can be looked
 * up by its verb and path. The rows written out here are joined with the arrays each resource's
 * struct exposes; the typed rows stay where they are declared and only their addresses are
 * gathered. Two static assertions then stop the build on a repeated verb and path or on an untyped
 * row whose argument does not fit. Finally api() walks the joined table and returns a reference to
 * the matching row, which lives as long as the program.
 */
#pragma once

#include "contract/account/auth_api.h"
#include "contract/api_operation.h"
#include "contract/catalog/families_api.h"
#include "contract/catalog/taxes_api.h"
#include "contract/catalog/warehouses_api.h"
#include "contract/clients/clients_api.h"
#include "contract/company/company_api.h"
#include "contract/credit_notes/credit_notes_api.h"
#include "contract/drawer/drawer_api.h"
#include "contract/invoices/invoices_api.h"
#include "contract/orders/orders_api.h"
#include "contract/parameters/parameters_api.h"
#include "contract/roles/roles_api.h"
#include "contract/sellers/sellers_api.h"
#include "contract/templates/templates_api.h"
#include "contract/users/users_api.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// Every operation of the server, one row each (contract/api_operation.h): the
// rows of each resource's contract/<feature>/<feature>_api.h and, until its
// resource has typed rows, the rows of the table below. The client's
// repositories take their verb, address and failure key from the rows
// (server/network/api_call.h); the demo server binds a handler to each
// (tools/demo_server/resources/routes.h) and takes its verb, path and sign-in
// from it; tst_contract checks that every row is served once, and the rights of
// each against the server's rights.json.
//
// An operation is also named by its verb and path, "POST /clients/create",
// through api(), which the compiler evaluates: a name that is not in the table
// does not compile.

namespace api_table {
using enum ApiVerb;
using enum ApiArgument;
using enum ApiAccess;

// The columns follow ApiOperation's members: verb, path, argument, request, answer, access,
// rights, errorKey. Several of them are plain texts, so a swapped pair compiles unnoticed. Rights
// that run over two lines are joined by the compiler as they stand: the six of "/products" need
// the space before the first closing quote, or its last two rights would merge into one word. The
// array must be a static object, as the table keeps the addresses of its elements.
inline constexpr auto untyped = std::to_array<ApiOperation>({
    {Get, "/authentication/CurrentUser", None, "", "CurrentUserModel", SignedIn, "", ""},
    {Get, "/companies/get", None, "", "CompanyStateModel", SignedIn, "", "update_company_error"},
    {Post, "/companies/update", Object, "UpdateCompanyRequest", "", SignedIn, "/settings/company",
     "update_company_error"},
    {Get, "/companypictures/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/clients/KELOClients", None, "", "", SignedIn, "/settings/company",
     "migrate_clients_kelo_error"},
    {Get, "/products/KELOProducts", None, "", "", SignedIn, "/settings/company",
     "migrate_products_kelo_error"},
    {Get, "/products", ListQuery, "", "ProductsStateModel", SignedIn,
     "/home/products /home/pricesrange /home/orders/create /home/orders/edit /home/invoices/create "
     "/home/creditnotes/create",
     "get_products_error"},
    {Post, "/PricesRange/GetProducts", Object, "PricesRangeRequest", "PricesRangeStateModel",
     SignedIn, "/home/pricesrange", "get_prices_range_error"},
    {Post, "/PricesRange/DeleteProductPrice", Object, "DeletePricesListRequest", "", SignedIn,
     "/home/pricesrange", "get_prices_range_error"},
    {Post, "/products/create", Object, "CreateProductRequest", "", SignedIn,
     "Action/products/create", "create_product_error"},
    {Post, "/products/update", Object, "UpdateProductRequest", "", SignedIn, "Action/products/edit",
     "update_product_error"},
    {Post, "/products/delete", Object, "DeleteProductRequest", "", SignedIn,
     "Action/products/delete", "delete_product_error"},
    {Get, "/orders", Query, "", "OrdersStateModel", SignedIn, "/home/orders", "get_orders_error"},
    {Get, "/orders/invoiceSearch", Query, "", "OrdersStateModel", SignedIn, "/home/invoices/create",
     "get_orders_error"},
    {Get, "/orders/order/{id}", Id, "SearchOrderRequest", "EditOrderStateModel", SignedIn,
     "/home/orders /home/orders/edit /home/orders/view /home/invoices/create", "get_order_error"},
    {Get, "/invoices", Query, "", "InvoiceStateModel", SignedIn, "/home/invoices",
     "get_invoices_error"},
    {Get, "/invoices/invoice/{id}", Id, "SearchInvoiceRequest", "ViewInvoiceStateModel", SignedIn,
     "/home/invoices /home/invoices/view /home/creditnotes/create", "get_invoice_error"},
    {Get, "/invoices/generateFromOrder/{id}", Id, "GenerateFromOrderRequest",
     "NewInvoiceStateModel", SignedIn, "/home/invoices/create", "create_invoice_from_order_error"},
    {Post, "/invoices/generateFromOrders", Object, "GenerateFromOrdersRequest",
     "NewInvoiceStateModel", SignedIn, "/home/invoices/create", "create_invoice_from_order_error"},
    {Post, "/invoices/create", Object, "CreateInvoiceRequest", "PaymentModel", SignedIn,
     "/home/invoices/create", "create_invoice_error"},
    {Get, "/creditnotes", Query, "", "CreditNoteStateModel", SignedIn, "/home/creditnotes",
     "get_credit_notes_error"},
    {Get, "/creditnotes/creditnote/{id}", Id, "SearchCreditNoteRequest", "ViewCreditNoteStateModel",
     SignedIn, "/home/creditnotes /home/creditnotes/view", "get_credit_note_error"},
    {Get, "/invoices/completed", Query, "", "InvoiceStateModel", SignedIn,
     "/home/creditnotes/create", "get_invoices_error"},
    {Get, "/creditnotes/generateFromInvoice/{id}", Id, "GenerateFromInvoiceRequest",
     "NewCreditNoteStateModel", SignedIn, "/home/creditnotes/create",
     "create_credit_note_from_order_error"},
    {Post, "/creditnotes/create", Object, "CreateCreditNoteRequest", "PaymentModel", SignedIn,
     "/home/creditnotes/create", "create_credit_note_error"},
    {Get, "/creditnotes/Payment/{id}", Id, "", "PaymentModel", SignedIn,
     "/home/creditnotes /home/creditnotes/create /home/creditnotes/view", "get_credit_note_error"},
    {Get, "/creditnotes/Payments", None, "", "QList<PaymentModel>", SignedIn,
     "/home/creditnotes /home/creditnotes/create /home/creditnotes/view", "get_credit_note_error"},
    {Post, "/Kitchen/fetchOrders", Object, "KitchenOrderRequest", "KitchenStateModel", SignedIn,
     "/home/chefview", "create_invoice_error"},
    {Post, "/Kitchen/updateOrder", Object, "UpdateKitchenOrderRequest", "", SignedIn,
     "/home/chefview", "create_invoice_error"},
    {Get, "/pictures/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/pictures/vouchers/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/pictures/refunds/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/invoices/Payment/{id}", Id, "", "PaymentModel", SignedIn,
     "/home/invoices /home/invoices/create /home/invoices/view", "get_invoice_error"},
    {Get, "/invoices/Payments", None, "", "QList<PaymentModel>", SignedIn,
     "/home/invoices /home/invoices/create /home/invoices/view", "get_invoice_error"},
    {Post, "/DrawerBalance/GetBalance", Object, "DrawerBalanceRequest", "DrawerBalanceStateModel",
     SignedIn, "/home/drawerbalance", "get_client_error"},
    {Get, "/Roles/GetUsersRoles", None, "", "UsersRolesStateModel", SignedIn,
     "/settings/usersroles", "get_sellers_error"},
    {Get, "/authentication/UsersActivation", None, "", "UsersActivationStateModel", SignedIn,
     "/settings/usersactivation /settings/usersupdate", "get_users_error"},
    {Get, "/userpictures/{id}", Id, "", "", Anonymous, "", ""},
    {Post, "/Dashboard/GetStats", Object, "DashboardStatsRequest", "DashboardStateModel", SignedIn,
     "/home/dashboard", "get_client_error"},
    {Post, "/Dashboard/GetStatsAdmin", Object, "DashboardStatsRequestAdmin",
     "DashboardStateModelAdmin", SignedIn, "Action/dashboard/userFilter", "get_client_error"},
    {Post, "/families/migrateFamilies", List, "QList<MigrateFamilyRequest>", "", SignedIn,
     "/settings/company", "migrate_families_error"},
    {Post, "/parameters/migrateParameters", List, "QList<MigrateParameterRequest>", "", SignedIn,
     "/settings/company", "migrate_parameters_error"},
    {Post, "/clients/migrateclients", List, "QList<MigrateClientRequest>", "", SignedIn,
     "/settings/company", "migrate_clients_error"},
    {Post, "/products/migrateproducts", List, "QList<MigrateProductRequest>", "", SignedIn,
     "/settings/company", "migrate_products_error"},
    {Post, "/products/MigratePrices", List, "QList<MigratePricesRequest>", "", SignedIn,
     "/settings/company /home/pricesrange", "migrate_prices_error"},
});

// The table's rows: the untyped rows above, then each resource's.
template <std::size_t N> consteval auto rowsOf(const std::array<ApiOperation, N> &rows) {
    // The resources already expose arrays of pointers, while the untyped rows are objects; this
    // brings them to the same form so that joined() can take both.
    std::array<const ApiOperation *, N> pointers{};
    for (std::size_t i = 0; i < N; ++i)
        pointers[i] = &rows[i];
    // The pointers lead into the caller's array, which is taken by reference and must therefore
    // outlive the table.
    return pointers;
}
// The size of each part is deduced from its argument, so a resource can gain or lose rows without
// a change here.
template <std::size_t... N>
consteval auto joined(const std::array<const ApiOperation *, N> &...parts) {
    // The sizes are summed for the length, and the closing 0 keeps the sum valid for no parts at
    // all.
    std::array<const ApiOperation *, (N + ... + 0)> all{};
    // Where the next part begins. The fold runs from left to right, copying a part before moving
    // on: parts of 2 and 3 rows are copied to 0 and 2, and the position ends at 5, the length of
    // the array.
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}
// A resource's rows are found by api() only once its array is listed here. When an untyped row
// becomes a typed one, its old entry above has to go in the same change, or the uniqueness check
// below fails the build.
inline constexpr auto operations =
    joined(rowsOf(untyped), SellersApi::operations, DrawerApi::operations,
           WarehousesApi::operations, ClientsApi::operations, RolesApi::operations,
           UsersApi::operations, CompanyApi::operations, AuthApi::operations, OrdersApi::operations,
           InvoicesApi::operations, CreditNotesApi::operations, ParametersApi::operations,
           TaxesApi::operations, TemplatesApi::operations, FamiliesApi::operations);

// Verb and path together are the key, so one path may serve both a Get and a Post. The paths are
// compared exactly, upper and lower case included.
consteval bool namesAreUnique() {
    // Starting the inner loop after i compares each pair once and never a row with itself: three
    // rows give 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < operations.size(); ++i)
        for (std::size_t j = i + 1; j < operations.size(); ++j)
            if (operations[i]->verb == operations[j]->verb &&
                operations[i]->path == operations[j]->path)
                return false;
    return true;
}
// Without this, api() would return the first of two equal rows and the second could not be reached
// by name.
static_assert(namesAreUnique(), "two operations of one verb and path");

// A path ends in "/{id}" exactly when the argument is an identifier, and only
// a POST has a body (the typed rows check themselves).
consteval bool argumentsFitPaths() {
    // Only the untyped rows are walked, because ApiOperationOf makes the same two checks in its
    // constructor, which these rows do not go through.
    for (const ApiOperation &operation : untyped) {
        const bool takesId = operation.path.ends_with("/{id}");
        // Comparing the two answers catches both mistakes: "/orders/order/{id}" declared as Query
        // fails, and so does "/orders" declared as Id.
        if (takesId != (operation.argument == Id))
            return false;
        // The rule works one way only: a body demands a Post, but a Post without a body passes.
        if ((operation.argument == Object || operation.argument == List) && operation.verb != Post)
            return false;
    }
    return true;
}
static_assert(argumentsFitPaths(), "an operation's argument does not fit its path or verb");
} // namespace api_table

// Every row of the table.
inline constexpr const auto &apiOperations = api_table::operations;

// The operation named "VERB /path"; a name not in the table does not compile.
consteval const ApiOperation &api(std::string_view name) {
    // A name matches only in full, since isNamed compares the length first: "GET /orders" has 3 +
    // 1 + 7 = 11 characters and so cannot match "/orders/invoiceSearch". An identifier is named by
    // its placeholder, as in "GET /pictures/{id}", not by a number.
    for (const ApiOperation *operation : apiOperations)
        if (operation->isNamed(name))
            return *operation;
    // Reaching a throw is not allowed in a constant evaluation, so this ends the compilation;
    // nothing is thrown while the program runs.
    throw "no operation of that name";
}
