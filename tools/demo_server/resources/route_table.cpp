// The server's routes, all in one place: what a client may call, how, and
// which function of which resource answers.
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
constexpr auto Anonymous = ApiServer::Access::Anonymous;
constexpr auto SignedIn = ApiServer::Access::SignedIn;

using Edit = Reply (TableEditing::*)(const Resources &, const Call &) const;

// One of the usual edits of a table (TableEditing).
RouteHandler edit(const TableEditing &editing, Edit operation) {
    return [&editing, operation](const Resources &r, const Call &call) {
        return (editing.*operation)(r, call);
    };
}
constexpr Edit creating = &TableEditing::create;
constexpr Edit updating = &TableEditing::update;
constexpr Edit removing = &TableEditing::remove;
} // namespace

const QList<Route> &routeTable() {
    static const QList<Route> table{
        {"POST", "/authentication/login", Anonymous, auth::signIn},
        {"POST", "/authentication/refreshToken", Anonymous, auth::refreshToken},
        {"POST", "/authentication/logout", Anonymous, auth::signOut},
        {"GET", "/authentication/CurrentUser", SignedIn, auth::currentUser},
        {"POST", "/authentication/register", Anonymous, auth::registerAccount},
        {"POST", "/authentication/ConfirmEmail", Anonymous, auth::confirmEmail},
        {"POST", "/authentication/ForgotPassword", Anonymous, auth::forgotPassword},
        {"POST", "/authentication/ResetPassword", Anonymous, auth::resetPassword},

        {"GET", "/companies/get", SignedIn, company::usersWarehouses},
        {"POST", "/companies/update", SignedIn, company::update},
        {"POST", "/companies/uploadDigitalSignature", SignedIn, company::uploadSignature},
        {"GET", "/companies/clearTransactions", SignedIn, company::clearTransactions},
        {"GET", "/companypictures/{id}", Anonymous, company::picture},
        {"GET", "/clients/KELOClients", SignedIn, company::erpPull},
        {"GET", "/products/KELOProducts", SignedIn, company::erpPull},
        {"POST", "/companies/updateApiUrl", Anonymous, company::updateApiUrl},
        {"GET", "/parameters", SignedIn, parameters::all},
        {"GET", "/parameters/search", SignedIn, parameters::search},
        {"GET", "/parameters/Sellers", SignedIn, parameters::sellerLabels},
        {"GET", "/parameters/CreditCards", SignedIn, parameters::creditCards},
        {"GET", "/parameters/CheckOrderInvoiceNumber", SignedIn, parameters::checkOrderNumber},

        {"GET", "/clients", SignedIn, clients::list},
        {"POST", "/clients/create", SignedIn, clients::create},
        {"POST", "/clients/update", SignedIn, clients::update},
        {"POST", "/clients/delete", SignedIn, clients::remove},

        {"GET", "/sellers", SignedIn, sellers::all},
        {"GET", "/sellers/search", SignedIn, sellers::search},
        {"POST", "/sellers/create", SignedIn, edit(sellers::editing, creating)},
        {"POST", "/sellers/update", SignedIn, edit(sellers::editing, updating)},
        {"POST", "/sellers/delete", SignedIn, edit(sellers::editing, removing)},

        {"GET", "/products", SignedIn, catalog::products},
        {"GET", "/families", SignedIn, catalog::families},
        {"GET", "/families/search", SignedIn, catalog::searchFamilies},
        {"GET", "/taxes", SignedIn, catalog::taxes},
        {"GET", "/taxes/search", SignedIn, catalog::searchTaxes},
        {"GET", "/warehouses", SignedIn, catalog::warehouses},
        {"GET", "/warehouses/search", SignedIn, catalog::searchWarehouses},
        {"POST", "/PricesRange/GetProducts", SignedIn, catalog::priceRanges},
        {"POST", "/PricesRange/DeleteProductPrice", SignedIn, catalog::deletePriceRanges},
        {"POST", "/families/create", SignedIn, edit(catalog::familiesEditing, creating)},
        {"POST", "/families/update", SignedIn, edit(catalog::familiesEditing, updating)},
        {"POST", "/families/delete", SignedIn, edit(catalog::familiesEditing, removing)},
        {"POST", "/families/updateProducts", SignedIn, catalog::familyTaxesToProducts},
        {"POST", "/taxes/create", SignedIn, edit(catalog::taxesEditing, creating)},
        {"POST", "/taxes/update", SignedIn, edit(catalog::taxesEditing, updating)},
        {"POST", "/taxes/delete", SignedIn, edit(catalog::taxesEditing, removing)},
        {"POST", "/warehouses/create", SignedIn, edit(catalog::warehousesEditing, creating)},
        {"POST", "/warehouses/update", SignedIn, edit(catalog::warehousesEditing, updating)},
        {"POST", "/warehouses/delete", SignedIn, edit(catalog::warehousesEditing, removing)},
        {"POST", "/parameters/create", SignedIn, edit(catalog::parametersEditing, creating)},
        {"POST", "/parameters/update", SignedIn, edit(catalog::parametersEditing, updating)},
        {"POST", "/parameters/delete", SignedIn, edit(catalog::parametersEditing, removing)},
        {"POST", "/products/create", SignedIn, edit(catalog::productsEditing, creating)},
        {"POST", "/products/update", SignedIn, edit(catalog::productsEditing, updating)},
        {"POST", "/products/delete", SignedIn, edit(catalog::productsEditing, removing)},

        {"GET", "/orders", SignedIn, orders::list},
        {"GET", "/orders/invoiceSearch", SignedIn, orders::invoiceSearch},
        {"GET", "/orders/order/{id}", SignedIn, orders::one},
        {"POST", "/orders/create", SignedIn, orders::create},
        {"POST", "/orders/update", SignedIn, orders::update},
        {"POST", "/orders/delete", SignedIn, orders::cancel},
        {"POST", "/orders/send/{id}", SignedIn, orders::send},
        {"POST", "/orders/sendAll", SignedIn, orders::sendAll},

        {"GET", "/invoices", SignedIn, invoices::list},
        {"GET", "/invoices/invoice/{id}", SignedIn, invoices::one},
        {"POST", "/invoices/cancel", SignedIn, invoices::cancel},
        {"POST", "/invoices/SendSRI/{id}", SignedIn, invoices::sendToSri},
        {"POST", "/invoices/SendAllFacturacionSRI", SignedIn, invoices::sendAllToSri},
        {"POST", "/invoices/send/{id}", SignedIn, invoices::send},
        {"GET", "/invoices/generateFromOrder/{id}", SignedIn, invoices::fromOrder},
        {"POST", "/invoices/generateFromOrders", SignedIn, invoices::fromOrders},
        {"POST", "/invoices/create", SignedIn, invoices::pay},

        {"GET", "/creditnotes", SignedIn, credit_notes::list},
        {"GET", "/creditnotes/creditnote/{id}", SignedIn, credit_notes::one},
        {"POST", "/creditnotes/cancel", SignedIn, credit_notes::cancel},
        {"POST", "/creditnotes/SendSRI/{id}", SignedIn, credit_notes::sendToSri},
        {"POST", "/creditnotes/send/{id}", SignedIn, credit_notes::send},
        {"POST", "/creditnotes/sendAll", SignedIn, credit_notes::sendAll},
        {"GET", "/invoices/completed", SignedIn, credit_notes::completedInvoices},
        {"GET", "/creditnotes/generateFromInvoice/{id}", SignedIn, credit_notes::fromInvoice},

        {"POST", "/creditnotes/create", SignedIn, payments::refund},
        {"GET", "/creditnotes/Payment/{id}", SignedIn, payments::refundState},
        {"GET", "/creditnotes/Payments", SignedIn, payments::lastRefunds},

        {"POST", "/Kitchen/fetchOrders", SignedIn, kitchen::board},
        {"POST", "/Kitchen/updateOrder", SignedIn, kitchen::serveUnit},

        {"POST", "/PrintTemplates/Template", SignedIn, templates::print},
        {"GET", "/PrintTemplates/Search", SignedIn, templates::search},
        {"POST", "/PrintTemplates/Create", SignedIn, templates::create},
        {"POST", "/PrintTemplates/Update", SignedIn, templates::update},
        {"POST", "/PrintTemplates/Delete", SignedIn, templates::remove},

        {"GET", "/pictures/{id}", Anonymous, catalog::productPicture},
        {"GET", "/pictures/vouchers/{id}", Anonymous, payments::voucherPicture},
        {"GET", "/pictures/refunds/{id}", Anonymous, payments::refundPicture},

        {"GET", "/invoices/Payment/{id}", SignedIn, payments::paymentState},
        {"GET", "/invoices/Payments", SignedIn, payments::lastPayments},

        {"POST", "/DrawerBalance/GetBalance", SignedIn, drawer::balance},
        {"POST", "/DrawerBalance/SaveBalance", SignedIn, drawer::saveBalance},
        {"POST", "/DrawerBalance/CloseCashBox", SignedIn, drawer::closeCashBox},
        {"POST", "/DrawerBalance/ReportPDF", SignedIn, drawer::reportPdf},
        {"POST", "/DrawerBalance/ReportEXCEL", SignedIn, drawer::reportSpreadsheet},

        {"GET", "/Roles/GetRolesRoutes", SignedIn, roles::rolesRoutes},
        {"POST", "/Roles/CreateRoleRoutes", SignedIn, roles::create},
        {"POST", "/Roles/UpdateRoleRoutes", SignedIn, roles::update},
        {"POST", "/Roles/DeleteRoleRoutes", SignedIn, roles::remove},
        {"GET", "/Roles/GetUsersRoles", SignedIn, roles::usersRoles},
        {"POST", "/Roles/AddUserToRole", SignedIn, roles::giveRole},

        {"GET", "/authentication/UsersActivation", SignedIn, users::activation},
        {"POST", "/authentication/AuthorizeUser", SignedIn, users::authorize},
        {"POST", "/authentication/UpdateUser", SignedIn, users::update},
        {"POST", "/authentication/UpdateUserPhoto", SignedIn, users::updatePhoto},
        {"GET", "/userpictures/{id}", Anonymous, users::picture},

        {"POST", "/Dashboard/GetStats", SignedIn, statistics::ownStats},
        {"POST", "/Dashboard/GetStatsAdmin", SignedIn, statistics::usersStats},

        {"POST", "/families/migrateFamilies", SignedIn, imports::families},
        {"POST", "/parameters/migrateParameters", SignedIn, imports::brands},
        {"POST", "/clients/migrateclients", SignedIn, imports::clients},
        {"POST", "/products/migrateproducts", SignedIn, imports::products},
        {"POST", "/products/MigratePrices", SignedIn, imports::prices},
    };
    return table;
}

void addAllRoutes(ApiServer &api, const Resources &resources) {
    for (const Route &route : routeTable())
        api.add(route.verb, route.path, route.access,
                [resources, handler = route.handler](const Call &call) {
                    return handler(resources, call);
                });
}
