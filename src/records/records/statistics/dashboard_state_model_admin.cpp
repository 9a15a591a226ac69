#include "records/statistics/dashboard_state_model_admin.h"

#include "platform/time/clock.h"

DashboardStateModelAdmin DashboardStateModelAdmin::empty() {
    DashboardStateModelAdmin model;
    model.initialDate = model.finalDate = Clock::now();
    return model;
}

DashboardStateModelAdmin DashboardStateModelAdmin::fromJson(const JsonReader &json) {
    return {json.required<QList<DashboardUserModel>>("companyUsers"),
            json.required<QDateTime>("initialDate"),
            json.required<QDateTime>("finalDate"),
            json.required<int>("newClients"),
            json.requiredAmountFromText("totalOrders"),
            json.requiredAmountFromText("totalInvoices"),
            json.requiredAmountFromText("totalCollected"),
            json.requiredAmountFromText("totalCash"),
            json.requiredAmountFromText("totalCreditCard"),
            json.requiredAmountFromText("totalCheck"),
            json.requiredAmountFromText("totalWireTransfer"),
            json.required<QList<SaleModel>>("monthlySales"),
            json.required<QList<ProductDashboardModel>>("dashboardProducts"),
            json.optional<QStringList>("selectedUsers"),
            RefundTotals::read(json)};
}

void DashboardStateModelAdmin::toJson(JsonWriter &json) const {
    json.write("companyUsers", companyUsers)
        .write("initialDate", initialDate)
        .write("finalDate", finalDate)
        .write("newClients", newClients)
        .write("totalOrders", totalOrders)
        .write("totalInvoices", totalInvoices)
        .write("totalCollected", totalCollected)
        .write("totalCash", totalCash)
        .write("totalCreditCard", totalCreditCard)
        .write("totalCheck", totalCheck)
        .write("totalWireTransfer", totalWireTransfer)
        .write("monthlySales", monthlySales)
        .write("dashboardProducts", dashboardProducts)
        .write("selectedUsers", selectedUsers);
    refunds.write(json);
}
