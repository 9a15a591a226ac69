#pragma once

#include <QString>

// Every action key the program tests ("Action/<module>/<action>"), by name, so a
// typo cannot silently hide a button. RoutePermission lists them in its fixed
// order, and a test checks that each name below is in that list.
//
// (Plain inline constants: read them at run time, not from another static's
// initializer in a file that does not include this header.)
namespace ActionKeys {
namespace Dashboard {
inline const QString userFilter = QStringLiteral("Action/dashboard/userFilter");
} // namespace Dashboard

namespace Clients {
inline const QString create = QStringLiteral("Action/clients/create");
inline const QString edit = QStringLiteral("Action/clients/edit");
inline const QString view = QStringLiteral("Action/clients/view");
inline const QString delete_ = QStringLiteral("Action/clients/delete");
inline const QString order = QStringLiteral("Action/clients/order");
inline const QString invoice = QStringLiteral("Action/clients/invoice");
} // namespace Clients

namespace Products {
inline const QString create = QStringLiteral("Action/products/create");
inline const QString filter = QStringLiteral("Action/products/filter");
inline const QString edit = QStringLiteral("Action/products/edit");
inline const QString view = QStringLiteral("Action/products/view");
inline const QString delete_ = QStringLiteral("Action/products/delete");
inline const QString order = QStringLiteral("Action/products/order");
inline const QString invoice = QStringLiteral("Action/products/invoice");
} // namespace Products

namespace Orders {
inline const QString delete_ = QStringLiteral("Action/orders/delete");
} // namespace Orders

namespace Invoices {
inline const QString cancel = QStringLiteral("Action/invoices/cancel");
} // namespace Invoices

namespace CreditNotes {
inline const QString cancel = QStringLiteral("Action/creditnotes/cancel");
} // namespace CreditNotes

namespace DrawerBalance {
inline const QString userFilter = QStringLiteral("Action/drawerbalance/userFilter");
inline const QString documentFilter = QStringLiteral("Action/drawerbalance/documentFilter");
inline const QString pdfExport = QStringLiteral("Action/drawerbalance/pdfExport");
inline const QString excelExport = QStringLiteral("Action/drawerbalance/excelExport");
} // namespace DrawerBalance

namespace Families {
inline const QString create = QStringLiteral("Action/families/create");
inline const QString edit = QStringLiteral("Action/families/edit");
inline const QString delete_ = QStringLiteral("Action/families/delete");
inline const QString productTaxes = QStringLiteral("Action/families/productTaxes");
} // namespace Families

namespace Taxes {
inline const QString create = QStringLiteral("Action/taxes/create");
inline const QString edit = QStringLiteral("Action/taxes/edit");
inline const QString delete_ = QStringLiteral("Action/taxes/delete");
} // namespace Taxes

namespace Sellers {
inline const QString create = QStringLiteral("Action/sellers/create");
inline const QString edit = QStringLiteral("Action/sellers/edit");
inline const QString delete_ = QStringLiteral("Action/sellers/delete");
} // namespace Sellers

namespace Parameters {
inline const QString create = QStringLiteral("Action/parameters/create");
inline const QString edit = QStringLiteral("Action/parameters/edit");
inline const QString delete_ = QStringLiteral("Action/parameters/delete");
} // namespace Parameters

namespace Warehouses {
inline const QString create = QStringLiteral("Action/warehouses/create");
inline const QString edit = QStringLiteral("Action/warehouses/edit");
inline const QString delete_ = QStringLiteral("Action/warehouses/delete");
} // namespace Warehouses

namespace Templates {
inline const QString create = QStringLiteral("Action/templates/create");
inline const QString view = QStringLiteral("Action/templates/view");
inline const QString delete_ = QStringLiteral("Action/templates/delete");
} // namespace Templates

namespace Roles {
inline const QString create = QStringLiteral("Action/roles/create");
inline const QString edit = QStringLiteral("Action/roles/edit");
inline const QString delete_ = QStringLiteral("Action/roles/delete");
} // namespace Roles

namespace RolesUsers {
inline const QString edit = QStringLiteral("Action/rolesUsers/edit");
} // namespace RolesUsers
} // namespace ActionKeys
