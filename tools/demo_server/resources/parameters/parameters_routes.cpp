// The company's parameters (brands, units, goods, tax types, seller labels,
// credit cards...) as the pickers and the parameters page read them, and the
// check that the user may take orders.
#include "resources/parameters/parameters_routes.h"

#include "http/refusal.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QJsonArray>

namespace {
const QString parametersTable = QStringLiteral("parameters");

QJsonArray parametersOfType(const Store &store, const QString &type) {
    const Records records(store);
    QJsonArray list;
    for (const StoredRow parameter : store.rows(parametersTable)) {
        if (parameter.text("type") == type)
            list.append(records.parameter(parameter));
    }
    return list;
}
} // namespace

namespace parameters {

Reply all(const Resources &r, const Call &) {
    const Records records(r.store);
    return Reply::json(QJsonObject{
        {QStringLiteral("families"), records.all(QStringLiteral("families"),
                                                 [&](const QJsonObject &row) {
                                                     return records.asParameter(
                                                         row, QStringLiteral("family"));
                                                 })},
        {QStringLiteral("goods"), parametersOfType(r.store, QStringLiteral("good"))},
        {QStringLiteral("warehouses"), records.all(QStringLiteral("warehouses"),
                                                   [&](const QJsonObject &row) {
                                                       return records.asParameter(
                                                           row, QStringLiteral("warehouse"));
                                                   })},
        {QStringLiteral("tax"), parametersOfType(r.store, QStringLiteral("tax"))},
        {QStringLiteral("brand"), parametersOfType(r.store, QStringLiteral("brand"))},
        {QStringLiteral("unitMeasurement"),
         parametersOfType(r.store, QStringLiteral("unit_measurement"))},
    });
}

Reply search(const Resources &r, const Call &call) {
    const Records records(r.store);
    const auto rows = ListPage::built(r.store.rows(parametersTable), [&](const QJsonObject &row) {
        return records.parameter(row);
    });
    return Reply::json(
        ListPage::answer(QStringLiteral("parameters"), rows, PageQuery::read(call.query()),
                         QStringLiteral("/api/v1/parameters/search"),
                         {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("type")}));
}

// The labels of the two seller pickers.
Reply sellerLabels(const Resources &r, const Call &) {
    QJsonArray labels = parametersOfType(r.store, QStringLiteral("seller_1"));
    for (const QJsonValue &label : parametersOfType(r.store, QStringLiteral("seller_2")))
        labels.append(label);
    return Reply::json(labels);
}

Reply creditCards(const Resources &r, const Call &) {
    return Reply::json(parametersOfType(r.store, QStringLiteral("credit_card")));
}

// "OK" when the user may take orders: the user needs an order number.
Reply checkOrderNumber(const Resources &r, const Call &call) {
    const auto user = r.store.findUser(call.userId());
    if (!user || UserRow(*user).orderNumber().isEmpty())
        throw Refusal(406, QStringLiteral("Your user has no order numbering; an administrator "
                                          "sets it in the user settings."));
    return Reply::json(QStringLiteral("OK"));
}

} // namespace parameters

void addParametersRoutes(Routes &routes) {
    routes.add(api("GET /parameters"), parameters::all);
    routes.add(api("GET /parameters/search"), parameters::search);
    routes.add(api("GET /parameters/Sellers"), parameters::sellerLabels);
    routes.add(api("GET /parameters/CreditCards"), parameters::creditCards);
    routes.add(api("GET /parameters/CheckOrderInvoiceNumber"), parameters::checkOrderNumber);
}
