/*
 * Builds the absolute URLs of the server's operations as plain strings. An operation's method
 * calls the method of its group, that one calls base(), and base() asks the request pipeline's
 * account for its address; the path then grows on the way back, one segment at a time. Nothing is
 * cached here, so two calls can give different servers if the address changed between them, and a
 * change to a group's segment moves each operation built on it. No identifier, query or closing
 * "/" is added.
 */
#include "server/network/endpoints.h"

#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"

// The pipeline must already hold its account when this runs, because the pointer is dereferenced
// directly. Every group method below goes through here, so the same condition holds for them all.
QString Endpoints::base() {
    // The version segment ends without a "/" because each group segment brings its own: base()
    // followed by "/clients" ends in "/api/v1/clients", with a single slash at the join.
    return RequestPipeline::account()->address() + QStringLiteral("/api/v1");
}

// Root "/authentication"
QString Endpoints::auth() {
    // The sign-in paths hang off this one segment; logout(), for example, ends in
    // "/api/v1/authentication/logout".
    return base() + QStringLiteral("/authentication");
}
QString Endpoints::logout() {
    return auth() + QStringLiteral("/logout");
}
// Letter case varies from path to path in this group ("/CurrentUser" beside "/refreshToken"). URL
// paths are case-sensitive by standard, so keep each spelling as it stands rather than making them
// uniform.
QString Endpoints::currentUser() {
    return auth() + QStringLiteral("/CurrentUser");
}
QString Endpoints::refreshToken() {
    return auth() + QStringLiteral("/refreshToken");
}
QString Endpoints::usersActivation() {
    return auth() + QStringLiteral("/UsersActivation");
}
QString Endpoints::updateUser() {
    return auth() + QStringLiteral("/UpdateUser");
}
QString Endpoints::authorizeUser() {
    return auth() + QStringLiteral("/AuthorizeUser");
}
QString Endpoints::updateUserPhoto() {
    return auth() + QStringLiteral("/UpdateUserPhoto");
}
QString Endpoints::resetPassword() {
    return auth() + QStringLiteral("/ResetPassword");
}
QString Endpoints::forgotPassword() {
    return auth() + QStringLiteral("/ForgotPassword");
}
QString Endpoints::login() {
    return auth() + QStringLiteral("/login");
}
QString Endpoints::confirmEmail() {
    return auth() + QStringLiteral("/ConfirmEmail");
}
// The trailing underscore is needed because "register" is a reserved word in C++; the path itself
// has none.
QString Endpoints::register_() {
    return auth() + QStringLiteral("/register");
}

// Root "/clients"
QString Endpoints::clients() {
    // Serves both as an address of its own and as the prefix of the client operations, so it must
    // stay free of a trailing "/".
    return base() + QStringLiteral("/clients");
}
QString Endpoints::createClient() {
    return clients() + QStringLiteral("/create");
}
// Written entirely in lower case, unlike "/migrateFamilies" and "/migrateParameters" in other
// groups.
QString Endpoints::migrateClients() {
    return clients() + QStringLiteral("/migrateclients");
}
// A separate path from migrateClients(), not a variant of it with a parameter: the choice between
// the two is made by which method is called.
QString Endpoints::migrateClientsFromKELOERP() {
    return clients() + QStringLiteral("/KELOClients");
}
QString Endpoints::deleteClient() {
    return clients() + QStringLiteral("/delete");
}
QString Endpoints::updateClient() {
    return clients() + QStringLiteral("/update");
}

// Root "/products"
QString Endpoints::products() {
    return base() + QStringLiteral("/products");
}
QString Endpoints::migratePrices() {
    return products() + QStringLiteral("/MigratePrices");
}
QString Endpoints::migrateProducts() {
    return products() + QStringLiteral("/migrateproducts");
}
// Follows the same pattern as the clients' pair: the source of the migration is chosen by the
// path.
QString Endpoints::migrateProductsFromKELOERP() {
    return products() + QStringLiteral("/KELOProducts");
}
QString Endpoints::deleteProduct() {
    return products() + QStringLiteral("/delete");
}
QString Endpoints::updateProduct() {
    return products() + QStringLiteral("/update");
}
QString Endpoints::createProduct() {
    return products() + QStringLiteral("/create");
}

// Root "/PrintTemplates"
QString Endpoints::templates() {
    // This group capitalises its root and its last segments ("/Create", "/Delete"), where clients
    // and products use "/create" and "/delete". A segment copied from another group would
    // therefore not match.
    return base() + QStringLiteral("/PrintTemplates");
}
QString Endpoints::generateTemplate() {
    return templates() + QStringLiteral("/Template");
}
QString Endpoints::updateTemplate() {
    return templates() + QStringLiteral("/Update");
}
QString Endpoints::deleteTemplate() {
    return templates() + QStringLiteral("/Delete");
}
QString Endpoints::createTemplate() {
    return templates() + QStringLiteral("/Create");
}
QString Endpoints::searchTemplate() {
    return templates() + QStringLiteral("/Search");
}

// Root "/orders"
QString Endpoints::orders() {
    return base() + QStringLiteral("/orders");
}
QString Endpoints::updateOrder() {
    return orders() + QStringLiteral("/update");
}
// The singular segment sits under the plural root, so the path ends in "/orders/order". It carries
// no identifier, which has to be added after it.
QString Endpoints::getOrder() {
    return orders() + QStringLiteral("/order");
}
QString Endpoints::invoiceSearch() {
    return orders() + QStringLiteral("/invoiceSearch");
}
QString Endpoints::createOrder() {
    return orders() + QStringLiteral("/create");
}
// Differs from sendToERP() only in the last segment, "/sendAll" against "/send", so swapping the
// two methods yields another valid-looking address.
QString Endpoints::sendAllToERP() {
    return orders() + QStringLiteral("/sendAll");
}
QString Endpoints::sendToERP() {
    return orders() + QStringLiteral("/send");
}
QString Endpoints::deleteOrder() {
    return orders() + QStringLiteral("/delete");
}

// Root "/invoices"
QString Endpoints::invoices() {
    return base() + QStringLiteral("/invoices");
}
QString Endpoints::getCompletedInvoices() {
    return invoices() + QStringLiteral("/completed");
}
QString Endpoints::createInvoice() {
    return invoices() + QStringLiteral("/create");
}
// One letter separates this path from that of generateFromOrder(); check the plural when changing
// either.
QString Endpoints::generateFromOrders() {
    return invoices() + QStringLiteral("/generateFromOrders");
}
QString Endpoints::generateFromOrder() {
    return invoices() + QStringLiteral("/generateFromOrder");
}
QString Endpoints::getInvoice() {
    return invoices() + QStringLiteral("/invoice");
}
// The singular "/Payment" and the plural "/Payments" of getPayments() are two different addresses.
QString Endpoints::checkPayment() {
    return invoices() + QStringLiteral("/Payment");
}
QString Endpoints::getPayments() {
    return invoices() + QStringLiteral("/Payments");
}
// The last segment does not mirror that of sendToSRIInvoice(), which is "/SendSRI", so neither can
// be derived from the other.
QString Endpoints::sendAllToSRIInvoice() {
    return invoices() + QStringLiteral("/SendAllFacturacionSRI");
}
QString Endpoints::sendToSRIInvoice() {
    return invoices() + QStringLiteral("/SendSRI");
}
// Same last segment as sendToERP() for orders; only the group prefix keeps the two apart.
QString Endpoints::sendToERPInvoice() {
    return invoices() + QStringLiteral("/send");
}
QString Endpoints::cancelInvoice() {
    return invoices() + QStringLiteral("/cancel");
}

// Root "/creditnotes"
QString Endpoints::creditNotes() {
    return base() + QStringLiteral("/creditnotes");
}
QString Endpoints::createCreditNote() {
    return creditNotes() + QStringLiteral("/create");
}
// The result belongs to the credit notes, so the path hangs off their root and not off
// "/invoices".
QString Endpoints::generateFromInvoice() {
    return creditNotes() + QStringLiteral("/generateFromInvoice");
}
QString Endpoints::getCreditNote() {
    return creditNotes() + QStringLiteral("/creditnote");
}
// Repeats the invoices' last segment under another root, which is why the method name carries the
// group.
QString Endpoints::creditNoteCheckPayment() {
    return creditNotes() + QStringLiteral("/Payment");
}
QString Endpoints::creditNoteGetPayments() {
    return creditNotes() + QStringLiteral("/Payments");
}
QString Endpoints::sendToSRIInCreditNote() {
    return creditNotes() + QStringLiteral("/SendSRI");
}
QString Endpoints::sendAllToERPCreditNote() {
    return creditNotes() + QStringLiteral("/sendAll");
}
QString Endpoints::sendToERPCreditNote() {
    return creditNotes() + QStringLiteral("/send");
}
QString Endpoints::cancelCreditNote() {
    return creditNotes() + QStringLiteral("/cancel");
}

// Root "/parameters"
QString Endpoints::parameters() {
    return base() + QStringLiteral("/parameters");
}
// Resolves under "/parameters", and is unrelated to the "/sellers" root used by sellers() further
// down.
QString Endpoints::checkSellers() {
    return parameters() + QStringLiteral("/Sellers");
}
QString Endpoints::checkOrderInvoiceNumber() {
    return parameters() + QStringLiteral("/CheckOrderInvoiceNumber");
}
QString Endpoints::creditCards() {
    return parameters() + QStringLiteral("/CreditCards");
}
QString Endpoints::migrateParameters() {
    return parameters() + QStringLiteral("/migrateParameters");
}
QString Endpoints::deleteParameter() {
    return parameters() + QStringLiteral("/delete");
}
QString Endpoints::updateParameter() {
    return parameters() + QStringLiteral("/update");
}
QString Endpoints::createParameter() {
    return parameters() + QStringLiteral("/create");
}
QString Endpoints::searchParameters() {
    return parameters() + QStringLiteral("/search");
}

// Root "/DrawerBalance"
QString Endpoints::drawerBalance() {
    return base() + QStringLiteral("/DrawerBalance");
}
QString Endpoints::getReportExcel() {
    return drawerBalance() + QStringLiteral("/ReportEXCEL");
}
QString Endpoints::getReportPdf() {
    return drawerBalance() + QStringLiteral("/ReportPDF");
}
// The last segment uses other words than the method, so search for "CloseCashBox" when matching
// this with a server path.
QString Endpoints::closeDrawerBalance() {
    return drawerBalance() + QStringLiteral("/CloseCashBox");
}
QString Endpoints::saveDrawerBalance() {
    return drawerBalance() + QStringLiteral("/SaveBalance");
}
QString Endpoints::getDrawerBalance() {
    return drawerBalance() + QStringLiteral("/GetBalance");
}

// Root "/PricesRange"
QString Endpoints::pricesRange() {
    return base() + QStringLiteral("/PricesRange");
}
// The segment speaks of a product price although the method speaks of a range; the address is
// fixed by the string, so renaming the method leaves it unchanged.
QString Endpoints::deletePricesRange() {
    return pricesRange() + QStringLiteral("/DeleteProductPrice");
}
QString Endpoints::searchPricesRange() {
    return pricesRange() + QStringLiteral("/GetProducts");
}

// Root "/Roles"
QString Endpoints::roles() {
    return base() + QStringLiteral("/Roles");
}
QString Endpoints::addUserToRole() {
    return roles() + QStringLiteral("/AddUserToRole");
}
QString Endpoints::getUsersRoles() {
    return roles() + QStringLiteral("/GetUsersRoles");
}
QString Endpoints::deleteRoleRoutes() {
    return roles() + QStringLiteral("/DeleteRoleRoutes");
}
QString Endpoints::updateRoleRoutes() {
    return roles() + QStringLiteral("/UpdateRoleRoutes");
}
QString Endpoints::createRoleRoutes() {
    return roles() + QStringLiteral("/CreateRoleRoutes");
}
QString Endpoints::getRolesRoutes() {
    return roles() + QStringLiteral("/GetRolesRoutes");
}

// Root "/Kitchen"
QString Endpoints::kitchen() {
    return base() + QStringLiteral("/Kitchen");
}
// Ends in "/Kitchen/updateOrder", distinct from updateOrder(), which ends in "/orders/update".
QString Endpoints::updateKitchenOrder() {
    return kitchen() + QStringLiteral("/updateOrder");
}
QString Endpoints::fetchKitchenOrders() {
    return kitchen() + QStringLiteral("/fetchOrders");
}

// Root "/Dashboard"
QString Endpoints::dashboard() {
    return base() + QStringLiteral("/Dashboard");
}
// The administrator's figures have a path of their own; getStats() gives the shorter "/GetStats".
QString Endpoints::getStatsAdmin() {
    return dashboard() + QStringLiteral("/GetStatsAdmin");
}
QString Endpoints::getStats() {
    return dashboard() + QStringLiteral("/GetStats");
}

// Root "/companies"
QString Endpoints::companies() {
    return base() + QStringLiteral("/companies");
}
// The path says "clearTransactions", narrower than the method's name suggests.
QString Endpoints::clearData() {
    return companies() + QStringLiteral("/clearTransactions");
}
QString Endpoints::uploadElectronicSignature() {
    return companies() + QStringLiteral("/uploadDigitalSignature");
}
QString Endpoints::getCompanyInfo() {
    return companies() + QStringLiteral("/get");
}
QString Endpoints::updateCompany() {
    return companies() + QStringLiteral("/update");
}

// Root "/warehouses"
QString Endpoints::warehouses() {
    return base() + QStringLiteral("/warehouses");
}
QString Endpoints::deleteWarehouse() {
    return warehouses() + QStringLiteral("/delete");
}
QString Endpoints::updateWarehouse() {
    return warehouses() + QStringLiteral("/update");
}
QString Endpoints::createWarehouse() {
    return warehouses() + QStringLiteral("/create");
}
QString Endpoints::searchWarehouse() {
    return warehouses() + QStringLiteral("/search");
}

// Root "/taxes"
QString Endpoints::taxes() {
    return base() + QStringLiteral("/taxes");
}
QString Endpoints::deleteTax() {
    return taxes() + QStringLiteral("/delete");
}
QString Endpoints::updateTax() {
    return taxes() + QStringLiteral("/update");
}
QString Endpoints::createTax() {
    return taxes() + QStringLiteral("/create");
}
QString Endpoints::searchTax() {
    return taxes() + QStringLiteral("/search");
}

// Root "/families"
QString Endpoints::families() {
    return base() + QStringLiteral("/families");
}
QString Endpoints::migrateFamilies() {
    return families() + QStringLiteral("/migrateFamilies");
}
// Ends in "/families/updateProducts", so it is addressed through the family group and not through
// products().
QString Endpoints::updateFamilyProductTaxes() {
    return families() + QStringLiteral("/updateProducts");
}
QString Endpoints::deleteFamily() {
    return families() + QStringLiteral("/delete");
}
QString Endpoints::updateFamily() {
    return families() + QStringLiteral("/update");
}
QString Endpoints::createFamily() {
    return families() + QStringLiteral("/create");
}
QString Endpoints::searchFamily() {
    return families() + QStringLiteral("/search");
}

// Root "/sellers"
QString Endpoints::sellers() {
    return base() + QStringLiteral("/sellers");
}
QString Endpoints::deleteSeller() {
    return sellers() + QStringLiteral("/delete");
}
QString Endpoints::updateSeller() {
    return sellers() + QStringLiteral("/update");
}
QString Endpoints::createSeller() {
    return sellers() + QStringLiteral("/create");
}
// Plural in the method but the same "/search" segment as the other groups.
QString Endpoints::searchSellers() {
    return sellers() + QStringLiteral("/search");
}
