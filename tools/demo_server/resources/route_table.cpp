// The server's routes, all in one place: each operation of the table the
// program shares (contract/api_operations.h) and the function of the resource
// that answers it. tst_contract checks that every operation has one.
#include "resources/auth/auth_routes.h"
#include "resources/catalog/catalog_routes.h"
#include "resources/clients/clients_routes.h"
#include "resources/company/company_routes.h"
#include "resources/credit_notes/credit_notes_routes.h"
#include "resources/drawer/drawer_routes.h"
#include "resources/imports/migration_routes.h"
#include "resources/invoices/invoices_routes.h"
#include "resources/kitchen/kitchen_routes.h"
#include "resources/orders/orders_routes.h"
#include "resources/parameters/parameters_routes.h"
#include "resources/payments/payments_routes.h"
#include "resources/roles/roles_routes.h"
#include "resources/routes.h"
#include "resources/sellers/sellers_routes.h"
#include "resources/statistics/dashboard_routes.h"
#include "resources/templates/template_routes.h"
#include "resources/users/users_routes.h"

namespace {
template <typename Resource>
using Operation = Reply (Resource::*)(const Resources &, const Call &) const;

// An operation of a resource described by data: the usual edits of a table
// (TableEditing), the routes the billed documents share (BilledDocuments).
template <typename Resource>
RouteHandler of(const Resource &resource, Operation<Resource> operation) {
    return [&resource, operation](const Resources &r, const Call &call) {
        return (resource.*operation)(r, call);
    };
}
RouteHandler edit(const TableEditing &editing, Operation<TableEditing> operation) {
    return of(editing, operation);
}
constexpr Operation<TableEditing> creating = &TableEditing::create;
constexpr Operation<TableEditing> updating = &TableEditing::update;
constexpr Operation<TableEditing> removing = &TableEditing::remove;
} // namespace

const QList<Route> &routeTable() {
    static const QList<Route> table{
        {api("POST /authentication/login"), auth::signIn},
        {api("POST /authentication/refreshToken"), auth::refreshToken},
        {api("POST /authentication/logout"), auth::signOut},
        {api("GET /authentication/CurrentUser"), auth::currentUser},
        {api("POST /authentication/register"), auth::registerAccount},
        {api("POST /authentication/ConfirmEmail"), auth::confirmEmail},
        {api("POST /authentication/ForgotPassword"), auth::forgotPassword},
        {api("POST /authentication/ResetPassword"), auth::resetPassword},

        {api("GET /companies/get"), company::usersWarehouses},
        {api("POST /companies/update"), company::update},
        {api("POST /companies/uploadDigitalSignature"), company::uploadSignature},
        {api("GET /companies/clearTransactions"), company::clearTransactions},
        {api("GET /companypictures/{id}"), company::picture},
        {api("GET /clients/KELOClients"), company::erpPull},
        {api("GET /products/KELOProducts"), company::erpPull},
        {api("POST /companies/updateApiUrl"), company::updateApiUrl},
        {api("GET /parameters"), parameters::all},
        {api("GET /parameters/search"), parameters::search},
        {api("GET /parameters/Sellers"), parameters::sellerLabels},
        {api("GET /parameters/CreditCards"), parameters::creditCards},
        {api("GET /parameters/CheckOrderInvoiceNumber"), parameters::checkOrderNumber},

        {api("GET /clients"), clients::list},
        {api("POST /clients/create"), clients::create},
        {api("POST /clients/update"), clients::update},
        {api("POST /clients/delete"), clients::remove},

        {api("GET /sellers"), sellers::all},
        {api("GET /sellers/search"), sellers::search},
        {api("POST /sellers/create"), edit(sellers::editing, creating)},
        {api("POST /sellers/update"), edit(sellers::editing, updating)},
        {api("POST /sellers/delete"), edit(sellers::editing, removing)},

        {api("GET /products"), catalog::products},
        {api("GET /families"), catalog::families},
        {api("GET /families/search"), catalog::searchFamilies},
        {api("GET /taxes"), catalog::taxes},
        {api("GET /taxes/search"), catalog::searchTaxes},
        {api("GET /warehouses"), catalog::warehouses},
        {api("GET /warehouses/search"), catalog::searchWarehouses},
        {api("POST /PricesRange/GetProducts"), catalog::priceRanges},
        {api("POST /PricesRange/DeleteProductPrice"), catalog::deletePriceRanges},
        {api("POST /families/create"), edit(catalog::familiesEditing, creating)},
        {api("POST /families/update"), edit(catalog::familiesEditing, updating)},
        {api("POST /families/delete"), edit(catalog::familiesEditing, removing)},
        {api("POST /families/updateProducts"), catalog::familyTaxesToProducts},
        {api("POST /taxes/create"), edit(catalog::taxesEditing, creating)},
        {api("POST /taxes/update"), edit(catalog::taxesEditing, updating)},
        {api("POST /taxes/delete"), edit(catalog::taxesEditing, removing)},
        {api("POST /warehouses/create"), edit(catalog::warehousesEditing, creating)},
        {api("POST /warehouses/update"), edit(catalog::warehousesEditing, updating)},
        {api("POST /warehouses/delete"), edit(catalog::warehousesEditing, removing)},
        {api("POST /parameters/create"), edit(catalog::parametersEditing, creating)},
        {api("POST /parameters/update"), edit(catalog::parametersEditing, updating)},
        {api("POST /parameters/delete"), edit(catalog::parametersEditing, removing)},
        {api("POST /products/create"), edit(catalog::productsEditing, creating)},
        {api("POST /products/update"), edit(catalog::productsEditing, updating)},
        {api("POST /products/delete"), edit(catalog::productsEditing, removing)},

        {api("GET /orders"), orders::list},
        {api("GET /orders/invoiceSearch"), orders::invoiceSearch},
        {api("GET /orders/order/{id}"), orders::one},
        {api("POST /orders/create"), orders::create},
        {api("POST /orders/update"), orders::update},
        {api("POST /orders/delete"), orders::cancel},
        {api("POST /orders/send/{id}"), orders::send},
        {api("POST /orders/sendAll"), orders::sendAll},

        {api("GET /invoices"), of(invoices::billed, &BilledDocuments::list)},
        {api("GET /invoices/invoice/{id}"), of(invoices::billed, &BilledDocuments::one)},
        {api("POST /invoices/cancel"), of(invoices::billed, &BilledDocuments::cancel)},
        {api("POST /invoices/SendSRI/{id}"), of(invoices::billed, &BilledDocuments::sendToSri)},
        {api("POST /invoices/SendAllFacturacionSRI"), invoices::sendAllToSri},
        {api("POST /invoices/send/{id}"), of(invoices::billed, &BilledDocuments::send)},
        {api("GET /invoices/generateFromOrder/{id}"), invoices::fromOrder},
        {api("POST /invoices/generateFromOrders"), invoices::fromOrders},
        {api("POST /invoices/create"), invoices::pay},

        {api("GET /creditnotes"), of(credit_notes::billed, &BilledDocuments::list)},
        {api("GET /creditnotes/creditnote/{id}"), of(credit_notes::billed, &BilledDocuments::one)},
        {api("POST /creditnotes/cancel"), of(credit_notes::billed, &BilledDocuments::cancel)},
        {api("POST /creditnotes/SendSRI/{id}"),
         of(credit_notes::billed, &BilledDocuments::sendToSri)},
        {api("POST /creditnotes/send/{id}"), of(credit_notes::billed, &BilledDocuments::send)},
        {api("POST /creditnotes/sendAll"), credit_notes::sendAll},
        {api("GET /invoices/completed"), credit_notes::completedInvoices},
        {api("GET /creditnotes/generateFromInvoice/{id}"), credit_notes::fromInvoice},

        {api("POST /creditnotes/create"), payments::refund},
        {api("GET /creditnotes/Payment/{id}"), payments::refundState},
        {api("GET /creditnotes/Payments"), payments::lastRefunds},

        {api("POST /Kitchen/fetchOrders"), kitchen::board},
        {api("POST /Kitchen/updateOrder"), kitchen::serveUnit},

        {api("POST /PrintTemplates/Template"), templates::print},
        {api("GET /PrintTemplates/Search"), templates::search},
        {api("POST /PrintTemplates/Create"), templates::create},
        {api("POST /PrintTemplates/Update"), templates::update},
        {api("POST /PrintTemplates/Delete"), templates::remove},

        {api("GET /pictures/{id}"), catalog::productPicture},
        {api("GET /pictures/vouchers/{id}"), payments::voucherPicture},
        {api("GET /pictures/refunds/{id}"), payments::refundPicture},

        {api("GET /invoices/Payment/{id}"), payments::paymentState},
        {api("GET /invoices/Payments"), payments::lastPayments},

        {api("POST /DrawerBalance/GetBalance"), drawer::balance},
        {api("POST /DrawerBalance/SaveBalance"), drawer::saveBalance},
        {api("POST /DrawerBalance/CloseCashBox"), drawer::closeCashBox},
        {api("POST /DrawerBalance/ReportPDF"), drawer::reportPdf},
        {api("POST /DrawerBalance/ReportEXCEL"), drawer::reportSpreadsheet},
        {api("POST /DrawerBalance/OpenDrawer"), drawer::openDrawer},

        {api("GET /Roles/GetRolesRoutes"), roles::rolesRoutes},
        {api("POST /Roles/CreateRoleRoutes"), roles::create},
        {api("POST /Roles/UpdateRoleRoutes"), roles::update},
        {api("POST /Roles/DeleteRoleRoutes"), roles::remove},
        {api("GET /Roles/GetUsersRoles"), roles::usersRoles},
        {api("POST /Roles/AddUserToRole"), roles::giveRole},

        {api("GET /authentication/UsersActivation"), users::activation},
        {api("POST /authentication/AuthorizeUser"), users::authorize},
        {api("POST /authentication/UpdateUser"), users::update},
        {api("POST /authentication/UpdateUserPhoto"), users::updatePhoto},
        {api("GET /userpictures/{id}"), users::picture},

        {api("POST /Dashboard/GetStats"), statistics::ownStats},
        {api("POST /Dashboard/GetStatsAdmin"), statistics::usersStats},

        {api("POST /families/migrateFamilies"), imports::families},
        {api("POST /parameters/migrateParameters"), imports::brands},
        {api("POST /clients/migrateclients"), imports::clients},
        {api("POST /products/migrateproducts"), imports::products},
        {api("POST /products/MigratePrices"), imports::prices},
    };
    return table;
}

void addAllRoutes(ApiServer &server, const Resources &resources) {
    for (const Route &route : routeTable())
        server.add(
            QByteArray::fromStdString(std::string(ApiOperation::verbText(route.operation->verb))),
            QString::fromUtf8(route.operation->path.data(),
                              qsizetype(route.operation->path.size())),
            route.operation->access == ApiAccess::Anonymous ? ApiServer::Access::Anonymous
                                                            : ApiServer::Access::SignedIn,
            [resources, handler = route.handler](const Call &call) {
                return handler(resources, call);
            });
}
