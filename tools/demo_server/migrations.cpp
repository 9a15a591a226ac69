/*
 * Builds the database schema as SQL text, grouped into numbered steps that are handed out through
 * one accessor. Small helpers turn table and column names into CREATE TABLE and CREATE INDEX
 * statements, and the one step joins these to its own literal statements. Nothing is executed
 * here, and the {seq} mark is still in the texts when they leave, since arg() fills only %1 and
 * %2. Names are pasted into the SQL unquoted, so they have to be plain identifiers.
 */
#include "migrations.h"

namespace {
// The tables whose rows are only read whole or by identifier.
QStringList plainTables(const QStringList &names) {
    // One statement comes out for each name, in the order given, and none for an empty list. These
    // tables get no CREATE INDEX of their own; lookups by id rest on the UNIQUE constraint.
    QStringList statements;
    for (const QString &name : names)
        statements.append(
            QStringLiteral("CREATE TABLE %1 ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL)")
                .arg(name));
    return statements;
}

// Invoices and credit notes both take their columns from here, so a change reaches both tables.
// The columns after body have no NOT NULL, so a row can be written without values for them.
QString documentTable(const QString &name) {
    return QStringLiteral(
               "CREATE TABLE %1 ({seq}, id BIGINT NOT NULL UNIQUE, body TEXT NOT NULL, "
               "search_f TEXT, number_f TEXT, running_number BIGINT, state_f TEXT, state TEXT, "
               "client_name_f TEXT, client_ruc_f TEXT, client_id BIGINT, "
               "created_at TEXT, total DOUBLE PRECISION)")
        .arg(name);
}

// The columns listed here must exist in documentTable(), or the CREATE INDEX fails. For "invoices"
// and "total" the text is CREATE INDEX invoices_total ON invoices (total).
QStringList documentIndexes(const QString &name) {
    QStringList statements;
    for (const QString &column :
         {QStringLiteral("number_f"), QStringLiteral("running_number"),
          QStringLiteral("client_name_f"), QStringLiteral("created_at"), QStringLiteral("total")})
        statements.append(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(name, column));
    // With seq behind state, the rows of one state can be read in seq order without a sort. The
    // name follows the loop's pattern, so adding "state" to the loop's columns would produce the
    // same index name twice.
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
    // Order matters in this list: a table has to come before the indexes that name it. The users
    // table has a TEXT id where the others use BIGINT, because a user's id is a UUID string.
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
    // Serves reads of the orders with one value of open, in seq order.
    s.append(QStringLiteral("CREATE INDEX orders_open ON orders (open, seq)"));
    // A search reads every row's searched texts: from these, not from the rows.
    for (const QString &table : {QStringLiteral("clients"), QStringLiteral("products"),
                                 QStringLiteral("invoices"), QStringLiteral("creditNotes")})
        s.append(QStringLiteral("CREATE INDEX %1_search ON %1 (search_f)").arg(table));
    s += documentIndexes(QStringLiteral("invoices"));
    s += documentIndexes(QStringLiteral("creditNotes"));
    return {1, s};
}
} // namespace

// The list is built on the first call and kept until the program ends, so the reference stays
// valid for callers that hold it.
const QList<Migration> &migrations() {
    static const QList<Migration> steps{first()};
    return steps;
}
