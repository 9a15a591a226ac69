// Clients: the paged search, creation (one client per identification),
// editing and deletion (refused while orders name the client).
#include "resources/clients/clients_routes.h"

#include "contract/clients/clients_api.h"
#include "http/refusal.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "resources/shared/sql_list.h"
#include "store/rows/client_row.h"
#include "store/store.h"
#include "store/table_shapes.h"

namespace {
const QString clientsTable = QStringLiteral("clients");

// A seller the client names: none for 0; one that is not there is refused.
std::optional<qint64> sellerOf(const Store &store, std::optional<qint64> id) {
    // A missing seller and 0 both become "no seller", so 0 is never looked up as an identifier.
    if (!id || *id == 0)
        return std::nullopt;
    // The returned row is dropped; the lookup is made only because it refuses an unknown seller.
    store.row(QStringLiteral("sellers"), *id);
    return id;
}

// The stored row of a sent client under the identifier `id`.
QJsonObject clientRow(const Store &store, CreateClientRequest client, qint64 id) {
    // The request was taken by value, so the cleaned seller identifiers replace the sent ones
    // without changing the caller's copy.
    client.sellerId = sellerOf(store, client.sellerId);
    client.secondSellerId = sellerOf(store, client.secondSellerId);
    return ClientRow::of(id, client);
}

// Describes the client list to the SQL search. Each sort name is tied to a column of the table
// under the alias t set in `from`, so a renamed alias or column has to change here too.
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
void refuseDuplicate(const Store &store, const ClientRow &client) {
    const QString ruc = client.ruc().trimmed();
    // The folded column narrows the search; the comparison stays exact.
    for (const QJsonObject &other :
         store.where(clientsTable, QStringLiteral("ruc_f"), TableShape::folded(ruc))) {
        // Skipping the client's own identifier lets an update keep its identification. Since both
        // sides are trimmed, a sent " 123 " clashes with a stored "123".
        if (ClientRow(other).id() != client.id() && ClientRow(other).ruc().trimmed() == ruc)
            throw Refusal(406,
                          QStringLiteral("A client with the identification %1 exists.").arg(ruc));
    }
}

ClientsStateModel search(const Resources &r, const Call &, const PageQuery &query) {
    const Records records(r.store);
    const auto build = [&](const QJsonObject &row) { return records.clientModel(row); };
    const QString address = QStringLiteral("/api/v1/clients");
    // With a window from SQL, only the rows of that window are turned into models. Without one,
    // every client is built and the query is answered in memory from the fields listed below.
    if (const auto window = clientsList.window(r.store, query))
        return ListPage::paged<ClientsStateModel>(ListPage::built(window->rows, build), query,
                                                  address, window->total, window->page);
    return ListPage::answer<ClientsStateModel>(
        ListPage::built(r.store.rows(clientsTable), build), query, address,
        {QStringLiteral("name"), QStringLiteral("ruc"), QStringLiteral("key"),
         QStringLiteral("email"), QStringLiteral("city"), QStringLiteral("phoneNumber")});
}

ClientModel create(const Resources &r, const Call &, const CreateClientRequest &request) {
    // Unknown sellers are refused while the row is built and duplicates just after, both before
    // the insert, so a refused request adds no client.
    const QJsonObject client = clientRow(r.store, request, r.store.nextId(clientsTable));
    refuseDuplicate(r.store, client);
    const qint64 id = r.store.insert(clientsTable, client);
    // The answer is read back from the store under the identifier that insert returned, so it
    // shows the client as stored.
    return Records(r.store).clientModel(r.store.row(clientsTable, id));
}

void update(const Resources &r, const Call &, const UpdateClientRequest &request) {
    // Looked up only to refuse an unknown client before the sent data is examined.
    r.store.row(clientsTable, request.id);
    // The new row is built from the request alone; nothing is carried over from the stored one.
    const QJsonObject client = clientRow(r.store, request.record, request.id);
    refuseDuplicate(r.store, client);
    r.store.replace(clientsTable, client);
}

void removeClient(const Resources &r, const Call &, const DeleteClientRequest &request) {
    // Reading the name first also refuses an unknown client, and the name is needed for the
    // message below.
    const QString name = ClientRow(r.store.row(clientsTable, request.id)).name();
    // Must come before the removal, or orders would be left with a clientId that leads to no
    // client.
    if (r.store.isLinked(QStringLiteral("orders"), QStringLiteral("clientId"), request.id))
        throw Refusal(409, QStringLiteral("%1 has orders and cannot be deleted.").arg(name));
    r.store.remove(clientsTable, request.id);
}
} // namespace

void addClientsRoutes(Routes &routes) {
    routes.add(ClientsApi::search, search);
    routes.add(ClientsApi::create, create);
    routes.add(ClientsApi::update, update);
    routes.add(ClientsApi::remove, removeClient);
}
