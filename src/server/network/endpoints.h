#pragma once

#include <QString>

// The absolute URL of every server operation. All of them hang off one base
// address: the vault's "customApiUrl" when one is stored, else the built-in
// default (ServerSettings), followed by "/api/v1". The base is worked out at each
// reading; each resource root and each operation path is fixed at its first
// reading for the rest of the run, so a new server address takes effect at the
// next start. A stored address is used as typed (a trailing "/" stays).
// Identifiers and list queries are appended by the operations, never here.
// (`register_` carries an underscore because its name is a C++ keyword.)
class Endpoints {
public:
    static QString base();

    // "/authentication"
    static const QString &auth();
    static const QString &logout();          // "/logout"
    static const QString &currentUser();     // "/CurrentUser"
    static const QString &refreshToken();    // "/refreshToken"
    static const QString &usersActivation(); // "/UsersActivation"
    static const QString &updateUser();      // "/UpdateUser"
    static const QString &authorizeUser();   // "/AuthorizeUser"
    static const QString &updateUserPhoto(); // "/UpdateUserPhoto"
    static const QString &resetPassword();   // "/ResetPassword"
    static const QString &forgotPassword();  // "/ForgotPassword"
    static const QString &login();           // "/login"
    static const QString &confirmEmail();    // "/ConfirmEmail"
    static const QString &register_();       // "/register"

    // "/clients"
    static const QString &clients();
    static const QString &createClient();              // "/create"
    static const QString &migrateClients();            // "/migrateclients"
    static const QString &migrateClientsFromKELOERP(); // "/KELOClients"
    static const QString &deleteClient();              // "/delete"
    static const QString &updateClient();              // "/update"

    // "/products"
    static const QString &products();
    static const QString &migratePrices();              // "/MigratePrices"
    static const QString &migrateProducts();            // "/migrateproducts"
    static const QString &migrateProductsFromKELOERP(); // "/KELOProducts"
    static const QString &deleteProduct();              // "/delete"
    static const QString &updateProduct();              // "/update"
    static const QString &createProduct();              // "/create"

    // "/PrintTemplates"
    static const QString &templates();
    static const QString &generateTemplate(); // "/Template"
    static const QString &updateTemplate();   // "/Update"
    static const QString &deleteTemplate();   // "/Delete"
    static const QString &createTemplate();   // "/Create"
    static const QString &searchTemplate();   // "/Search"

    // "/orders"
    static const QString &orders();
    static const QString &updateOrder();   // "/update"
    static const QString &getOrder();      // "/order"
    static const QString &invoiceSearch(); // "/invoiceSearch"
    static const QString &createOrder();   // "/create"
    static const QString &sendAllToERP();  // "/sendAll"
    static const QString &sendToERP();     // "/send"
    static const QString &deleteOrder();   // "/delete"

    // "/invoices"
    static const QString &invoices();
    static const QString &getCompletedInvoices(); // "/completed"
    static const QString &createInvoice();        // "/create"
    static const QString &generateFromOrders();   // "/generateFromOrders"
    static const QString &generateFromOrder();    // "/generateFromOrder"
    static const QString &getInvoice();           // "/invoice"
    static const QString &checkPayment();         // "/Payment"
    static const QString &getPayments();          // "/Payments"
    static const QString &sendAllToSRIInvoice();  // "/SendAllFacturacionSRI"
    static const QString &sendToSRIInvoice();     // "/SendSRI"
    static const QString &sendToERPInvoice();     // "/send"
    static const QString &cancelInvoice();        // "/cancel"

    // "/creditnotes"
    static const QString &creditNotes();
    static const QString &createCreditNote();       // "/create"
    static const QString &generateFromInvoice();    // "/generateFromInvoice"
    static const QString &getCreditNote();          // "/creditnote"
    static const QString &creditNoteCheckPayment(); // "/Payment"
    static const QString &creditNoteGetPayments();  // "/Payments"
    static const QString &sendToSRIInCreditNote();  // "/SendSRI"
    static const QString &sendAllToERPCreditNote(); // "/sendAll"
    static const QString &sendToERPCreditNote();    // "/send"
    static const QString &cancelCreditNote();       // "/cancel"

    // "/parameters"
    static const QString &parameters();
    static const QString &checkSellers();            // "/Sellers"
    static const QString &checkOrderInvoiceNumber(); // "/CheckOrderInvoiceNumber"
    static const QString &creditCards();             // "/CreditCards"
    static const QString &migrateParameters();       // "/migrateParameters"
    static const QString &deleteParameter();         // "/delete"
    static const QString &updateParameter();         // "/update"
    static const QString &createParameter();         // "/create"
    static const QString &searchParameters();        // "/search"

    // "/DrawerBalance"
    static const QString &drawerBalance();
    static const QString &getReportExcel();     // "/ReportEXCEL"
    static const QString &getReportPdf();       // "/ReportPDF"
    static const QString &closeDrawerBalance(); // "/CloseCashBox"
    static const QString &saveDrawerBalance();  // "/SaveBalance"
    static const QString &getDrawerBalance();   // "/GetBalance"

    // "/PricesRange"
    static const QString &pricesRange();
    static const QString &deletePricesRange(); // "/DeleteProductPrice"
    static const QString &searchPricesRange(); // "/GetProducts"

    // "/Roles"
    static const QString &roles();
    static const QString &addUserToRole();    // "/AddUserToRole"
    static const QString &getUsersRoles();    // "/GetUsersRoles"
    static const QString &deleteRoleRoutes(); // "/DeleteRoleRoutes"
    static const QString &updateRoleRoutes(); // "/UpdateRoleRoutes"
    static const QString &createRoleRoutes(); // "/CreateRoleRoutes"
    static const QString &getRolesRoutes();   // "/GetRolesRoutes"

    // "/Kitchen"
    static const QString &kitchen();
    static const QString &updateKitchenOrder(); // "/updateOrder"
    static const QString &fetchKitchenOrders(); // "/fetchOrders"

    // "/Dashboard"
    static const QString &dashboard();
    static const QString &getStatsAdmin(); // "/GetStatsAdmin"
    static const QString &getStats();      // "/GetStats"

    // "/companies"
    static const QString &companies();
    static const QString &clearData();                 // "/clearTransactions"
    static const QString &uploadElectronicSignature(); // "/uploadDigitalSignature"
    static const QString &getCompanyInfo();            // "/get"
    static const QString &updateCompany();             // "/update"

    // "/warehouses"
    static const QString &warehouses();
    static const QString &deleteWarehouse(); // "/delete"
    static const QString &updateWarehouse(); // "/update"
    static const QString &createWarehouse(); // "/create"
    static const QString &searchWarehouse(); // "/search"

    // "/taxes"
    static const QString &taxes();
    static const QString &deleteTax(); // "/delete"
    static const QString &updateTax(); // "/update"
    static const QString &createTax(); // "/create"
    static const QString &searchTax(); // "/search"

    // "/families"
    static const QString &families();
    static const QString &migrateFamilies();          // "/migrateFamilies"
    static const QString &updateFamilyProductTaxes(); // "/updateProducts"
    static const QString &deleteFamily();             // "/delete"
    static const QString &updateFamily();             // "/update"
    static const QString &createFamily();             // "/create"
    static const QString &searchFamily();             // "/search"

    // "/sellers"
    static const QString &sellers();
    static const QString &deleteSeller();  // "/delete"
    static const QString &updateSeller();  // "/update"
    static const QString &createSeller();  // "/create"
    static const QString &searchSellers(); // "/search"
};
