#pragma once

#include "platform/json/json_fwd.h"
#include "records/catalog/product_dashboard_model.h"
#include "records/catalog/product_model.h"
#include "records/statistics/refund_totals.h"
#include "records/statistics/sale_model.h"

#include <QDateTime>
#include <QList>

// The signed-in user's statistics for a period.
class DashboardStateModel {
public:
    QList<ProductModel> products{};
    double totalInvoices = 0;
    double totalOrders = 0;
    double totalCollected = 0;
    double totalCash = 0;
    double totalCreditCard = 0;
    double totalCheck = 0;
    double totalWireTransfer = 0;
    int newClients = 0;
    int invoicesDone = 0;
    int ordersDone = 0;
    QDateTime initialDate{};
    QDateTime finalDate{};
    QList<SaleModel> monthlySales{};
    QList<ProductDashboardModel> dashboardProducts{};
    RefundTotals refunds{}; // what was given back, part of what was collected

    // Nothing yet, for a period that starts and ends now.
    static DashboardStateModel initial();

    // The statistics answer; the totals come as numbers or as texts holding one.
    static DashboardStateModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DashboardStateModel &) const = default;
};
