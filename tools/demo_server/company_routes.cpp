// The company, the users' warehouses, the server address and the company's
// parameters (brands, units, tax types, seller labels, credit cards...).
#include "list_page.h"
#include "records.h"
#include "refusal.h"
#include "rights.h"
#include "routes.h"
#include "store.h"

#include <QJsonArray>

namespace {
using Access = ApiServer::Access;
const QString parametersTable = QStringLiteral("parameters");

QJsonArray parametersOfType(const Store &store, const QString &type) {
    const Records records(store);
    QJsonArray list;
    for (const QJsonObject &parameter : store.rows(parametersTable)) {
        if (parameter.value(QLatin1String("type")).toString() == type)
            list.append(records.parameter(parameter));
    }
    return list;
}

// The pages whose holders see every user.
const QStringList usersKeepers{
    QStringLiteral("/settings/company"),          QStringLiteral("/settings/usersupdate"),
    QStringLiteral("/settings/usersroles"),       QStringLiteral("/settings/usersactivation"),
    QStringLiteral("/settings/rolespermissions"),
};

// The company fields the settings form may change.
const char *const editableFields[] = {
    "name",
    "ruc",
    "country",
    "state",
    "city",
    "mainSt",
    "sideSt",
    "phone",
    "email",
    "webPage",
    "wsip",
    "wsUser",
    "wsPassword",
    "orderAutoSync",
    "invoiceAutoSync",
    "creditNoteAutoSync",
    "photo",
    "facturacionElectronicaEcuadorAutoSync",
    "cashboxValidation",
    "pricesListName",
    "pricesListGroup",
};
} // namespace

void addCompanyRoutes(Resources r) {
    // Every user signs in to the company's record; only those who keep the
    // users or the company see the other users in it.
    r.api.get("/companies/get", Access::SignedIn, [r](const Call &call) {
        const Records records(r.store);
        const bool everyone = Rights::holdsAny(call.granted(), usersKeepers);
        QJsonArray choices;
        for (const QJsonObject &user : r.store.rows(QStringLiteral("users"))) {
            if (!everyone && user.value(QLatin1String("id")).toString() != call.userId())
                continue;
            const QJsonArray chosen = user.value(QLatin1String("warehouseIds")).toArray();
            QJsonArray selected;
            QJsonArray codes;
            for (const QJsonObject &warehouse : r.store.rows(QStringLiteral("warehouses"))) {
                if (chosen.contains(warehouse.value(QLatin1String("id")))) {
                    selected.append(records.warehouse(warehouse));
                    codes.append(warehouse.value(QLatin1String("code")));
                }
            }
            choices.append(QJsonObject{
                {QStringLiteral("user"), records.user(user)},
                {QStringLiteral("companyWarehouses"),
                 records.all(QStringLiteral("warehouses"),
                             [&](const QJsonObject &row) { return records.warehouse(row); })},
                {QStringLiteral("selectedWarehouses"), selected},
                {QStringLiteral("selectedValues"), codes},
            });
        }
        return Reply::json(QJsonObject{{QStringLiteral("usersSelectedWarehouses"), choices}});
    });

    r.api.post("/companies/update", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        QJsonObject company = r.store.company();
        for (const char *key : editableFields) {
            if (body.object().contains(QLatin1String(key)))
                company.insert(QLatin1String(key), body.object().value(QLatin1String(key)));
        }
        r.store.setCompany(company);
        return Reply::done();
    });

    // The company code identifies the shop; an unknown one answers 500, which
    // the client reads as "company not found".
    r.api.post("/companies/updateApiUrl", Access::Anonymous, [r](const Call &call) {
        const Fields body = call.fields();
        const QString code = body.filledText("companyCode");
        const QString address = body.filledText("apiUrl");
        if (code != r.store.company().value(QLatin1String("companyCode")).toString())
            throw Refusal(500, QStringLiteral("There is no company %1.").arg(code));
        QJsonObject company = r.store.company();
        company.insert(QStringLiteral("apiUrl"), address);
        r.store.setCompany(company);
        return Reply::done();
    });

    r.api.get("/parameters", Access::SignedIn, [r](const Call &) {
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
    });

    r.api.get("/parameters/search", Access::SignedIn, [r](const Call &call) {
        const Records records(r.store);
        const auto rows =
            ListPage::built(r.store.rows(parametersTable),
                            [&](const QJsonObject &row) { return records.parameter(row); });
        return Reply::json(ListPage::answer(
            QStringLiteral("parameters"), rows, ListQuery::read(call.query()),
            QStringLiteral("/api/v1/parameters/search"),
            {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("type")}));
    });

    // The labels of the two seller pickers.
    r.api.get("/parameters/Sellers", Access::SignedIn, [r](const Call &) {
        QJsonArray labels = parametersOfType(r.store, QStringLiteral("seller_1"));
        for (const QJsonValue &label : parametersOfType(r.store, QStringLiteral("seller_2")))
            labels.append(label);
        return Reply::json(labels);
    });

    r.api.get("/parameters/CreditCards", Access::SignedIn, [r](const Call &) {
        return Reply::json(parametersOfType(r.store, QStringLiteral("credit_card")));
    });

    // "OK" when the user may take orders: the user needs an order number.
    r.api.get("/parameters/CheckOrderInvoiceNumber", Access::SignedIn, [r](const Call &call) {
        const auto user = r.store.findUser(call.userId());
        if (!user || user->value(QLatin1String("orderNumber")).toString().isEmpty())
            throw Refusal(406, QStringLiteral("Your user has no order numbering; an administrator "
                                              "sets it in the user settings."));
        return Reply::json(QStringLiteral("OK"));
    });
}
