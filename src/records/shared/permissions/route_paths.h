#pragma once

#include <QString>

// Every location the program navigates to, by name, so a typo cannot silently
// lead to the error page. The paths of the home, document and settings pages are
// also the permissions that grant them: RoutePermission lists them in its fixed
// order, and a test checks that each name below it is in that list.
//
// (Plain inline constants: read them at run time, not from another static's
// initializer in a file that does not include this header.)
namespace RoutePaths {
// Open only while nobody is signed in.
inline const QString login = QStringLiteral("/login");
inline const QString register_ = QStringLiteral("/register");
inline const QString forgotPassword = QStringLiteral("/forgotPassword");
inline const QString resetPassword = QStringLiteral("/resetPassword");
inline const QString confirmEmail = QStringLiteral("/confirmEmail");
inline const QString mobilePlatformDownload = QStringLiteral("/mobilePlatformDownload");

// The start page and the frames, which need a sign-in but no grant.
inline const QString root = QStringLiteral("/");
inline const QString home = QStringLiteral("/home");
inline const QString error = QStringLiteral("/error");

// The home pages, in the order of the permission list.
inline const QString dashboard = QStringLiteral("/home/dashboard");
inline const QString clients = QStringLiteral("/home/clients");
inline const QString products = QStringLiteral("/home/products");
inline const QString pricesRange = QStringLiteral("/home/pricesrange");
inline const QString orders = QStringLiteral("/home/orders");
inline const QString invoices = QStringLiteral("/home/invoices");
inline const QString creditNotes = QStringLiteral("/home/creditnotes");
inline const QString drawerBalance = QStringLiteral("/home/drawerbalance");
inline const QString chefView = QStringLiteral("/home/chefview");

// The document editors and viewers.
inline const QString createOrder = QStringLiteral("/home/orders/create");
inline const QString editOrder = QStringLiteral("/home/orders/edit");
inline const QString viewOrder = QStringLiteral("/home/orders/view");
inline const QString createInvoice = QStringLiteral("/home/invoices/create");
inline const QString viewInvoice = QStringLiteral("/home/invoices/view");
inline const QString createCreditNote = QStringLiteral("/home/creditnotes/create");
inline const QString viewCreditNote = QStringLiteral("/home/creditnotes/view");

// The settings pages.
inline const QString settings = QStringLiteral("/settings");
inline const QString families = QStringLiteral("/settings/families");
inline const QString taxes = QStringLiteral("/settings/taxes");
inline const QString sellers = QStringLiteral("/settings/sellers");
inline const QString parameters = QStringLiteral("/settings/parameters");
inline const QString warehouses = QStringLiteral("/settings/warehouses");
inline const QString user = QStringLiteral("/settings/user");
inline const QString company = QStringLiteral("/settings/company");
inline const QString templates = QStringLiteral("/settings/templates");
inline const QString rolesPermissions = QStringLiteral("/settings/rolespermissions");
inline const QString usersRoles = QStringLiteral("/settings/usersroles");
inline const QString usersActivation = QStringLiteral("/settings/usersactivation");
inline const QString usersUpdate = QStringLiteral("/settings/usersupdate");
} // namespace RoutePaths
