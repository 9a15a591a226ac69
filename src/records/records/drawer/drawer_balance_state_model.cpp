/*
 * Holds the cash drawer's page state: its starting value, its sort directions, and its reading
 * from and writing to JSON. fromJson and toJson use the same keys in the same order, so a new
 * field has to be added to both.
 */
#include "records/drawer/drawer_balance_state_model.h"

#include "platform/time/clock.h"

const QMap<QString, QString> &DrawerBalanceStateModel::sortableAttributes() {
    // Each direction maps to itself. QMap orders by key, so going through it gives "asc" before
    // "desc", whatever the order written here.
    static const QMap<QString, QString> directions{{"desc", "desc"}, {"asc", "asc"}};
    return directions;
}

DrawerBalanceStateModel DrawerBalanceStateModel::initial() {
    // Only the user, date and page data are set here; the other members keep their defaults. The
    // date is read from the clock on each call, so two initial states made at different moments
    // can differ.
    DrawerBalanceStateModel model;
    model.user = UserModel::empty();
    model.date = Clock::now();
    model.metadata = PaginationMetadataModel::initial();
    return model;
}

DrawerBalanceStateModel DrawerBalanceStateModel::fromJson(const JsonReader &json) {
    // Values are passed by position, so their order must match the one the class takes them in.
    // Many neighbours share a type, such as "cashBalance" and "total" or "missing" and "leftOver",
    // and a swap there would compile and show the wrong amounts. Most amounts go through
    // requiredAmountFromText and must be present, while "countedCash" and "cashDifference" are
    // plain optional numbers. Refunds default to an empty list, which makes the cash income box
    // add up to no refunds.
    return {json.required<UserModel>("user"),
            json.required<QDateTime>("date"),
            json.required<QList<InvoiceHeaderModel>>("documents"),
            json.required<PaginationMetadataModel>("metadata"),
            json.requiredAmountFromText("cashBalance"),
            json.requiredAmountFromText("total"),
            json.required<QList<DrawerBalancePaymentsModel>>("drawerBalancePayments"),
            json.optional<QString>("paymentOrder"),
            json.optional<QList<DrawerBalanceUser>>("drawerBalanceUsers"),
            json.optional<QString>("selectedUser"),
            json.optional<QList<ParameterModel>>("documentsCreditCards"),
            json.optional<QString>("paymentType"),
            json.optional<QString>("documentType"),
            json.requiredAmountFromText("cancelledInvoicesTotal"),
            json.requiredAmountFromText("creditNotesTotal"),
            json.requiredAmountFromText("previousCashBalance"),
            json.required<bool>("isClosed"),
            json.requiredAmountFromText("missing"),
            json.requiredAmountFromText("leftOver"),
            json.requiredAmountFromText("totalOffset"),
            json.requiredAmountFromText("totalCashClosing"),
            json.withDefault("drawerBalanceRefunds", QList<DrawerBalancePaymentsModel>()),
            json.optional<double>("countedCash"),
            json.optional<double>("cashDifference")};
}

void DrawerBalanceStateModel::toJson(JsonWriter &json) const {
    // Optional values are handed to the writer whole, with no test here for whether they are set.
    // The refunds are written even when the list is empty, although fromJson can do without that
    // key.
    json.write("user", user)
        .write("date", date)
        .write("documents", documents)
        .write("metadata", metadata)
        .write("cashBalance", cashBalance)
        .write("total", total)
        .write("drawerBalancePayments", drawerBalancePayments)
        .write("paymentOrder", paymentOrder)
        .write("drawerBalanceUsers", drawerBalanceUsers)
        .write("selectedUser", selectedUser)
        .write("documentsCreditCards", documentsCreditCards)
        .write("paymentType", paymentType)
        .write("documentType", documentType)
        .write("cancelledInvoicesTotal", cancelledInvoicesTotal)
        .write("creditNotesTotal", creditNotesTotal)
        .write("previousCashBalance", previousCashBalance)
        .write("isClosed", isClosed)
        .write("missing", missing)
        .write("leftOver", leftOver)
        .write("totalOffset", totalOffset)
        .write("totalCashClosing", totalCashClosing)
        .write("drawerBalanceRefunds", drawerBalanceRefunds)
        .write("countedCash", countedCash)
        .write("cashDifference", cashDifference);
}
