#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Asks for the cash-drawer report of a day, as a PDF or a spreadsheet, its
// labels in the program's language (records/drawer/drawer_report_labels.h).
struct GenerateReportRequest {
    QDateTime initialDate{};
    std::optional<QString> paymentType{};
    std::optional<QString> documentType{};
    std::optional<QString> collector{}; // the selected user; none: the caller
    QStringList translations{};         // the report's labels, by position

    static GenerateReportRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const GenerateReportRequest &) const = default;
};
