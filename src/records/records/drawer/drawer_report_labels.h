#pragma once

#include "contract/drawer/generate_report_request.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The cash-drawer report of a day, its labels in the current language.
GenerateReportRequest drawerReportWithLabels(const QDateTime &initialDate,
                                             const std::optional<QString> &paymentType,
                                             const std::optional<QString> &documentType,
                                             const std::optional<QString> &collector);
