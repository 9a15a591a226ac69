#pragma once

#include <QString>

// The absolute URL of every server operation. All of them hang off one base
// address, that of the account handed to the request pipeline (its vault's
// "customApiUrl" when one is stored, else the built-in default of
// ServerSettings), followed by "/api/v1". Every reading joins the address
// stored at that moment, so each request goes to the server the vault names now. A stored address
// is used as typed (a trailing "/" stays). Identifiers and list queries are appended by the
// operations, never here.
// (`register_` carries an underscore because its name is a C++ keyword.)
class Endpoints {
public:
    static QString base();

    // "/authentication"
    static QString auth();
    static QString logout();          // "/logout"
    static QString currentUser();     // "/CurrentUser"
    static QString refreshToken();    // "/refreshToken"
    static QString usersActivation(); // "/UsersActivation"
    static QString updateUser();      // "/UpdateUser"
    static QString authorizeUser();   // "/AuthorizeUser"
    static QString updateUserPhoto(); // "/UpdateUserPhoto"
    static QString resetPassword();   // "/ResetPassword"
    static QString forgotPassword();  // "/ForgotPassword"
    static QString login();           // "/login"
    static QString confirmEmail();    // "/ConfirmEmail"
    static QString register_();       // "/register"

    // "/clients"
    static QString clients();
    static QString createClient();              // "/create"
    static QString migrateClients();            // "/migrateclients"
    static QString migrateClientsFromKELOERP(); // "/KELOClients"
    static QString deleteClient();              // "/delete"
    static QString updateClient();              // "/update"

    // "/products"
    static QString products();
    static QString migratePrices();              // "/MigratePrices"
    static QString migrateProducts();            // "/migrateproducts"
    static QString migrateProductsFromKELOERP(); // "/KELOProducts"
    static QString deleteProduct();              // "/delete"
    static QString updateProduct();              // "/update"
    static QString createProduct();              // "/create"

    // "/PrintTemplates"
    static QString templates();
    static QString generateTemplate(); // "/Template"
    static QString updateTemplate();   // "/Update"
    static QString deleteTemplate();   // "/Delete"
    static QString createTemplate();   // "/Create"
    static QString searchTemplate();   // "/Search"

    // "/orders"
    static QString orders();
    static QString updateOrder();   // "/update"
    static QString getOrder();      // "/order"
    static QString invoiceSearch(); // "/invoiceSearch"
    static QString createOrder();   // "/create"
    static QString sendAllToERP();  // "/sendAll"
    static QString sendToERP();     // "/send"
    static QString deleteOrder();   // "/delete"

    // "/invoices"
    static QString invoices();
    static QString getCompletedInvoices(); // "/completed"
    static QString createInvoice();        // "/create"
    static QString generateFromOrders();   // "/generateFromOrders"
    static QString generateFromOrder();    // "/generateFromOrder"
    static QString getInvoice();           // "/invoice"
    static QString checkPayment();         // "/Payment"
    static QString getPayments();          // "/Payments"
    static QString sendAllToSRIInvoice();  // "/SendAllFacturacionSRI"
    static QString sendToSRIInvoice();     // "/SendSRI"
    static QString sendToERPInvoice();     // "/send"
    static QString cancelInvoice();        // "/cancel"

    // "/creditnotes"
    static QString creditNotes();
    static QString createCreditNote();       // "/create"
    static QString generateFromInvoice();    // "/generateFromInvoice"
    static QString getCreditNote();          // "/creditnote"
    static QString creditNoteCheckPayment(); // "/Payment"
    static QString creditNoteGetPayments();  // "/Payments"
    static QString sendToSRIInCreditNote();  // "/SendSRI"
    static QString sendAllToERPCreditNote(); // "/sendAll"
    static QString sendToERPCreditNote();    // "/send"
    static QString cancelCreditNote();       // "/cancel"

    // "/parameters"
    static QString parameters();
    static QString checkSellers();            // "/Sellers"
    static QString checkOrderInvoiceNumber(); // "/CheckOrderInvoiceNumber"
    static QString creditCards();             // "/CreditCards"
    static QString migrateParameters();       // "/migrateParameters"
    static QString deleteParameter();         // "/delete"
    static QString updateParameter();         // "/update"
    static QString createParameter();         // "/create"
    static QString searchParameters();        // "/search"

    // "/DrawerBalance"
    static QString drawerBalance();
    static QString getReportExcel();     // "/ReportEXCEL"
    static QString getReportPdf();       // "/ReportPDF"
    static QString closeDrawerBalance(); // "/CloseCashBox"
    static QString saveDrawerBalance();  // "/SaveBalance"
    static QString getDrawerBalance();   // "/GetBalance"

    // "/PricesRange"
    static QString pricesRange();
    static QString deletePricesRange(); // "/DeleteProductPrice"
    static QString searchPricesRange(); // "/GetProducts"

    // "/Roles"
    static QString roles();
    static QString addUserToRole();    // "/AddUserToRole"
    static QString getUsersRoles();    // "/GetUsersRoles"
    static QString deleteRoleRoutes(); // "/DeleteRoleRoutes"
    static QString updateRoleRoutes(); // "/UpdateRoleRoutes"
    static QString createRoleRoutes(); // "/CreateRoleRoutes"
    static QString getRolesRoutes();   // "/GetRolesRoutes"

    // "/Kitchen"
    static QString kitchen();
    static QString updateKitchenOrder(); // "/updateOrder"
    static QString fetchKitchenOrders(); // "/fetchOrders"

    // "/Dashboard"
    static QString dashboard();
    static QString getStatsAdmin(); // "/GetStatsAdmin"
    static QString getStats();      // "/GetStats"

    // "/companies"
    static QString companies();
    static QString clearData();                 // "/clearTransactions"
    static QString uploadElectronicSignature(); // "/uploadDigitalSignature"
    static QString getCompanyInfo();            // "/get"
    static QString updateCompany();             // "/update"

    // "/warehouses"
    static QString warehouses();
    static QString deleteWarehouse(); // "/delete"
    static QString updateWarehouse(); // "/update"
    static QString createWarehouse(); // "/create"
    static QString searchWarehouse(); // "/search"

    // "/taxes"
    static QString taxes();
    static QString deleteTax(); // "/delete"
    static QString updateTax(); // "/update"
    static QString createTax(); // "/create"
    static QString searchTax(); // "/search"

    // "/families"
    static QString families();
    static QString migrateFamilies();          // "/migrateFamilies"
    static QString updateFamilyProductTaxes(); // "/updateProducts"
    static QString deleteFamily();             // "/delete"
    static QString updateFamily();             // "/update"
    static QString createFamily();             // "/create"
    static QString searchFamily();             // "/search"

    // "/sellers"
    static QString sellers();
    static QString deleteSeller();  // "/delete"
    static QString updateSeller();  // "/update"
    static QString createSeller();  // "/create"
    static QString searchSellers(); // "/search"
};
