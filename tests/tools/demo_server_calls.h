#pragma once

#include "demo_server_process.h"
#include "raw_exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

// What the tests of the demo server's own answers share: bodies, a sign-in,
// and text as its searches and sorts compare it.
namespace DemoServerCalls {
inline QByteArray json(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The SQLite statements that take a database back to before the step that
// joins the searched texts (step 11), without changing its schema version.
inline QStringList beforeTheJoinedTextsStep() {
    QStringList statements;
    for (const char *table : {"clients", "products", "orders"}) {
        for (const char *step :
             {"DROP TRIGGER %1_search_parts_added", "DROP TRIGGER %1_search_parts_removed",
              "DROP TRIGGER %1_search_parts_changed", "DROP TABLE %1_search_parts"})
            statements.append(QString::fromLatin1(step).arg(QLatin1String(table)));
    }
    return statements;
}

// The SQLite statements that take a database back to before the step that
// makes the imports' staged tables and the tables' versions (step 15),
// without changing its schema version.
inline QStringList beforeTheStagedImportsStep() {
    QStringList statements{QStringLiteral("DROP TABLE staged_links"),
                           QStringLiteral("DROP TABLE table_versions")};
    for (const char *table : {"families", "parameters", "clients", "products", "pricesRange"})
        statements.append(QStringLiteral("DROP TABLE staged_%1").arg(QLatin1String(table)));
    return statements;
}
// The SQLite statements that take a database back to before the step that
// marks the orders waiting in the kitchen (step 13) and the steps after it,
// without changing its schema version.
inline QStringList beforeTheKitchenStep() {
    return beforeTheStagedImportsStep() +
           QStringList{QStringLiteral("DROP INDEX orders_kitchen_waiting"),
                       QStringLiteral("ALTER TABLE orders DROP COLUMN kitchen_waiting")};
}

// The SQLite statements that take a database back to before the step that
// keeps the dashboard's and the drawer's figures beside the rows (step 7) and
// the steps after it (the import parts, the drawer's openings, the request
// keys, the joined searched texts, the orders waiting in the kitchen), as an
// earlier server left it.
inline QStringList beforeTheFiguresStep() {
    QStringList statements = beforeTheKitchenStep();
    statements += QStringList{
        QStringLiteral("DROP TABLE document_lines"),
        QStringLiteral("DROP TABLE import_parts"),
        QStringLiteral("DROP TABLE drawer_openings"),
        QStringLiteral("DROP TABLE request_keys"),
        QStringLiteral("DELETE FROM schema_version WHERE version >= 7"),
    };
    for (const char *index :
         {"invoices_figures", "invoices_client_first", "creditNotes_figures", "orders_figures",
          "invoices_day", "creditNotes_day", "payments_invoice", "refunds_credit_note"})
        statements.append(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
    const QList<std::pair<const char *, QStringList>> added{
        {"invoices", {"user_id", "live", "created_ms", "dated_ms"}},
        {"creditNotes", {"user_id", "live", "created_ms"}},
        {"orders", {"user_id", "live", "created_ms"}},
        {"payments", {"invoice_id", "payment_type", "paid"}},
        {"refunds", {"credit_note_id", "payment_type", "paid"}},
    };
    for (const auto &[table, columns] : added) {
        for (const QString &column : columns)
            statements.append(
                QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QLatin1String(table), column));
    }
    return statements + beforeTheJoinedTextsStep();
}

// The access token of a sign-in as `user`; empty when refused.
inline QString signIn(const DemoServerProcess &server, const QString &user = "admin",
                      const QString &password = "Admin-2026") {
    return rawExchange("POST", server.api("/authentication/login"),
                       json({{"username", user}, {"password", password}}))
        .json()
        .value("token")
        .toString();
}

// How many records the list `list` ("/orders", "/invoices"...) of the server at
// `serverUrl` holds, as `user` reads it through a sign-in of its own.
inline int listedCount(const QString &serverUrl, const QString &list,
                       const QString &user = "cajero", const QString &password = "Cajero-2026") {
    const QString api = serverUrl + QStringLiteral("/api/v1");
    const QString token = rawExchange("POST", api + QStringLiteral("/authentication/login"),
                                      json({{"username", user}, {"password", password}}))
                              .json()
                              .value("token")
                              .toString();
    return rawExchange("GET", api + list + QStringLiteral("?page=1"), {}, token)
        .json()
        .value("metadata")
        .toObject()
        .value("totalCount")
        .toInt();
}

// The identifiers of the orders the server lists, every page of them.
inline QSet<qint64> listedOrders(const DemoServerProcess &server, const QString &token) {
    QSet<qint64> ids;
    int pages = 1;
    for (int page = 1; page <= pages; ++page) {
        const QJsonObject answer =
            rawExchange("GET", server.api(QStringLiteral("/orders?page=%1").arg(page)), {}, token)
                .json();
        pages = answer["metadata"]["totalPages"].toInt();
        for (const QJsonValue &row : answer["orders"].toArray())
            ids.insert(row["order"]["id"].toInteger());
    }
    return ids;
}

// Sorting and searching ignore case and accents.
inline QString folded(const QString &text) {
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toCaseFolded();
}
} // namespace DemoServerCalls
