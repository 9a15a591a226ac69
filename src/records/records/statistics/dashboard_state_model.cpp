/*
 * Converts one period's statistics to and from JSON and builds the blank starting state. Reading
 * and writing both go through the one field table, so a key added there takes part in both
 * directions and the two cannot drift apart.
 */
#include "records/statistics/dashboard_state_model.h"

#include "platform/json/json_fields.h"
#include "platform/time/clock.h"

namespace {
// The refunds are inlined: their keys sit beside the totals in the same object, not in a nested
// one, so a new key here must not clash with those RefundTotals uses.
const JsonFields fields{
    JsonField::required("products", &DashboardStateModel::products),
    JsonField::amountFromText("totalInvoices", &DashboardStateModel::totalInvoices),
    JsonField::amountFromText("totalOrders", &DashboardStateModel::totalOrders),
    JsonField::amountFromText("totalCollected", &DashboardStateModel::totalCollected),
    JsonField::amountFromText("totalCash", &DashboardStateModel::totalCash),
    JsonField::amountFromText("totalCreditCard", &DashboardStateModel::totalCreditCard),
    JsonField::amountFromText("totalCheck", &DashboardStateModel::totalCheck),
    JsonField::amountFromText("totalWireTransfer", &DashboardStateModel::totalWireTransfer),
    JsonField::required("newClients", &DashboardStateModel::newClients),
    JsonField::required("invoicesDone", &DashboardStateModel::invoicesDone),
    JsonField::required("ordersDone", &DashboardStateModel::ordersDone),
    JsonField::required("initialDate", &DashboardStateModel::initialDate),
    JsonField::required("finalDate", &DashboardStateModel::finalDate),
    JsonField::required("monthlySales", &DashboardStateModel::monthlySales),
    JsonField::required("dashboardProducts", &DashboardStateModel::dashboardProducts),
    JsonField::inlined(&DashboardStateModel::refunds),
};
} // namespace

DashboardStateModel DashboardStateModel::initial() {
    DashboardStateModel model;
    // One clock reading fills both dates, so the period starts and ends at the same instant; two
    // calls could differ.
    model.initialDate = model.finalDate = Clock::now();
    return model;
}

DashboardStateModel DashboardStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void DashboardStateModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
