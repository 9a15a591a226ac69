// Clients: the paged search, creation (one client per identification),
// editing and deletion (refused while orders name the client).
#include "resources/clients/clients_routes.h"
#include "contract/shared/limits.h"
#include "http/refusal.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "resources/shared/sql_list.h"
#include "store/store.h"
#include "store/stored_row.h"
#include "store/table_shapes.h"

#include <QDateTime>

namespace {
const QString clientsTable = QStringLiteral("clients");

std::optional<qint64> sellerOf(const Store &store, const Fields &body, const char *key) {
    const auto id = body.optionalInteger(key);
    if (id && *id != 0)
        store.row(QStringLiteral("sellers"), *id); // refuses an unknown seller
    return id && *id != 0 ? id : std::nullopt;
}

// The client's fields from a create or update body; `id` is kept as given.
QJsonObject clientFrom(const Store &store, const Fields &body, qint64 id) {
    const auto birth = body.optionalText("dateOfBirth");
    if (birth && !birth->isEmpty() && !QDateTime::fromString(*birth, Qt::ISODateWithMs).isValid())
        throw Refusal::badInput(
            QStringLiteral("\"dateOfBirth\" must be an ISO-8601 date and time."));
    const auto sellerId = sellerOf(store, body, "sellerId");
    const auto secondSellerId = sellerOf(store, body, "secondSellerId");
    const auto discount = body.optionalNumber("discount");
    if (discount && (*discount < 0 || *discount > 100))
        throw Refusal::badInput(QStringLiteral("\"discount\" must lie between 0 and 100."));
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("key"), body.filledText("key", Limits::Length::identification)},
        {QStringLiteral("ruc"), body.filledText("ruc", Limits::Length::identification)},
        {QStringLiteral("name"), body.filledText("name")},
        {QStringLiteral("address"), body.optionalText("address").value_or(QString())},
        {QStringLiteral("city"),
         body.optionalText("city", Limits::Length::city).value_or(QString())},
        {QStringLiteral("phoneNumber"),
         body.optionalText("phoneNumber", Limits::Length::phone).value_or(QString())},
        {QStringLiteral("homePhoneNumber"),
         Records::orNull(body.optionalText("homePhoneNumber", Limits::Length::phone))},
        {QStringLiteral("email"),
         body.optionalText("email", Limits::Length::email).value_or(QString())},
        {QStringLiteral("sellerId"), sellerId ? QJsonValue(*sellerId) : QJsonValue::Null},
        {QStringLiteral("secondSellerId"),
         secondSellerId ? QJsonValue(*secondSellerId) : QJsonValue::Null},
        {QStringLiteral("discount"), discount ? QJsonValue(*discount) : QJsonValue::Null},
        {QStringLiteral("dateOfBirth"),
         birth && !birth->isEmpty() ? QJsonValue(*birth) : QJsonValue::Null},
        {QStringLiteral("secondEmail"),
         Records::orNull(body.optionalText("secondEmail", Limits::Length::email))},
        {QStringLiteral("notes"), Records::orNull(body.optionalText("notes"))},
    };
}

const SqlList clientsList{
    .from = QStringLiteral("clients t"),
    .searched = {QStringLiteral("t.search_f")},
    .textIndex = QStringLiteral("clients_text"),
    .searchParts = QStringLiteral("clients_search_parts"),
    .sorts = {{QStringLiteral("name"), QStringLiteral("t.name_f")},
              {QStringLiteral("ruc"), QStringLiteral("t.ruc_f")},
              {QStringLiteral("key"), QStringLiteral("t.key_f")},
              {QStringLiteral("email"), QStringLiteral("t.email_f")},
              {QStringLiteral("city"), QStringLiteral("t.city_f")},
              {QStringLiteral("address"), QStringLiteral("t.address_f")},
              {QStringLiteral("phonenumber"), QStringLiteral("t.phone_f")},
              {QStringLiteral("dateofbirth"), QStringLiteral("t.birth")},
              {QStringLiteral("discount"), QStringLiteral("t.discount")},
              {QStringLiteral("id"), QStringLiteral("t.id")}},
};

// A second client with the same identification is refused with 406.
void refuseDuplicate(const Store &store, const QJsonObject &client) {
    const QString ruc = StoredRow(client).text("ruc").trimmed();
    // The folded column narrows the search; the comparison stays exact.
    for (const QJsonObject &other :
         store.where(clientsTable, QStringLiteral("ruc_f"), TableShape::folded(ruc))) {
        if (StoredRow(other).id() != StoredRow(client).id() &&
            StoredRow(other).text("ruc").trimmed() == ruc)
            throw Refusal(406,
                          QStringLiteral("A client with the identification %1 exists.").arg(ruc));
    }
}
} // namespace

namespace clients {

Reply list(const Resources &r, const Call &call) {
    const Records records(r.store);
    const auto build = [&](const QJsonObject &row) { return records.client(row); };
    const PageQuery query = PageQuery::read(call.query());
    const QString key = QStringLiteral("clients");
    const QString address = QStringLiteral("/api/v1/clients");
    if (const auto window = clientsList.window(r.store, query))
        return Reply::json(ListPage::paged(key, ListPage::builtArray(window->rows, build), query,
                                           address, window->total, window->page));
    return Reply::json(ListPage::answer(
        key, ListPage::built(r.store.rows(clientsTable), build), query, address,
        {QStringLiteral("name"), QStringLiteral("ruc"), QStringLiteral("key"),
         QStringLiteral("email"), QStringLiteral("city"), QStringLiteral("phoneNumber")}));
}

Reply create(const Resources &r, const Call &call) {
    QJsonObject client = clientFrom(r.store, call.fields(), r.store.nextId(clientsTable));
    refuseDuplicate(r.store, client);
    const qint64 id = r.store.insert(clientsTable, client);
    return Reply::json(Records(r.store).client(r.store.row(clientsTable, id)));
}

Reply update(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const qint64 id = body.integer("id");
    r.store.row(clientsTable, id);
    const QJsonObject client = clientFrom(r.store, body, id);
    refuseDuplicate(r.store, client);
    r.store.replace(clientsTable, client);
    return Reply::done();
}

Reply remove(const Resources &r, const Call &call) {
    const qint64 id = call.fields().integer("id");
    const QString name = StoredRow(r.store.row(clientsTable, id)).text("name");
    if (r.store.isLinked(QStringLiteral("orders"), QStringLiteral("clientId"), id))
        throw Refusal(409, QStringLiteral("%1 has orders and cannot be deleted.").arg(name));
    r.store.remove(clientsTable, id);
    return Reply::done();
}

} // namespace clients

void addClientsRoutes(Routes &routes) {
    routes.add(api("GET /clients"), clients::list);
    routes.add(api("POST /clients/create"), clients::create);
    routes.add(api("POST /clients/update"), clients::update);
    routes.add(api("POST /clients/delete"), clients::remove);
}
