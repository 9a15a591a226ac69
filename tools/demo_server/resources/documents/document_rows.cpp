#include "resources/documents/document_rows.h"

#include "resources/payments/voucher_pictures.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "store/money.h"
#include "store/sql_list.h"
#include "store/store.h"

#include <QJsonArray>

#include <algorithm>

namespace {
QJsonValue field(const QJsonObject &row, const QString &key) {
    return row.value(key);
}

QJsonValue field(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key));
}
} // namespace

QJsonObject DocumentRows::listRow(const Store &store, const QJsonObject &stored) const {
    const QJsonObject header{
        {QStringLiteral("id"), field(stored, "id").toInteger()},
        {QStringLiteral("companyId"), field(store.company(), "id").toInteger()},
        {QStringLiteral("userId"), field(stored, "userId").toString()},
        {QStringLiteral("clientId"), field(stored, "clientId").toInteger()},
        {QStringLiteral("invoiceNumber"), field(stored, numberKey).toString()},
        {QStringLiteral("total"), Money::stored(stored, "total").toWire()},
        {QStringLiteral("discountTotal"), Money::stored(stored, "discountTotal").toWire()},
        {QStringLiteral("taxTotal"), Money::stored(stored, "taxTotal").toWire()},
        {QStringLiteral("subtotal"), Money::stored(stored, "subtotal").toWire()},
        {QStringLiteral("comment"), Records::textOrNull(field(stored, "comment"))},
        {QStringLiteral("state"), field(stored, "state").toString()},
        {QStringLiteral("createdAt"), field(stored, "createdAt").toString()},
        {QStringLiteral("type"), type},
    };
    const QJsonObject client = field(stored, "client").toObject();
    return {
        {headerKey, header},
        {QStringLiteral("clientId"), field(stored, "clientId").toInteger()},
        {QStringLiteral("clientName"), field(client, "name").toString()},
        {QStringLiteral("clientRuc"), field(client, "ruc").toString()},
        {QStringLiteral("sendToERP"), field(stored, "sendToERP").toBool()},
        {QStringLiteral("sendToSRI"), field(stored, "sendToSRI").toBool()},
        {QStringLiteral("authorizedSRI"), field(stored, "authorizedSRI").toBool()},
        {QStringLiteral("errorSRI"), field(stored, "errorSRI").toBool()},
        {QStringLiteral("errorErp"), Records::textOrNull(field(stored, "errorErp"))},
    };
}

QJsonObject DocumentRows::listPage(const Store &store, const QString &table, const ListQuery &query,
                                   const QString &listKey, const QString &baseUrl,
                                   const std::optional<QString> &state) const {
    const QString header = headerKey.toLower() + u'.';
    QStringList searched{header + QStringLiteral("invoicenumber"), QStringLiteral("clientName"),
                         QStringLiteral("clientRuc")};
    SqlList list{
        .from = table + QStringLiteral(" t"),
        .searched = {QStringLiteral("t.search_f")},
        .textIndex = table + QStringLiteral("_text"),
        .sorts = {{header + QStringLiteral("invoicenumber"), QStringLiteral("t.number_f")},
                  {QStringLiteral("clientname"), QStringLiteral("t.client_name_f")},
                  {QStringLiteral("clientruc"), QStringLiteral("t.client_ruc_f")},
                  {QStringLiteral("clientid"), QStringLiteral("t.client_id")},
                  {header + QStringLiteral("createdat"), QStringLiteral("t.created_at")},
                  {header + QStringLiteral("total"), QStringLiteral("t.total")},
                  {header + QStringLiteral("state"), QStringLiteral("t.state_f")},
                  {header + QStringLiteral("id"), QStringLiteral("t.id")}},
        .newestFirst = true,
    };
    if (!state) {
        searched.append(header + QStringLiteral("state"));
        list.searched.append(QStringLiteral("t.state_f"));
    }
    QList<SqlList::Filter> filters;
    if (state)
        filters.append({QStringLiteral("t.state = ?"), {*state}});
    const auto build = [&](const QJsonObject &stored) { return listRow(store, stored); };
    if (const auto window = list.window(store, query, filters))
        return ListPage::paged(listKey, ListPage::builtArray(window->rows, build), query, baseUrl,
                               window->total, window->page);
    // A sort the database does not keep: every row, sorted here.
    QList<QJsonObject> rows;
    for (const QJsonObject &stored :
         state ? store.where(table, QStringLiteral("state"), *state) : store.rows(table))
        rows.append(build(stored));
    std::reverse(rows.begin(), rows.end());
    return ListPage::answer(listKey, rows, query, baseUrl, searched);
}

QJsonObject DocumentRows::view(const Store &store, const QJsonObject &stored,
                               const QString &paymentsTable, const QString &origin) const {
    QJsonObject answer;
    for (const QString &key : viewKeys)
        answer.insert(key, field(stored, key));
    answer.insert(QStringLiteral("products"),
                  StoredAmounts::linesForWire(field(stored, "products").toArray()));
    QJsonArray payments;
    const qint64 id = field(stored, "id").toInteger();
    for (const QJsonObject &payment : store.linked(paymentsTable, linkKey, id))
        payments.append(VoucherPictures::shown(payment, origin));
    answer.insert(QStringLiteral("payments"), payments);
    return answer;
}

void DocumentRows::markSentToSri(QJsonObject &stored) {
    stored.insert(QStringLiteral("sendToSRI"), true);
    stored.insert(QStringLiteral("authorizedSRI"), true);
    stored.insert(QStringLiteral("errorSRI"), false);
}
