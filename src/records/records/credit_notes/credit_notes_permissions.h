#pragma once

#include <QString>

// The credit notes' paths and action key (see shared/permissions/route_paths.h).
// The new-credit-note path also grants the button that leads to it.
namespace RoutePaths {
inline const QString creditNotes = QStringLiteral("/home/creditnotes");
inline const QString createCreditNote = QStringLiteral("/home/creditnotes/create");
inline const QString viewCreditNote = QStringLiteral("/home/creditnotes/view");
} // namespace RoutePaths

namespace ActionKeys::CreditNotes {
inline const QString cancel = QStringLiteral("Action/creditnotes/cancel");
} // namespace ActionKeys::CreditNotes
