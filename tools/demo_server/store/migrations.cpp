#include "store/migrations.h"

#include "store/account_links.h"
#include "store/database.h"
#include "store/document_figures.h"
#include "store/money.h"
#include "store/rows/order_row.h"
#include "store/store.h"
#include "store/table_shapes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

namespace {
// Every row of a table: its number and its JSON.
QList<std::pair<QVariant, QJsonObject>> storedRows(Database &database, const QString &table) {
    QList<std::pair<QVariant, QJsonObject>> rows;
    QSqlQuery &query = database.run(QStringLiteral("SELECT seq, body FROM %1").arg(table));
    while (query.next())
        rows.append(
            {query.value(0), QJsonDocument::fromJson(query.value(1).toString().toUtf8()).object()});
    query.finish();
    return rows;
}

// The tables whose rows are only read whole or by identifier.
QStringList plainTables(const QStringList &names) {
    QStringList statements;
    for (const QString &name : names)
        statements.append(
            QStringLiteral("CREATE TABLE %1 ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL)")
                .arg(name));
    return statements;
}

QString documentTable(const QString &name) {
    return QStringLiteral(
               "CREATE TABLE %1 ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL, "
               "search_f TEXT, number_f TEXT, running_number BIGINT, state_f TEXT, state TEXT, "
               "client_name_f TEXT, client_ruc_f TEXT, client_id BIGINT, "
               "created_at TEXT, total DOUBLE PRECISION)")
        .arg(name);
}

QStringList documentIndexes(const QString &name) {
    QStringList statements;
    for (const QString &column :
         {QStringLiteral("number_f"), QStringLiteral("running_number"),
          QStringLiteral("client_name_f"), QStringLiteral("created_at"), QStringLiteral("total")})
        statements.append(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(name, column));
    statements.append(QStringLiteral("CREATE INDEX %1_state ON %1 (state, seq)").arg(name));
    return statements;
}

QStringList indexes(const QString &table, const QStringList &columns) {
    QStringList statements;
    for (const QString &column : columns)
        statements.append(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(table, column));
    return statements;
}

Migration first() {
    QStringList s{
        QStringLiteral("CREATE TABLE company (id BIGINT PRIMARY KEY, body TEXT NOT NULL)"),
        // The identifiers each row names (see TableShape), by the row's number.
        QStringLiteral("CREATE TABLE links (tbl TEXT NOT NULL, name TEXT NOT NULL, "
                       "value BIGINT NOT NULL, seq BIGINT NOT NULL)"),
        QStringLiteral("CREATE INDEX links_by_value ON links (tbl, name, value)"),
        QStringLiteral("CREATE INDEX links_by_row ON links (tbl, seq)"),
        QStringLiteral("CREATE TABLE users ({seq}, id TEXT NOT NULL UNIQUE, body TEXT NOT NULL)"),
        QStringLiteral(
            "CREATE TABLE sellers ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL, "
            "name_f TEXT, key_f TEXT)"),
        QStringLiteral(
            "CREATE TABLE products ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL, "
            "search_f TEXT, code_f TEXT, alternate_f TEXT, name_f TEXT, price DOUBLE PRECISION, "
            "stock DOUBLE PRECISION, discount DOUBLE PRECISION, uncounted BIGINT, "
            "brand_id BIGINT, family_id BIGINT, unit_id BIGINT, good_type_id BIGINT, "
            "warehouse_id BIGINT)"),
        QStringLiteral(
            "CREATE TABLE clients ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL, "
            "search_f TEXT, name_f TEXT, ruc_f TEXT, key_f TEXT, email_f TEXT, city_f TEXT, "
            "address_f TEXT, phone_f TEXT, birth TEXT, discount DOUBLE PRECISION)"),
        QStringLiteral("CREATE TABLE orders ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL, "
                       "number_f TEXT, running_number BIGINT, state_f TEXT, open BIGINT, "
                       "client_id BIGINT, created_at TEXT, total DOUBLE PRECISION)"),
        documentTable(QStringLiteral("invoices")),
        documentTable(QStringLiteral("creditNotes")),
    };
    s += plainTables({QStringLiteral("roles"), QStringLiteral("parameters"),
                      QStringLiteral("taxes"), QStringLiteral("warehouses"),
                      QStringLiteral("families"), QStringLiteral("pricesRange"),
                      QStringLiteral("payments"), QStringLiteral("refunds")});
    s += indexes(QStringLiteral("sellers"), {QStringLiteral("name_f"), QStringLiteral("key_f")});
    s += indexes(QStringLiteral("products"),
                 {QStringLiteral("code_f"), QStringLiteral("name_f"), QStringLiteral("price"),
                  QStringLiteral("stock"), QStringLiteral("family_id")});
    s += indexes(QStringLiteral("clients"),
                 {QStringLiteral("name_f"), QStringLiteral("ruc_f"), QStringLiteral("city_f"),
                  QStringLiteral("address_f"), QStringLiteral("phone_f"), QStringLiteral("birth")});
    s += indexes(QStringLiteral("orders"),
                 {QStringLiteral("number_f"), QStringLiteral("running_number"),
                  QStringLiteral("client_id"), QStringLiteral("created_at"),
                  QStringLiteral("total")});
    s.append(QStringLiteral("CREATE INDEX orders_open ON orders (open, seq)"));
    // A search reads every row's searched texts: from these, not from the rows.
    for (const QString &table : {QStringLiteral("clients"), QStringLiteral("products"),
                                 QStringLiteral("invoices"), QStringLiteral("creditNotes")})
        s.append(QStringLiteral("CREATE INDEX %1_search ON %1 (search_f)").arg(table));
    s += documentIndexes(QStringLiteral("invoices"));
    s += documentIndexes(QStringLiteral("creditNotes"));
    return {1, s};
}

// An SQLite full-text table over `columns` of `table` that finds any piece of
// three characters or more, as the search does: the texts are folded already,
// so it compares them as they are. It keeps no copy of the texts, and
// triggers keep it in step with the table's rows.
QStringList textIndex(const QString &table, const QStringList &columns) {
    const QString index = table + QStringLiteral("_text");
    const QString names = columns.join(QLatin1String(", "));
    const auto valuesOf = [&columns](const QString &row) {
        QStringList values;
        for (const QString &column : columns)
            values.append(row + u'.' + column);
        return values.join(QLatin1String(", "));
    };
    QStringList changed;
    for (const QString &column : columns)
        changed.append(QStringLiteral("old.%1 IS NOT new.%1").arg(column));
    const QString insertNew = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (new.seq, %3);")
                                  .arg(index, names, valuesOf(QStringLiteral("new")));
    const QString deleteOld =
        QStringLiteral("INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', old.seq, %3);")
            .arg(index, names, valuesOf(QStringLiteral("old")));
    return {
        QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='%3', content_rowid='seq', "
                       "tokenize='trigram case_sensitive 1')")
            .arg(index, names, table),
        QStringLiteral("CREATE TRIGGER %1_added AFTER INSERT ON %2 BEGIN %3 END")
            .arg(index, table, insertNew),
        QStringLiteral("CREATE TRIGGER %1_removed AFTER DELETE ON %2 BEGIN %3 END")
            .arg(index, table, deleteOld),
        QStringLiteral("CREATE TRIGGER %1_changed AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN %5 %6 END")
            .arg(index, names, table, changed.join(QLatin1String(" OR ")), deleteOld, insertNew),
        QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(index),
    };
}

// Searches that find a piece of text without reading every row, and the
// order list's client kept on each order (as the client is now), so that it
// sorts and searches by the client's name through indexes of its own. A
// search that many rows match reads one narrow index, not the rows: each
// list searches one column (with the state for the documents).
Migration textSearches() {
    QStringList s{
        QStringLiteral("ALTER TABLE orders ADD COLUMN client_name_f TEXT"),
        QStringLiteral("ALTER TABLE orders ADD COLUMN client_ruc_f TEXT"),
        QStringLiteral("ALTER TABLE orders ADD COLUMN search_f TEXT"),
        QStringLiteral("UPDATE orders SET "
                       "client_name_f = (SELECT c.name_f FROM clients c WHERE c.id = "
                       "orders.client_id), "
                       "client_ruc_f = (SELECT c.ruc_f FROM clients c WHERE c.id = "
                       "orders.client_id)"),
        QStringLiteral("UPDATE orders SET search_f = COALESCE(number_f, '') || {sep} || "
                       "COALESCE(client_name_f, '') || {sep} || COALESCE(client_ruc_f, '') || "
                       "{sep} || COALESCE(state_f, '')"),
        QStringLiteral("CREATE INDEX orders_search ON orders (search_f)"),
    };
    s += indexes(QStringLiteral("orders"),
                 {QStringLiteral("client_name_f"), QStringLiteral("client_ruc_f")});
    // The lists of open orders and of the documents in one state search
    // within them.
    s.append(QStringLiteral("CREATE INDEX orders_open_search ON orders (open, search_f)"));
    for (const QString &table : {QStringLiteral("invoices"), QStringLiteral("creditNotes")}) {
        s.append(QStringLiteral("DROP INDEX %1_search").arg(table));
        s.append(QStringLiteral("CREATE INDEX %1_search ON %1 (search_f, state_f)").arg(table));
        s.append(QStringLiteral("CREATE INDEX %1_state_search ON %1 (state, search_f)").arg(table));
    }
    QStringList sqlite;
    for (const QString &table :
         {QStringLiteral("clients"), QStringLiteral("products"), QStringLiteral("orders")})
        sqlite += textIndex(table, {QStringLiteral("search_f")});
    for (const QString &table : {QStringLiteral("invoices"), QStringLiteral("creditNotes")})
        sqlite += textIndex(table, {QStringLiteral("search_f"), QStringLiteral("state_f")});
    return {2, s, sqlite};
}

// The cash drawers: one row per cashier and day, read whole.
Migration drawers() {
    return {3, plainTables({QStringLiteral("drawers")})};
}

// The company's document templates, read whole.
Migration templates() {
    return {4, plainTables({QStringLiteral("templates")})};
}
// Money in whole cents: the amounts of the stored documents, payments,
// refunds and drawers, which were numbers with decimals (some below the
// cent), and the documents' total columns, which the lists sort by. The
// invoices and credit notes get their figures; an order gets its figures when
// it is next read or written (they need the catalogue's tax records).
Migration amountsInCents() {
    QStringList postgres;
    for (const QString &table :
         {QStringLiteral("orders"), QStringLiteral("invoices"), QStringLiteral("creditNotes")})
        postgres.append(
            QStringLiteral("ALTER TABLE %1 ALTER COLUMN total TYPE BIGINT USING ROUND(total * 100)")
                .arg(table));
    const auto convert = [](Database &database) {
        for (const QString &table :
             {QStringLiteral("orders"), QStringLiteral("invoices"), QStringLiteral("creditNotes"),
              QStringLiteral("payments"), QStringLiteral("refunds"), QStringLiteral("drawers")}) {
            const bool hasTotal = table == QLatin1String("orders") ||
                                  table == QLatin1String("invoices") ||
                                  table == QLatin1String("creditNotes");
            const QList<std::pair<QVariant, QJsonObject>> rows = storedRows(database, table);
            for (const auto &[seq, body] : rows) {
                QJsonObject converted = StoredAmounts::fromFile(table, body);
                // An invoice or a credit note keeps its total and its lines as the
                // client reads them: its figures are shared out over that total.
                if (table == QLatin1String("invoices") || table == QLatin1String("creditNotes"))
                    DocumentFigures::ofDocument(converted).storeIn(converted);
                const QString text =
                    QString::fromUtf8(QJsonDocument(converted).toJson(QJsonDocument::Compact));
                if (hasTotal)
                    database.run(QStringLiteral("UPDATE %1 SET body = ?, total = ? WHERE seq = ?")
                                     .arg(table),
                                 {text, Money::stored(converted, "total").inCents(), seq});
                else
                    database.run(QStringLiteral("UPDATE %1 SET body = ? WHERE seq = ?").arg(table),
                                 {text, seq});
            }
        }
    };
    return {5, {}, {}, postgres, convert};
}

// The sign-ins and the counts of the throttle, which every server of one
// database shares. A token is kept as its SHA-256; times are milliseconds
// since 1970 (UTC).
Migration signIns() {
    QStringList s{
        QStringLiteral("CREATE TABLE sign_in_tokens (token TEXT PRIMARY KEY, "
                       "refresh BIGINT NOT NULL, user_id TEXT NOT NULL, sign_in TEXT NOT NULL, "
                       "expires BIGINT NOT NULL, used BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE throttle_counts (name TEXT PRIMARY KEY, "
                       "attempts BIGINT NOT NULL, last_at BIGINT NOT NULL, "
                       "until_at BIGINT NOT NULL)"),
    };
    s += indexes(QStringLiteral("sign_in_tokens"),
                 {QStringLiteral("user_id"), QStringLiteral("sign_in"), QStringLiteral("expires")});
    s += indexes(QStringLiteral("throttle_counts"), {QStringLiteral("last_at")});
    return {6, s};
}

// What the dashboard and the drawer sum, beside each row, so that a period's
// or a day's figures are read through indexes instead of from every stored
// row: the documents' and orders' user, moment (in milliseconds since 1970)
// and whether they count; the payments' and refunds' document, type and
// amount; and the documents' lines in a table of their own. The stored rows
// give them their values.
Migration figures() {
    QStringList s;
    const auto addColumns = [&s](const QString &table, const QStringList &columns) {
        for (const QString &column : columns)
            s.append(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, column));
    };
    const QStringList counted{QStringLiteral("user_id TEXT"), QStringLiteral("live BIGINT"),
                              QStringLiteral("created_ms BIGINT")};
    addColumns(QStringLiteral("invoices"),
               counted + QStringList{QStringLiteral("dated_ms BIGINT")});
    addColumns(QStringLiteral("creditNotes"), counted);
    addColumns(QStringLiteral("orders"), counted);
    addColumns(QStringLiteral("payments"),
               {QStringLiteral("invoice_id BIGINT"), QStringLiteral("payment_type TEXT"),
                QStringLiteral("paid BIGINT")});
    addColumns(QStringLiteral("refunds"),
               {QStringLiteral("credit_note_id BIGINT"), QStringLiteral("payment_type TEXT"),
                QStringLiteral("paid BIGINT")});
    s += QStringList{
        // Each line with what picks it: whether its document counts, the
        // document's user and moment (an invoice's date, a credit note's making).
        QStringLiteral("CREATE TABLE document_lines (tbl TEXT NOT NULL, seq BIGINT NOT NULL, "
                       "product_id BIGINT NOT NULL, quantity DOUBLE PRECISION NOT NULL, "
                       "total BIGINT NOT NULL, live BIGINT, user_id TEXT, moment_ms BIGINT)"),
        QStringLiteral("CREATE INDEX document_lines_by_row ON document_lines (tbl, seq)"),
        // The indexes hold what is summed, so that a period's sums read them alone.
        QStringLiteral("CREATE INDEX document_lines_figures ON document_lines "
                       "(tbl, live, moment_ms, user_id, product_id, quantity, total, seq)"),
        QStringLiteral("CREATE INDEX invoices_figures ON invoices "
                       "(live, dated_ms, user_id, client_id, total, id)"),
        // A client's first invoice.
        QStringLiteral(
            "CREATE INDEX invoices_client_first ON invoices (client_id, live, dated_ms)"),
        QStringLiteral("CREATE INDEX creditNotes_figures ON creditNotes (created_ms, user_id, id)"),
        QStringLiteral("CREATE INDEX orders_figures ON orders (live, created_ms, user_id, total)"),
        // A cashier's documents of a day.
        QStringLiteral("CREATE INDEX invoices_day ON invoices (user_id, created_ms)"),
        QStringLiteral("CREATE INDEX creditNotes_day ON creditNotes (user_id, created_ms)"),
        QStringLiteral(
            "CREATE INDEX payments_invoice ON payments (invoice_id, payment_type, paid)"),
        QStringLiteral(
            "CREATE INDEX refunds_credit_note ON refunds (credit_note_id, payment_type, paid)"),
    };
    const auto fill = [](Database &database) {
        const QStringList added{QStringLiteral("user_id"),      QStringLiteral("live"),
                                QStringLiteral("created_ms"),   QStringLiteral("dated_ms"),
                                QStringLiteral("invoice_id"),   QStringLiteral("credit_note_id"),
                                QStringLiteral("payment_type"), QStringLiteral("paid")};
        for (const QString &table :
             {QStringLiteral("invoices"), QStringLiteral("creditNotes"), QStringLiteral("orders"),
              QStringLiteral("payments"), QStringLiteral("refunds")}) {
            const TableShape &shape = TableShape::of(table);
            QList<const TableShape::Column *> columns;
            QStringList assignments;
            for (const TableShape::Column &column : shape.columns) {
                if (added.contains(column.name)) {
                    columns.append(&column);
                    assignments.append(column.name + QStringLiteral(" = ?"));
                }
            }
            const QList<std::pair<QVariant, QJsonObject>> rows = storedRows(database, table);
            const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE seq = ?")
                                       .arg(table, assignments.join(QLatin1String(", ")));
            const QString insertItem = shape.items ? shape.items->insert() : QString();
            for (const auto &[seq, body] : rows) {
                QVariantList values;
                for (const TableShape::Column *column : columns)
                    values.append(column->value(body));
                database.run(update, values + QVariantList{seq});
                if (!shape.items)
                    continue;
                for (const QVariantList &item : shape.items->rows(body))
                    database.run(insertItem, QVariantList{table, seq} + item);
            }
        }
    };
    return {7, s, {}, {}, fill};
}

// The parts of an import sent in parts (ImportParts), kept until its last.
Migration importParts() {
    return {8,
            {QStringLiteral("CREATE TABLE import_parts (import_id TEXT NOT NULL, "
                            "user_id TEXT NOT NULL, kind TEXT NOT NULL, part BIGINT NOT NULL, "
                            "body TEXT NOT NULL, row_count BIGINT NOT NULL, "
                            "kept_at BIGINT NOT NULL, "
                            "PRIMARY KEY (import_id, user_id, kind, part))"),
             QStringLiteral("CREATE INDEX import_parts_kept_at ON import_parts (kept_at)")}};
}

// Who opened the cash drawer without a sale, and when; and the rights of it and
// of the till's settings, granted to the roles that administer roles (an
// administrator could grant them to itself).
Migration drawerOpenings() {
    const auto grant = [](Database &database) {
        const QStringList added{QStringLiteral("/settings/till"),
                                QStringLiteral("Action/drawerbalance/openDrawer")};
        for (const auto &[seq, role] : storedRows(database, QStringLiteral("roles"))) {
            QStringList routes;
            for (const QJsonValue &route : role.value(QStringLiteral("routes")).toArray())
                routes.append(route.toString());
            if (!routes.contains(QStringLiteral("/settings/rolespermissions")))
                continue;
            for (const QString &right : added) {
                if (!routes.contains(right))
                    routes.append(right);
            }
            QJsonObject changed = role;
            changed.insert(QStringLiteral("routes"), QJsonArray::fromStringList(routes));
            database.run(
                QStringLiteral("UPDATE roles SET body = ? WHERE seq = ?"),
                {QString::fromUtf8(QJsonDocument(changed).toJson(QJsonDocument::Compact)), seq});
        }
    };
    return {9,
            {QStringLiteral("CREATE TABLE drawer_openings ({seq}, user_id TEXT NOT NULL, "
                            "opened_ms BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX drawer_openings_opened ON drawer_openings (opened_ms)")},
            {},
            {},
            grant};
}

// The keys of the create requests that carried one (RequestKeys), kept a day.
Migration requestKeys() {
    return {10,
            {QStringLiteral("CREATE TABLE request_keys (request_key TEXT NOT NULL, "
                            "user_id TEXT NOT NULL, route TEXT NOT NULL, result BIGINT NOT NULL, "
                            "kept_at BIGINT NOT NULL, PRIMARY KEY (request_key, user_id, route))"),
             QStringLiteral("CREATE INDEX request_keys_kept_at ON request_keys (kept_at)")}};
}

// Each table's searched texts joined 32 rows at a time (by row number), kept
// apart by the byte 0xFF, so that counting the rows that hold a text reads a
// few thousand joins instead of every row (SqliteTextSearch::rowsHolding).
// Triggers join a part again when one of its rows comes, goes or changes
// its text. SQLite only; on PostgreSQL the rows are counted.
QStringList searchParts(const QString &table) {
    const QString parts = table + QStringLiteral("_search_parts");
    const QString joined =
        QStringLiteral("CAST(group_concat(search_f, CAST(x'ff' AS TEXT)) AS BLOB)");
    const auto joinAgain = [&](const QString &row) {
        return QStringLiteral("INSERT OR REPLACE INTO %1 (part, texts) SELECT %2.seq >> 5, "
                              "COALESCE(%3, x'') FROM %4 WHERE seq BETWEEN (%2.seq >> 5) << 5 "
                              "AND ((%2.seq >> 5) << 5) + 31;")
            .arg(parts, row, joined, table);
    };
    return {
        QStringLiteral("CREATE TABLE %1 (part INTEGER PRIMARY KEY, texts BLOB NOT NULL)")
            .arg(parts),
        QStringLiteral("INSERT INTO %1 (part, texts) SELECT seq >> 5, %2 FROM %3 GROUP BY seq >> 5")
            .arg(parts, joined, table),
        QStringLiteral("CREATE TRIGGER %1_added AFTER INSERT ON %2 BEGIN %3 END")
            .arg(parts, table, joinAgain(QStringLiteral("new"))),
        QStringLiteral("CREATE TRIGGER %1_removed AFTER DELETE ON %2 BEGIN %3 END")
            .arg(parts, table, joinAgain(QStringLiteral("old"))),
        QStringLiteral("CREATE TRIGGER %1_changed AFTER UPDATE OF seq, search_f ON %2 "
                       "WHEN old.search_f IS NOT new.search_f OR old.seq IS NOT new.seq "
                       "BEGIN %3 %4 END")
            .arg(parts, table, joinAgain(QStringLiteral("old")), joinAgain(QStringLiteral("new"))),
    };
}

// The lists searched in one column without a filter count their rows from
// their joined texts.
Migration searchedParts() {
    QStringList sqlite;
    for (const QString &table :
         {QStringLiteral("clients"), QStringLiteral("products"), QStringLiteral("orders")})
        sqlite += searchParts(table);
    return {11, {}, sqlite};
}

// Each request key with its body's fingerprint, so that the key sent with
// another body is told apart (RequestKeys); keys kept before have none.
Migration requestKeyBodies() {
    return {12, {QStringLiteral("ALTER TABLE request_keys ADD COLUMN body_hash TEXT")}};
}

// Whether an order waits in the kitchen (TableShape), beside each order: the
// board shows every order with units to serve, an invoiced one too, and reads
// them through an index instead of from every order ever made. The orders
// completed before, which the board never showed, were served outside it:
// they do not come back to it.
Migration kitchenOrders() {
    const auto fill = [](Database &database) {
        for (const auto &[seq, body] : storedRows(database, QStringLiteral("orders"))) {
            const OrderRow order(body);
            const bool open = order.state() == QLatin1String("Active") ||
                              order.state() == QLatin1String("Created");
            database.run(QStringLiteral("UPDATE orders SET kitchen_waiting = ? WHERE seq = ?"),
                         {int(open && order.waitsInKitchen()), seq});
        }
    };
    return {13,
            {QStringLiteral("ALTER TABLE orders ADD COLUMN kitchen_waiting BIGINT"),
             QStringLiteral("CREATE INDEX orders_kitchen_waiting ON orders (kitchen_waiting)")},
            {},
            {},
            fill};
}

// The account links' tokens, which users' records kept in clear, kept as
// their SHA-256 with the moment they expire (AccountLinks), from this step.
Migration hashedLinks() {
    const auto convert = [](Database &database) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const auto &[seq, body] : storedRows(database, QStringLiteral("users"))) {
            QJsonObject user = body;
            AccountLinks::hashClearTokens(user, now);
            if (user != body)
                database.run(
                    QStringLiteral("UPDATE users SET body = ? WHERE seq = ?"),
                    {QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact)), seq});
        }
    };
    return {14, {}, {}, {}, convert};
}

// Where an import is staged before it is published (Store::stage, publish):
// for each table an import writes, a table of the same columns and three of
// its own (the import's key, the row's place in it, whether it replaces a
// stored row), and the links of the staged rows. A later step that adds a
// column to one of these tables adds it to its staged table too. And each
// table's count of committed changes (Store::versions), by which an import
// sees whether what it checked has changed since.
Migration stagedImports() {
    QStringList s;
    for (const QString &table : Store::stagedTables()) {
        const QString staged = Store::stagedTable(table);
        s += QStringList{
            QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 WHERE 1 = 0").arg(staged, table),
            QStringLiteral("ALTER TABLE %1 ADD COLUMN stage_key TEXT").arg(staged),
            QStringLiteral("ALTER TABLE %1 ADD COLUMN stage_n BIGINT").arg(staged),
            QStringLiteral("ALTER TABLE %1 ADD COLUMN replaces BIGINT").arg(staged),
            QStringLiteral("CREATE INDEX %1_key ON %1 (stage_key, id)").arg(staged)};
    }
    s += QStringList{
        QStringLiteral("CREATE TABLE staged_links (stage_key TEXT NOT NULL, id BIGINT NOT NULL, "
                       "name TEXT NOT NULL, value BIGINT NOT NULL)"),
        QStringLiteral("CREATE INDEX staged_links_key ON staged_links (stage_key, id)"),
        QStringLiteral(
            "CREATE TABLE table_versions (tbl TEXT PRIMARY KEY, version BIGINT NOT NULL)")};
    return {15, s};
}
} // namespace

const QList<Migration> &migrations() {
    static const QList<Migration> steps{
        first(),         textSearches(),     drawers(),       templates(),      amountsInCents(),
        signIns(),       figures(),          importParts(),   drawerOpenings(), requestKeys(),
        searchedParts(), requestKeyBodies(), kitchenOrders(), hashedLinks(),    stagedImports()};
    return steps;
}
