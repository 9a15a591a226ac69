#pragma once

#include <QString>

// The invoices' paths and action key (see shared/permissions/route_paths.h). The
// new-invoice path also grants the button that leads to it.
namespace RoutePaths {
inline const QString invoices = QStringLiteral("/home/invoices");
inline const QString createInvoice = QStringLiteral("/home/invoices/create");
inline const QString viewInvoice = QStringLiteral("/home/invoices/view");
} // namespace RoutePaths

namespace ActionKeys::Invoices {
inline const QString cancel = QStringLiteral("Action/invoices/cancel");
} // namespace ActionKeys::Invoices
