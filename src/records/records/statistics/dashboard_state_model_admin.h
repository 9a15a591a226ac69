#pragma once

#include "platform/json/json_fwd.h"
#include "records/catalog/product_dashboard_model.h"
#include "records/statistics/dashboard_user_model.h"
#include "records/statistics/refund_totals.h"
#include "records/statistics/sale_model.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

// The administrator's statistics over the chosen users. The view shows an
// absent list as an empty one.
class DashboardStateModelAdmin {
public:
    QList<DashboardUserModel> companyUsers{};
    QDateTime initialDate{};
    QDateTime finalDate{};
    int newClients = 0;
    double totalOrders = 0;
    double totalInvoices = 0;
    double totalCollected = 0;
    double totalCash = 0;
    double totalCreditCard = 0;
    double totalCheck = 0;
    double totalWireTransfer = 0;
    std::optional<QList<SaleModel>> monthlySales{};
    std::optional<QList<ProductDashboardModel>> dashboardProducts{};
    std::optional<QStringList> selectedUsers{}; // the chosen users' names
    RefundTotals refunds{};                     // what was given back, part of what was collected

    // No users and nothing counted, for a period that starts and ends now.
    static DashboardStateModelAdmin empty();

    // The statistics answer; the totals come as numbers or as texts holding one.
    static DashboardStateModelAdmin fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DashboardStateModelAdmin &) const = default;
};
