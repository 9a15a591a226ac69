#pragma once

#include "contract/api_operation.h"
#include "contract/catalog/families_api.h"
#include "contract/catalog/taxes_api.h"
#include "contract/catalog/warehouses_api.h"
#include "contract/drawer/drawer_api.h"
#include "contract/parameters/parameters_api.h"
#include "contract/sellers/sellers_api.h"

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

inline constexpr auto untyped = std::to_array<ApiOperation>({
    {Post, "/authentication/login", Object, "LoginRequest", "TokenModel", Anonymous, "",
     "login_error"},
    {Post, "/authentication/refreshToken", Object, "TokenModel", "TokenModel", Anonymous, "", ""},
    {Post, "/authentication/logout", Object, "LogoutRequest", "", Anonymous, "", ""},
    {Get, "/authentication/CurrentUser", None, "", "CurrentUserModel", SignedIn, "", ""},
    {Post, "/authentication/register", Object, "RegisterUserRequest", "", Anonymous, "",
     "register_error"},
    {Post, "/authentication/ConfirmEmail", Object, "ConfirmEmailRequest", "", Anonymous, "",
     "error_validating_user"},
    {Post, "/authentication/ForgotPassword", Object, "ForgotPasswordRequest", "QString", Anonymous,
     "", "register_error"},
    {Post, "/authentication/ResetPassword", Object, "ResetPasswordRequest", "", Anonymous, "",
     "register_error"},
    {Get, "/companies/get", None, "", "CompanyStateModel", SignedIn, "", "update_company_error"},
    {Post, "/companies/update", Object, "UpdateCompanyRequest", "", SignedIn, "/settings/company",
     "update_company_error"},
    {Post, "/companies/uploadDigitalSignature", Object, "ElectronicSignatureRequest", "", SignedIn,
     "/settings/company", "update_company_error"},
    {Get, "/companies/clearTransactions", None, "", "", SignedIn, "/settings/company",
     "delete_Transactions_error"},
    {Get, "/companypictures/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/clients/KELOClients", None, "", "", SignedIn, "/settings/company",
     "migrate_clients_kelo_error"},
    {Get, "/products/KELOProducts", None, "", "", SignedIn, "/settings/company",
     "migrate_products_kelo_error"},
    {Post, "/companies/updateApiUrl", Object, "UpdateApiUrlRequest", "", Anonymous, "",
     "register_error"},
    {Get, "/clients", ListQuery, "", "ClientsStateModel", SignedIn,
     "/home/clients /home/orders/create /home/orders/edit /home/invoices/create",
     "get_client_error"},
    {Post, "/clients/create", Object, "CreateClientRequest", "ClientModel", SignedIn,
     "Action/clients/create /home/orders/create /home/orders/edit /home/invoices/create",
     "create_client_error"},
    {Post, "/clients/update", Object, "UpdateClientRequest", "", SignedIn, "Action/clients/edit",
     "update_client_error"},
    {Post, "/clients/delete", Object, "DeleteClientRequest", "", SignedIn, "Action/clients/delete",
     "delete_client_error"},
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
    {Post, "/orders/create", Object, "CreateOrderRequest", "qint64", SignedIn,
     "/home/orders/create", "create_order_error"},
    {Post, "/orders/update", Object, "UpdateOrderRequest", "", SignedIn, "/home/orders/edit",
     "update_order_error"},
    {Post, "/orders/delete", Object, "DeleteOrderRequest", "", SignedIn, "Action/orders/delete",
     "delete_order_error"},
    {Post, "/orders/send/{id}", Id, "", "", SignedIn, "/home/orders", "send_order_error"},
    {Post, "/orders/sendAll", None, "", "", SignedIn, "/home/orders", "send_all_order_error"},
    {Get, "/invoices", Query, "", "InvoiceStateModel", SignedIn, "/home/invoices",
     "get_invoices_error"},
    {Get, "/invoices/invoice/{id}", Id, "SearchInvoiceRequest", "ViewInvoiceStateModel", SignedIn,
     "/home/invoices /home/invoices/view /home/creditnotes/create", "get_invoice_error"},
    {Post, "/invoices/cancel", Object, "CancelInvoiceRequest", "", SignedIn,
     "Action/invoices/cancel", "delete_invoice_error"},
    {Post, "/invoices/SendSRI/{id}", Id, "", "", SignedIn, "/home/invoices",
     "send_invoice_sri_error"},
    {Post, "/invoices/SendAllFacturacionSRI", None, "", "", SignedIn, "/home/invoices",
     "send_all_invoice_sri_error"},
    {Post, "/invoices/send/{id}", Id, "", "", SignedIn, "/home/invoices", "send_invoice_error"},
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
    {Post, "/creditnotes/cancel", Object, "CancelCreditNoteRequest", "", SignedIn,
     "Action/creditnotes/cancel", "delete_credit_note_error"},
    {Post, "/creditnotes/SendSRI/{id}", Id, "", "", SignedIn, "/home/creditnotes",
     "send_credit_note_sri_error"},
    {Post, "/creditnotes/send/{id}", Id, "", "", SignedIn, "/home/creditnotes",
     "send_credit_note_error"},
    {Post, "/creditnotes/sendAll", None, "", "", SignedIn, "/home/creditnotes",
     "send_all_credit_note_error"},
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
    {Post, "/PrintTemplates/Template", Object, "GenerateTemplateRequest", "QString", SignedIn,
     "/home/orders /home/orders/create /home/orders/edit /home/orders/view /home/invoices "
     "/home/invoices/create /home/invoices/view /home/creditnotes /home/creditnotes/create "
     "/home/creditnotes/view /settings/templates",
     "update_Template_error"},
    {Get, "/PrintTemplates/Search", ListQuery, "", "TemplatesStateModel", SignedIn,
     "/settings/templates", "get_Template_error"},
    {Post, "/PrintTemplates/Create", Object, "CreateTemplateRequest", "", SignedIn,
     "Action/templates/create", "create_Template_error"},
    {Post, "/PrintTemplates/Update", Object, "UpdateTemplateRequest", "", SignedIn,
     "/settings/templates", "update_Template_error"},
    {Post, "/PrintTemplates/Delete", Object, "DeleteTemplateRequest", "", SignedIn,
     "Action/templates/delete", "delete_Template_error"},
    {Get, "/pictures/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/pictures/vouchers/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/pictures/refunds/{id}", Id, "", "", Anonymous, "", ""},
    {Get, "/invoices/Payment/{id}", Id, "", "PaymentModel", SignedIn,
     "/home/invoices /home/invoices/create /home/invoices/view", "get_invoice_error"},
    {Get, "/invoices/Payments", None, "", "QList<PaymentModel>", SignedIn,
     "/home/invoices /home/invoices/create /home/invoices/view", "get_invoice_error"},
    {Post, "/DrawerBalance/GetBalance", Object, "DrawerBalanceRequest", "DrawerBalanceStateModel",
     SignedIn, "/home/drawerbalance", "get_client_error"},
    {Get, "/Roles/GetRolesRoutes", None, "", "RolesPermissionsStateModel", SignedIn,
     "/settings/rolespermissions", "get_sellers_error"},
    {Post, "/Roles/CreateRoleRoutes", Object, "CreateRoleRoutesRequest", "", SignedIn,
     "Action/roles/create", "get_sellers_error"},
    {Post, "/Roles/UpdateRoleRoutes", Object, "UpdateRoleRoutesRequest", "", SignedIn,
     "Action/roles/edit", "get_sellers_error"},
    {Post, "/Roles/DeleteRoleRoutes", Object, "DeleteRoleRoutesRequest", "", SignedIn,
     "Action/roles/delete", "get_sellers_error"},
    {Get, "/Roles/GetUsersRoles", None, "", "UsersRolesStateModel", SignedIn,
     "/settings/usersroles", "get_sellers_error"},
    {Post, "/Roles/AddUserToRole", Object, "UserRoleRequest", "", SignedIn,
     "Action/rolesUsers/edit", "get_sellers_error"},
    {Get, "/authentication/UsersActivation", None, "", "UsersActivationStateModel", SignedIn,
     "/settings/usersactivation /settings/usersupdate", "get_users_error"},
    {Post, "/authentication/AuthorizeUser", Object, "UserActivationRequest", "", SignedIn,
     "/settings/usersactivation", "get_users_error"},
    {Post, "/authentication/UpdateUser", Object, "UpdateUserRequest", "", SignedIn,
     "/settings/user /settings/usersupdate", "register_error"},
    {Post, "/authentication/UpdateUserPhoto", Object, "UpdateUserPhotoRequest", "", SignedIn,
     "/settings/user /settings/usersupdate", "register_error"},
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
    std::array<const ApiOperation *, N> pointers{};
    for (std::size_t i = 0; i < N; ++i)
        pointers[i] = &rows[i];
    return pointers;
}
template <std::size_t... N>
consteval auto joined(const std::array<const ApiOperation *, N> &...parts) {
    std::array<const ApiOperation *, (N + ... + 0)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}
inline constexpr auto operations = joined(
    rowsOf(untyped), SellersApi::operations, DrawerApi::operations, WarehousesApi::operations,
    ParametersApi::operations, TaxesApi::operations, FamiliesApi::operations);

consteval bool namesAreUnique() {
    for (std::size_t i = 0; i < operations.size(); ++i)
        for (std::size_t j = i + 1; j < operations.size(); ++j)
            if (operations[i]->verb == operations[j]->verb &&
                operations[i]->path == operations[j]->path)
                return false;
    return true;
}
static_assert(namesAreUnique(), "two operations of one verb and path");

// A path ends in "/{id}" exactly when the argument is an identifier, and only
// a POST has a body (the typed rows check themselves).
consteval bool argumentsFitPaths() {
    for (const ApiOperation &operation : untyped) {
        const bool takesId = operation.path.ends_with("/{id}");
        if (takesId != (operation.argument == Id))
            return false;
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
    for (const ApiOperation *operation : apiOperations)
        if (operation->isNamed(name))
            return *operation;
    throw "no operation of that name";
}
