/*
 * Converts the administrator's statistics to and from JSON and builds the blank starting state. A
 * single field table serves both directions, so a renamed or added key is changed in one place and
 * stays the same for reading and writing.
 */
#include "records/statistics/dashboard_state_model_admin.h"

#include "platform/json/json_fields.h"
#include "platform/time/clock.h"

namespace {
// The sales and product lists are declared required although their members are std::optional;
// selectedUsers is the one key declared optional. The refund keys are inlined, so they share this
// object's key space with the totals.
const JsonFields fields{
    JsonField::required("companyUsers", &DashboardStateModelAdmin::companyUsers),
    JsonField::required("initialDate", &DashboardStateModelAdmin::initialDate),
    JsonField::required("finalDate", &DashboardStateModelAdmin::finalDate),
    JsonField::required("newClients", &DashboardStateModelAdmin::newClients),
    JsonField::amountFromText("totalOrders", &DashboardStateModelAdmin::totalOrders),
    JsonField::amountFromText("totalInvoices", &DashboardStateModelAdmin::totalInvoices),
    JsonField::amountFromText("totalCollected", &DashboardStateModelAdmin::totalCollected),
    JsonField::amountFromText("totalCash", &DashboardStateModelAdmin::totalCash),
    JsonField::amountFromText("totalCreditCard", &DashboardStateModelAdmin::totalCreditCard),
    JsonField::amountFromText("totalCheck", &DashboardStateModelAdmin::totalCheck),
    JsonField::amountFromText("totalWireTransfer", &DashboardStateModelAdmin::totalWireTransfer),
    JsonField::required("monthlySales", &DashboardStateModelAdmin::monthlySales),
    JsonField::required("dashboardProducts", &DashboardStateModelAdmin::dashboardProducts),
    JsonField::optional("selectedUsers", &DashboardStateModelAdmin::selectedUsers),
    JsonField::inlined(&DashboardStateModelAdmin::refunds),
};
} // namespace

DashboardStateModelAdmin DashboardStateModelAdmin::empty() {
    DashboardStateModelAdmin model;
    // Both dates come from the same clock reading, which keeps the period's length at exactly
    // zero.
    model.initialDate = model.finalDate = Clock::now();
    return model;
}

DashboardStateModelAdmin DashboardStateModelAdmin::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void DashboardStateModelAdmin::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
