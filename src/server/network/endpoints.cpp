/*
 * Composes the server's URLs in two levels below a common start: base() gives the address and
 * version prefix, a root method appends its resource segment, and an operation method appends its
 * own segment to its root. Apart from base(), each method keeps its string in a function-local
 * static, so the first call builds it and later calls return the same object. Reading an operation
 * first initialises its root on the way, so no set-up call and no particular order of reading is
 * needed. The pieces are joined by plain concatenation, which is why each segment starts with "/"
 * and none ends with one.
 */
#include "server/network/endpoints.h"

#include "server/network/server_settings.h"
#include "server/vault/database_service.h"

// Keeps nothing between calls: each call creates a DatabaseService and asks it again. The methods
// below limit that to one successful call per root, made while the root's static is being
// initialised.
QString Endpoints::base() {
    // Starts out empty, so when the lookup throws, value_or below has nothing to return but the
    // default.
    std::optional<QString> address;
    try {
        // Creating the service and querying it both happen inside the try, so a failure in either
        // leads to the default address and does not reach the caller.
        address = DatabaseService().getCustomApiUrl();
    } catch (...) {
        // A vault that cannot be read means the default address.
        address.reset();
    }
    // The argument of value_or is evaluated before the call, so ServerSettings is asked for its
    // default even when the vault supplied an address. This line is outside the try, so an
    // exception thrown here goes to the caller.
    return address.value_or(ServerSettings().defaultAddress()) + QStringLiteral("/api/v1");
}

// Root "/authentication"
const QString &Endpoints::auth() {
    // C++ initialises a local static once, even when several threads arrive together. If base()
    // throws, the static stays uninitialised and the next call tries again.
    static const QString value = base() + QStringLiteral("/authentication");
    // The reference points at an object that lives until the program ends, so callers may hold on
    // to it. It is const because a change would show up for every later caller.
    return value;
}
const QString &Endpoints::logout() {
    // Calling this before auth() is fine: the call on this line initialises the root first, and
    // the result ends in "/api/v1/authentication/logout".
    static const QString value = auth() + QStringLiteral("/logout");
    return value;
}
const QString &Endpoints::currentUser() {
    // Letter case varies from segment to segment, as here and in "/refreshToken" below. The
    // literals go into the URL exactly as written, so tidying the case changes the address
    // requested.
    static const QString value = auth() + QStringLiteral("/CurrentUser");
    return value;
}
const QString &Endpoints::refreshToken() {
    static const QString value = auth() + QStringLiteral("/refreshToken");
    return value;
}
const QString &Endpoints::usersActivation() {
    static const QString value = auth() + QStringLiteral("/UsersActivation");
    return value;
}
const QString &Endpoints::updateUser() {
    static const QString value = auth() + QStringLiteral("/UpdateUser");
    return value;
}
const QString &Endpoints::authorizeUser() {
    static const QString value = auth() + QStringLiteral("/AuthorizeUser");
    return value;
}
const QString &Endpoints::updateUserPhoto() {
    // "/UpdateUser" is a prefix of this segment, so code that tells the two operations apart by
    // URL has to compare the whole string.
    static const QString value = auth() + QStringLiteral("/UpdateUserPhoto");
    return value;
}
const QString &Endpoints::resetPassword() {
    static const QString value = auth() + QStringLiteral("/ResetPassword");
    return value;
}
const QString &Endpoints::forgotPassword() {
    static const QString value = auth() + QStringLiteral("/ForgotPassword");
    return value;
}
const QString &Endpoints::login() {
    static const QString value = auth() + QStringLiteral("/login");
    return value;
}
const QString &Endpoints::confirmEmail() {
    static const QString value = auth() + QStringLiteral("/ConfirmEmail");
    return value;
}
const QString &Endpoints::register_() {
    static const QString value = auth() + QStringLiteral("/register");
    return value;
}

// Root "/clients"
const QString &Endpoints::clients() {
    // Calls base() afresh and does not reuse what auth() stored, so the vault is asked once more
    // when this root is first read.
    static const QString value = base() + QStringLiteral("/clients");
    return value;
}
const QString &Endpoints::createClient() {
    static const QString value = clients() + QStringLiteral("/create");
    return value;
}
const QString &Endpoints::migrateClients() {
    // The path is all lower case, unlike the method name and unlike "/MigratePrices" under the
    // products root.
    static const QString value = clients() + QStringLiteral("/migrateclients");
    return value;
}
const QString &Endpoints::migrateClientsFromKELOERP() {
    // The path does not follow the method name here: a search for the URL's last part finds
    // "KELOClients", not "migrate".
    static const QString value = clients() + QStringLiteral("/KELOClients");
    return value;
}
const QString &Endpoints::deleteClient() {
    static const QString value = clients() + QStringLiteral("/delete");
    return value;
}
const QString &Endpoints::updateClient() {
    static const QString value = clients() + QStringLiteral("/update");
    return value;
}

// Root "/products"
const QString &Endpoints::products() {
    // Changing this one literal moves every product operation below, since each of them is built
    // from products().
    static const QString value = base() + QStringLiteral("/products");
    return value;
}
const QString &Endpoints::migratePrices() {
    static const QString value = products() + QStringLiteral("/MigratePrices");
    return value;
}
const QString &Endpoints::migrateProducts() {
    static const QString value = products() + QStringLiteral("/migrateproducts");
    return value;
}
const QString &Endpoints::migrateProductsFromKELOERP() {
    // Mirrors the clients root, where the matching method ends in "/KELOClients".
    static const QString value = products() + QStringLiteral("/KELOProducts");
    return value;
}
const QString &Endpoints::deleteProduct() {
    static const QString value = products() + QStringLiteral("/delete");
    return value;
}
const QString &Endpoints::updateProduct() {
    static const QString value = products() + QStringLiteral("/update");
    return value;
}
const QString &Endpoints::createProduct() {
    static const QString value = products() + QStringLiteral("/create");
    return value;
}

// Root "/PrintTemplates"
const QString &Endpoints::templates() {
    // The C++ name is shorter than the path: templates() stands for "/PrintTemplates".
    static const QString value = base() + QStringLiteral("/PrintTemplates");
    return value;
}
const QString &Endpoints::generateTemplate() {
    // The path names only the thing, "/Template", while the neighbouring operations name an
    // action.
    static const QString value = templates() + QStringLiteral("/Template");
    return value;
}
const QString &Endpoints::updateTemplate() {
    static const QString value = templates() + QStringLiteral("/Update");
    return value;
}
const QString &Endpoints::deleteTemplate() {
    static const QString value = templates() + QStringLiteral("/Delete");
    return value;
}
const QString &Endpoints::createTemplate() {
    static const QString value = templates() + QStringLiteral("/Create");
    return value;
}
const QString &Endpoints::searchTemplate() {
    static const QString value = templates() + QStringLiteral("/Search");
    return value;
}

// Root "/orders"
const QString &Endpoints::orders() {
    // Operations of other roots also end in "/create", "/update" or "/delete"; only the root
    // segment tells "/orders/create" from "/invoices/create".
    static const QString value = base() + QStringLiteral("/orders");
    return value;
}
const QString &Endpoints::updateOrder() {
    static const QString value = orders() + QStringLiteral("/update");
    return value;
}
const QString &Endpoints::getOrder() {
    // Singular segment under the plural root, giving "/orders/order". The root by itself is a
    // different address.
    static const QString value = orders() + QStringLiteral("/order");
    return value;
}
// Belongs to the orders root in spite of its name: the result ends in "/orders/invoiceSearch", and
// a change to invoices() does not affect it.
const QString &Endpoints::invoiceSearch() {
    static const QString value = orders() + QStringLiteral("/invoiceSearch");
    return value;
}
const QString &Endpoints::createOrder() {
    static const QString value = orders() + QStringLiteral("/create");
    return value;
}
const QString &Endpoints::sendAllToERP() {
    static const QString value = orders() + QStringLiteral("/sendAll");
    return value;
}
// The name without a suffix is the one for orders. sendToERPInvoice() and sendToERPCreditNote()
// end in the same "/send" but under their own roots, so picking the wrong one still compiles and
// addresses another resource.
const QString &Endpoints::sendToERP() {
    static const QString value = orders() + QStringLiteral("/send");
    return value;
}
const QString &Endpoints::deleteOrder() {
    static const QString value = orders() + QStringLiteral("/delete");
    return value;
}

// Root "/invoices"
const QString &Endpoints::invoices() {
    // This root is also an address in its own right: InvoicesRepository::invoices() requests it
    // with the paging query added.
    static const QString value = base() + QStringLiteral("/invoices");
    return value;
}
const QString &Endpoints::getCompletedInvoices() {
    // With the pieces put together this ends in "/api/v1/invoices/completed". InvoicesRepository
    // adds the paging query to it at each call, leaving the stored string as it is.
    static const QString value = invoices() + QStringLiteral("/completed");
    return value;
}
const QString &Endpoints::createInvoice() {
    static const QString value = invoices() + QStringLiteral("/create");
    return value;
}
const QString &Endpoints::generateFromOrders() {
    static const QString value = invoices() + QStringLiteral("/generateFromOrders");
    return value;
}
// One letter apart from generateFromOrders() in both name and path, yet used differently:
// InvoicesRepository adds an id to this address, whereas it posts a body to the plural one.
const QString &Endpoints::generateFromOrder() {
    static const QString value = invoices() + QStringLiteral("/generateFromOrder");
    return value;
}
const QString &Endpoints::getInvoice() {
    // InvoicesRepository passes this string to withId together with the invoice's id, so the
    // segment has to stay free of any id or query.
    static const QString value = invoices() + QStringLiteral("/invoice");
    return value;
}
const QString &Endpoints::checkPayment() {
    static const QString value = invoices() + QStringLiteral("/Payment");
    return value;
}
// Differs from checkPayment() by the final "s" alone. InvoicesRepository adds an invoice id to
// "/Payment" and uses "/Payments" unchanged.
const QString &Endpoints::getPayments() {
    static const QString value = invoices() + QStringLiteral("/Payments");
    return value;
}
const QString &Endpoints::sendAllToSRIInvoice() {
    // Does not follow the pattern of the ERP paths, where the bulk form is "/sendAll" beside
    // "/send"; here the single form is "/SendSRI".
    static const QString value = invoices() + QStringLiteral("/SendAllFacturacionSRI");
    return value;
}
const QString &Endpoints::sendToSRIInvoice() {
    static const QString value = invoices() + QStringLiteral("/SendSRI");
    return value;
}
const QString &Endpoints::sendToERPInvoice() {
    static const QString value = invoices() + QStringLiteral("/send");
    return value;
}
const QString &Endpoints::cancelInvoice() {
    static const QString value = invoices() + QStringLiteral("/cancel");
    return value;
}

// Root "/creditnotes"
const QString &Endpoints::creditNotes() {
    // Written as one lower-case word, although the method name has a capital in the middle.
    static const QString value = base() + QStringLiteral("/creditnotes");
    return value;
}
const QString &Endpoints::createCreditNote() {
    static const QString value = creditNotes() + QStringLiteral("/create");
    return value;
}
// Named after the source, but placed under the result: the address ends in
// "/creditnotes/generateFromInvoice", not under "/invoices".
const QString &Endpoints::generateFromInvoice() {
    static const QString value = creditNotes() + QStringLiteral("/generateFromInvoice");
    return value;
}
const QString &Endpoints::getCreditNote() {
    // Gives "/creditnotes/creditnote", the same plural and singular pairing as "/invoices/invoice"
    // and "/orders/order".
    static const QString value = creditNotes() + QStringLiteral("/creditnote");
    return value;
}
// Carries the creditNote prefix because checkPayment() is already taken by invoices, and one class
// cannot declare two static methods with the same name and parameters.
const QString &Endpoints::creditNoteCheckPayment() {
    static const QString value = creditNotes() + QStringLiteral("/Payment");
    return value;
}
const QString &Endpoints::creditNoteGetPayments() {
    static const QString value = creditNotes() + QStringLiteral("/Payments");
    return value;
}
const QString &Endpoints::sendToSRIInCreditNote() {
    // Same last segment as sendToSRIInvoice(); the root makes the difference.
    static const QString value = creditNotes() + QStringLiteral("/SendSRI");
    return value;
}
const QString &Endpoints::sendAllToERPCreditNote() {
    static const QString value = creditNotes() + QStringLiteral("/sendAll");
    return value;
}
const QString &Endpoints::sendToERPCreditNote() {
    static const QString value = creditNotes() + QStringLiteral("/send");
    return value;
}
const QString &Endpoints::cancelCreditNote() {
    static const QString value = creditNotes() + QStringLiteral("/cancel");
    return value;
}

// Root "/parameters"
const QString &Endpoints::parameters() {
    static const QString value = base() + QStringLiteral("/parameters");
    return value;
}
// Lives under "/parameters" and is unrelated to the sellers() root further down: one ends in
// "/parameters/Sellers", the other in "/sellers".
const QString &Endpoints::checkSellers() {
    static const QString value = parameters() + QStringLiteral("/Sellers");
    return value;
}
const QString &Endpoints::checkOrderInvoiceNumber() {
    static const QString value = parameters() + QStringLiteral("/CheckOrderInvoiceNumber");
    return value;
}
const QString &Endpoints::creditCards() {
    static const QString value = parameters() + QStringLiteral("/CreditCards");
    return value;
}
const QString &Endpoints::migrateParameters() {
    // Follows the method name letter for letter, while the clients and products versions are all
    // lower case.
    static const QString value = parameters() + QStringLiteral("/migrateParameters");
    return value;
}
const QString &Endpoints::deleteParameter() {
    static const QString value = parameters() + QStringLiteral("/delete");
    return value;
}
const QString &Endpoints::updateParameter() {
    static const QString value = parameters() + QStringLiteral("/update");
    return value;
}
const QString &Endpoints::createParameter() {
    static const QString value = parameters() + QStringLiteral("/create");
    return value;
}
const QString &Endpoints::searchParameters() {
    static const QString value = parameters() + QStringLiteral("/search");
    return value;
}

// Root "/DrawerBalance"
const QString &Endpoints::drawerBalance() {
    static const QString value = base() + QStringLiteral("/DrawerBalance");
    return value;
}
const QString &Endpoints::getReportExcel() {
    // The format is written in capitals in the path, here and in "/ReportPDF", but not in the
    // method names.
    static const QString value = drawerBalance() + QStringLiteral("/ReportEXCEL");
    return value;
}
const QString &Endpoints::getReportPdf() {
    static const QString value = drawerBalance() + QStringLiteral("/ReportPDF");
    return value;
}
const QString &Endpoints::closeDrawerBalance() {
    // The path says "CloseCashBox" where the method says drawer balance, so look for both terms
    // when tracing this request.
    static const QString value = drawerBalance() + QStringLiteral("/CloseCashBox");
    return value;
}
const QString &Endpoints::saveDrawerBalance() {
    static const QString value = drawerBalance() + QStringLiteral("/SaveBalance");
    return value;
}
const QString &Endpoints::getDrawerBalance() {
    static const QString value = drawerBalance() + QStringLiteral("/GetBalance");
    return value;
}

// Root "/PricesRange"
const QString &Endpoints::pricesRange() {
    static const QString value = base() + QStringLiteral("/PricesRange");
    return value;
}
// Method and path use different words: the result ends in "/PricesRange/DeleteProductPrice".
const QString &Endpoints::deletePricesRange() {
    static const QString value = pricesRange() + QStringLiteral("/DeleteProductPrice");
    return value;
}
const QString &Endpoints::searchPricesRange() {
    // The path ends in "/GetProducts" but sits under "/PricesRange", so it is separate from the
    // products() root.
    static const QString value = pricesRange() + QStringLiteral("/GetProducts");
    return value;
}

// Root "/Roles"
const QString &Endpoints::roles() {
    static const QString value = base() + QStringLiteral("/Roles");
    return value;
}
const QString &Endpoints::addUserToRole() {
    static const QString value = roles() + QStringLiteral("/AddUserToRole");
    return value;
}
// Easily mixed up with getRolesRoutes() below: this one ends in "/GetUsersRoles", that one in
// "/GetRolesRoutes".
const QString &Endpoints::getUsersRoles() {
    static const QString value = roles() + QStringLiteral("/GetUsersRoles");
    return value;
}
const QString &Endpoints::deleteRoleRoutes() {
    static const QString value = roles() + QStringLiteral("/DeleteRoleRoutes");
    return value;
}
const QString &Endpoints::updateRoleRoutes() {
    static const QString value = roles() + QStringLiteral("/UpdateRoleRoutes");
    return value;
}
const QString &Endpoints::createRoleRoutes() {
    static const QString value = roles() + QStringLiteral("/CreateRoleRoutes");
    return value;
}
const QString &Endpoints::getRolesRoutes() {
    static const QString value = roles() + QStringLiteral("/GetRolesRoutes");
    return value;
}

// Root "/Kitchen"
const QString &Endpoints::kitchen() {
    static const QString value = base() + QStringLiteral("/Kitchen");
    return value;
}
const QString &Endpoints::updateKitchenOrder() {
    // The segment leaves out the word kitchen, because the root already supplies it:
    // "/Kitchen/updateOrder". The order update under "/orders" is another address.
    static const QString value = kitchen() + QStringLiteral("/updateOrder");
    return value;
}
const QString &Endpoints::fetchKitchenOrders() {
    static const QString value = kitchen() + QStringLiteral("/fetchOrders");
    return value;
}

// Root "/Dashboard"
const QString &Endpoints::dashboard() {
    static const QString value = base() + QStringLiteral("/Dashboard");
    return value;
}
// Has an address of its own and is not getStats() with a parameter, so the caller chooses between
// the two.
const QString &Endpoints::getStatsAdmin() {
    static const QString value = dashboard() + QStringLiteral("/GetStatsAdmin");
    return value;
}
const QString &Endpoints::getStats() {
    static const QString value = dashboard() + QStringLiteral("/GetStats");
    return value;
}

// Root "/companies"
const QString &Endpoints::companies() {
    static const QString value = base() + QStringLiteral("/companies");
    return value;
}
// The name is broader than the path, which ends in "/companies/clearTransactions".
const QString &Endpoints::clearData() {
    static const QString value = companies() + QStringLiteral("/clearTransactions");
    return value;
}
const QString &Endpoints::uploadElectronicSignature() {
    // The method says electronic and the path says digital; only the path goes out in the request.
    static const QString value = companies() + QStringLiteral("/uploadDigitalSignature");
    return value;
}
const QString &Endpoints::getCompanyInfo() {
    // The segment is a bare "/get", so the address makes sense only together with its root,
    // "/companies/get".
    static const QString value = companies() + QStringLiteral("/get");
    return value;
}
const QString &Endpoints::updateCompany() {
    static const QString value = companies() + QStringLiteral("/update");
    return value;
}

// Root "/warehouses"
const QString &Endpoints::warehouses() {
    // From here to the end the roots are lower case and repeat the delete, update, create and
    // search segments. A new resource of this kind needs its own root plus those four methods.
    static const QString value = base() + QStringLiteral("/warehouses");
    return value;
}
const QString &Endpoints::deleteWarehouse() {
    static const QString value = warehouses() + QStringLiteral("/delete");
    return value;
}
const QString &Endpoints::updateWarehouse() {
    static const QString value = warehouses() + QStringLiteral("/update");
    return value;
}
const QString &Endpoints::createWarehouse() {
    static const QString value = warehouses() + QStringLiteral("/create");
    return value;
}
const QString &Endpoints::searchWarehouse() {
    static const QString value = warehouses() + QStringLiteral("/search");
    return value;
}

// Root "/taxes"
const QString &Endpoints::taxes() {
    // Shares nothing with the other roots but base(), so renaming this segment affects only the
    // tax operations.
    static const QString value = base() + QStringLiteral("/taxes");
    return value;
}
const QString &Endpoints::deleteTax() {
    static const QString value = taxes() + QStringLiteral("/delete");
    return value;
}
const QString &Endpoints::updateTax() {
    static const QString value = taxes() + QStringLiteral("/update");
    return value;
}
const QString &Endpoints::createTax() {
    static const QString value = taxes() + QStringLiteral("/create");
    return value;
}
const QString &Endpoints::searchTax() {
    static const QString value = taxes() + QStringLiteral("/search");
    return value;
}

// Root "/families"
const QString &Endpoints::families() {
    static const QString value = base() + QStringLiteral("/families");
    return value;
}
const QString &Endpoints::migrateFamilies() {
    static const QString value = families() + QStringLiteral("/migrateFamilies");
    return value;
}
// The method name mentions taxes but the path does not: it ends in "/families/updateProducts",
// which is easy to mistake for the product update under "/products".
const QString &Endpoints::updateFamilyProductTaxes() {
    static const QString value = families() + QStringLiteral("/updateProducts");
    return value;
}
const QString &Endpoints::deleteFamily() {
    static const QString value = families() + QStringLiteral("/delete");
    return value;
}
const QString &Endpoints::updateFamily() {
    static const QString value = families() + QStringLiteral("/update");
    return value;
}
const QString &Endpoints::createFamily() {
    static const QString value = families() + QStringLiteral("/create");
    return value;
}
const QString &Endpoints::searchFamily() {
    static const QString value = families() + QStringLiteral("/search");
    return value;
}

// Root "/sellers"
const QString &Endpoints::sellers() {
    static const QString value = base() + QStringLiteral("/sellers");
    return value;
}
const QString &Endpoints::deleteSeller() {
    static const QString value = sellers() + QStringLiteral("/delete");
    return value;
}
const QString &Endpoints::updateSeller() {
    static const QString value = sellers() + QStringLiteral("/update");
    return value;
}
const QString &Endpoints::createSeller() {
    static const QString value = sellers() + QStringLiteral("/create");
    return value;
}
// Plural, unlike searchWarehouse(), searchTax() and searchFamily(), though the segment is the same
// "/search".
const QString &Endpoints::searchSellers() {
    static const QString value = sellers() + QStringLiteral("/search");
    return value;
}
