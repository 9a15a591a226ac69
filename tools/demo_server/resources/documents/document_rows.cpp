/*
 * Turns stored tax documents into the JSON of a list page or of a single view. A list is first
 * asked of the database through SqlList; when that gives no window, the rows are read here and
 * ListPage makes the page from them. Both ways build a row with listRow, which nests the shared
 * header under the row's header key. The struct's fields supply the keys in which one kind of
 * document differs from another.
 */
#include "resources/documents/document_rows.h"

#include "resources/payments/voucher_pictures.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "resources/shared/sql_list.h"
#include "store/money.h"
#include "store/store.h"
#include "store/stored_row.h"

#include <QJsonArray>

#include <algorithm>

QJsonObject DocumentRows::header(const Store &store, const DocumentRow &stored,
                                 const QString &number, const QString &type) {
    // The company id is that of the store's company, not a field of the document. Number and type
    // come from the caller, because the kinds of document keep their number under different keys.
    return {
        {QStringLiteral("id"), stored.id()},
        {QStringLiteral("companyId"), StoredRow(store.company()).id()},
        {QStringLiteral("userId"), stored.userId()},
        {QStringLiteral("clientId"), stored.clientId()},
        {QStringLiteral("invoiceNumber"), number},
        {QStringLiteral("total"), stored.total().toWire()},
        {QStringLiteral("discountTotal"), stored.discountTotal().toWire()},
        {QStringLiteral("taxTotal"), stored.taxTotal().toWire()},
        {QStringLiteral("subtotal"), stored.subtotal().toWire()},
        {QStringLiteral("comment"), Records::textOrNull(stored.value("comment"))},
        {QStringLiteral("state"), stored.state()},
        {QStringLiteral("createdAt"), stored.createdAt()},
        {QStringLiteral("type"), type},
    };
}

QJsonObject DocumentRows::listRow(const Store &store, const DocumentRow &stored) const {
    const QJsonObject header =
        DocumentRows::header(store, stored, stored.json().value(numberKey).toString(), type);
    const StoredRow client = stored.client();
    return {
        {headerKey, header},
        {QStringLiteral("clientId"), stored.clientId()},
        {QStringLiteral("clientName"), client.text("name")},
        {QStringLiteral("clientRuc"), client.text("ruc")},
        {QStringLiteral("sendToERP"), stored.flag("sendToERP")},
        {QStringLiteral("sendToSRI"), stored.flag("sendToSRI")},
        {QStringLiteral("authorizedSRI"), stored.flag("authorizedSRI")},
        {QStringLiteral("errorSRI"), stored.flag("errorSRI")},
        {QStringLiteral("errorErp"), Records::textOrNull(stored.value("errorErp"))},
    };
}

QJsonObject DocumentRows::listPage(const Store &store, const QString &table, const PageQuery &query,
                                   const QString &listKey, const QString &baseUrl,
                                   const std::optional<QString> &state) const {
    // Header fields are named by a dotted path in lower case: a header key of "creditNote" gives
    // "creditnote.total" as a sort name.
    const QString header = headerKey.toLower() + u'.';
    QStringList searched{header + QStringLiteral("invoicenumber"), QStringLiteral("clientName"),
                         QStringLiteral("clientRuc")};
    // Each pair leads from a sort name to the column that answers it. A new sortable column needs
    // its pair here, or sorting by it reads the whole table below.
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
    // Within one state the state tells no rows apart, so it is searched only in the unfiltered
    // list. Both search lists are extended together, so that the two ways of answering search the
    // same fields.
    if (!state) {
        searched.append(header + QStringLiteral("state"));
        list.searched.append(QStringLiteral("t.state_f"));
    }
    QList<SqlList::Filter> filters;
    if (state)
        filters.append({QStringLiteral("t.state = ?"), {*state}});
    // For a window this runs on the window's rows alone; the loop further down runs listRow on
    // every row of the table or state.
    const auto build = [&](const QJsonObject &stored) { return listRow(store, stored); };
    if (const auto window = list.window(store, query, filters))
        return ListPage::paged(listKey, ListPage::builtArray(window->rows, build), query, baseUrl,
                               window->total, window->page);
    // A sort the database does not keep: every row, sorted here.
    QList<QJsonObject> rows;
    for (const QJsonObject &stored :
         state ? store.where(table, QStringLiteral("state"), *state) : store.rows(table))
        rows.append(build(stored));
    // Turned round before ListPage gets them, so that the order without a sort agrees with
    // newestFirst above.
    std::reverse(rows.begin(), rows.end());
    return ListPage::answer(listKey, rows, query, baseUrl, searched);
}

QJsonObject DocumentRows::view(const Store &store, const DocumentRow &stored,
                               const QString &paymentsTable, const QString &origin) const {
    QJsonObject answer;
    // A field the document lacks yields an undefined value, which QJsonObject does not insert, so
    // the key is absent from the answer and not null. Products and payments are set after this
    // loop and would replace a copied field of the same name.
    for (const QString &key : viewKeys)
        answer.insert(key, stored.json().value(key));
    answer.insert(QStringLiteral("products"), StoredAmounts::linesForWire(stored.products()));
    QJsonArray payments;
    const qint64 id = stored.id();
    for (const QJsonObject &payment : store.linked(paymentsTable, linkKey, id))
        payments.append(VoucherPictures::shown(payment, origin));
    answer.insert(QStringLiteral("payments"), payments);
    return answer;
}

// Changes only the object passed in; nothing is written to the store here, so the caller has to
// save it.
void DocumentRows::markSentToSri(QJsonObject &stored) {
    stored.insert(QStringLiteral("sendToSRI"), true);
    stored.insert(QStringLiteral("authorizedSRI"), true);
    stored.insert(QStringLiteral("errorSRI"), false);
}
