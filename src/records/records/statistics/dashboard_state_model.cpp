#include "records/statistics/dashboard_state_model.h"

#include "platform/time/clock.h"

DashboardStateModel DashboardStateModel::initial() {
    DashboardStateModel model;
    model.initialDate = model.finalDate = Clock::now();
    return model;
}

DashboardStateModel DashboardStateModel::fromJson(const JsonReader &json) {
    return {json.required<QList<ProductModel>>("products"),
            json.requiredAmountFromText("totalInvoices"),
            json.requiredAmountFromText("totalOrders"),
            json.requiredAmountFromText("totalCollected"),
            json.requiredAmountFromText("totalCash"),
            json.requiredAmountFromText("totalCreditCard"),
            json.requiredAmountFromText("totalCheck"),
            json.requiredAmountFromText("totalWireTransfer"),
            json.required<int>("newClients"),
            json.required<int>("invoicesDone"),
            json.required<int>("ordersDone"),
            json.required<QDateTime>("initialDate"),
            json.required<QDateTime>("finalDate"),
            json.required<QList<SaleModel>>("monthlySales"),
            json.required<QList<ProductDashboardModel>>("dashboardProducts"),
            RefundTotals::read(json)};
}

void DashboardStateModel::toJson(JsonWriter &json) const {
    json.write("products", products)
        .write("totalInvoices", totalInvoices)
        .write("totalOrders", totalOrders)
        .write("totalCollected", totalCollected)
        .write("totalCash", totalCash)
        .write("totalCreditCard", totalCreditCard)
        .write("totalCheck", totalCheck)
        .write("totalWireTransfer", totalWireTransfer)
        .write("newClients", newClients)
        .write("invoicesDone", invoicesDone)
        .write("ordersDone", ordersDone)
        .write("initialDate", initialDate)
        .write("finalDate", finalDate)
        .write("monthlySales", monthlySales)
        .write("dashboardProducts", dashboardProducts);
    refunds.write(json);
}
