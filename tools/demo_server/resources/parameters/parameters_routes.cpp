// The company's parameters (brands, units, goods, tax types, seller labels,
// credit cards...) as the pickers and the parameters page read them, their
// editing, and the check that the user may take orders.
#include "resources/parameters/parameters_routes.h"

#include "contract/parameters/parameters_api.h"
#include "http/refusal.h"
#include "resources/catalog/catalog_routes.h"
#include "resources/shared/list_page.h"
#include "resources/shared/table_editing.h"
#include "store/rows/parameter_row.h"
#include "store/rows/user_row.h"
#include "store/store.h"

namespace {
const QString parametersTable = QStringLiteral("parameters");

int companyIdOf(const Store &store) {
    return int(StoredRow(store.company()).id());
}

// Scans the whole parameters table and keeps its row order. A type that no row has gives an empty
// list, not a refusal.
QList<ParameterModel> parametersOfType(const Store &store, const QString &type) {
    const int companyId = companyIdOf(store);
    QList<ParameterModel> list;
    for (const ParameterRow parameter : store.rows(parametersTable)) {
        if (parameter.type() == type)
            list.append(parameter.model(companyId));
    }
    return list;
}

// The rows of `table` offered as parameters of the type `type`.
QList<ParameterModel> offered(const Store &store, const QString &table, const QString &type) {
    const int companyId = companyIdOf(store);
    // These rows come from a table of their own and are not filtered by type: each one is given
    // `type` as its label so that it reads like a parameter.
    return ListPage::built(store.rows(table), [&](const QJsonObject &row) {
        return ParameterRow(row).modelAs(companyId, type);
    });
}

// Families and warehouses are taken from their own tables, the other four lists from the
// parameters table. Each of those four is a separate scan of it.
ParametersStateModel all(const Resources &r, const Call &) {
    return {
        .families = offered(r.store, QStringLiteral("families"), QStringLiteral("family")),
        .goods = parametersOfType(r.store, QStringLiteral("good")),
        .warehouses = offered(r.store, QStringLiteral("warehouses"), QStringLiteral("warehouse")),
        .tax = parametersOfType(r.store, QStringLiteral("tax")),
        .brand = parametersOfType(r.store, QStringLiteral("brand")),
        .unitMeasurement = parametersOfType(r.store, QStringLiteral("unit_measurement")),
    };
}

// Every parameter is turned into a model first, and the query goes with that full list to
// ListPage::answer, so the work grows with the table and not with the page asked for.
SettingsParametersStateModel search(const Resources &r, const Call &, const PageQuery &query) {
    const int companyId = companyIdOf(r.store);
    return ListPage::answer<SettingsParametersStateModel>(
        ListPage::built(r.store.rows(parametersTable),
                        [&](const QJsonObject &row) { return ParameterRow(row).model(companyId); }),
        query, QStringLiteral("/api/v1/parameters/search"),
        {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("type")});
}

// The labels of the two seller pickers.
QList<ParameterModel> sellerLabels(const Resources &r, const Call &) {
    // The "seller_1" rows come before the "seller_2" rows. When only one of the two exists the
    // list starts with that one, so a reader has to go by the type and not by the position.
    return parametersOfType(r.store, QStringLiteral("seller_1")) +
           parametersOfType(r.store, QStringLiteral("seller_2"));
}

QList<ParameterModel> creditCards(const Resources &r, const Call &) {
    return parametersOfType(r.store, QStringLiteral("credit_card"));
}

// "OK" when the user may take orders: the user needs an order number.
QString checkOrderNumber(const Resources &r, const Call &call) {
    const auto user = r.store.findUser(call.userId());
    // An unknown user and a user with an empty order number get the same 406.
    if (!user || UserRow(*user).orderNumber().isEmpty())
        throw Refusal(406, QStringLiteral("Your user has no order numbering; an administrator "
                                          "sets it in the user settings."));
    return QStringLiteral("OK");
}

// The parameter types the client knows.
const QStringList parameterTypes{QStringLiteral("good"),        QStringLiteral("tax"),
                                 QStringLiteral("brand"),       QStringLiteral("unit_measurement"),
                                 QStringLiteral("seller_1"),    QStringLiteral("seller_2"),
                                 QStringLiteral("credit_card"), QStringLiteral("product_scale")};

// A parameter's type is one of those; a company has at most one "seller_1"
// and one "seller_2", also when an update changes a parameter's type.
void checkType(const Store &store, const QString &type, qint64 id) {
    if (!parameterTypes.contains(type))
        throw Refusal::badInput(QStringLiteral("\"%1\" is not a parameter type.").arg(type));
    // After the check above, only "seller_1" and "seller_2" can match this prefix. Another type
    // added to the list with the same prefix would be held to one row as well.
    if (type.startsWith(QLatin1String("seller_"))) {
        for (const ParameterRow other : store.rows(parametersTable)) {
            // The row's own id is left out so that an update can keep its type: saving parameter 7
            // as "seller_1" again passes, while parameter 8 asking for "seller_1" is refused.
            if (other.type() == type && other.id() != id)
                throw Refusal(406,
                              QStringLiteral("The company has a %1 parameter already.").arg(type));
        }
    }
}

// Has to stay below `parametersTable`: globals of one file are initialised in the order they are
// written, and this one reads that name while it is built.
const TableEditing<ParametersApi> editing{
    {
        .table = parametersTable,
        .uniqueKeys = {QStringLiteral("type"), QStringLiteral("code")},
        .inUse =
            [](const Store &store, qint64 id) {
                // These are the columns searched for a reference to the parameter. A new column
                // that holds a parameter's id has to be added here, or its rows will not count as
                // a use.
                return catalog::usedBy(store,
                                       {{"products", "brandId"},
                                        {"products", "unitMeasurementId"},
                                        {"products", "goodTypeId"},
                                        {"taxes", "typeId"}},
                                       id, QStringLiteral("The parameter"));
            },
    },
    [](const Store &store, const CreateParameterRequest &parameter, qint64 id) {
        // The type is checked before the row is built, so a refused type never yields a row.
        checkType(store, parameter.type, id);
        return ParameterRow::of(id, parameter);
    },
};
} // namespace

void addParametersRoutes(Routes &routes) {
    routes.add(ParametersApi::all, all);
    routes.add(ParametersApi::search, search);
    routes.add(ParametersApi::sellers, sellerLabels);
    routes.add(ParametersApi::creditCards, creditCards);
    routes.add(ParametersApi::checkOrderInvoiceNumber, checkOrderNumber);
    // The editing routes come from the table description above, so a change to its rules needs no
    // change here.
    editing.addTo(routes);
}
