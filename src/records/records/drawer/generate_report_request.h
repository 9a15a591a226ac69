#pragma once

#include "platform/json/json_record.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Asks for the cash-drawer report of a day, as a PDF or a spreadsheet.
struct GenerateReportRequest {
    QDateTime initialDate{};
    std::optional<QString> paymentType{};
    std::optional<QString> documentType{};
    std::optional<QString> collector{}; // the selected user
    QStringList translations{};

    // The report with the drawer labels in the current language.
    static GenerateReportRequest withLabels(const QDateTime &initialDate,
                                            const std::optional<QString> &paymentType,
                                            const std::optional<QString> &documentType,
                                            const std::optional<QString> &collector);

    void toJson(JsonWriter &json) const;
    bool operator==(const GenerateReportRequest &) const = default;
};
