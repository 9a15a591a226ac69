#pragma once

#include "contract/shared/page_query.h"
#include "store/rows/document_row.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Store;

// The answers of the tax-document lists and views (invoices, credit notes),
// built alike from their stored rows. A stored document keeps its own number
// under `numberKey`; the list shows it as the header's "invoiceNumber".
struct DocumentRows {
    QString headerKey;    // the list row's header record: "invoice", "creditNote"
    QString numberKey;    // the stored document's own number
    QString type;         // the header's document type
    QString linkKey;      // what a payment or refund names its document by
    QStringList viewKeys; // the stored fields the view's answer carries

    // A document's header as the lists and the drawer show it: its `number`
    // under "invoiceNumber" whatever its kind, its figures, state and `type`.
    static QJsonObject header(const Store &store, const DocumentRow &stored, const QString &number,
                              const QString &type);
    // The list row of a stored document.
    QJsonObject listRow(const Store &store, const DocumentRow &stored) const;
    // A page of the list of the documents of `table` (only those in `state`
    // when one is given), newest first until the user sorts, searched by number,
    // client and (without `state`) state.
    QJsonObject listPage(const Store &store, const QString &table, const PageQuery &query,
                         const QString &listKey, const QString &baseUrl,
                         const std::optional<QString> &state = std::nullopt) const;
    // The view's answer: the stored fields with the document's `paymentsTable`
    // rows, their pictures at addresses under `origin`.
    QJsonObject view(const Store &store, const DocumentRow &stored, const QString &paymentsTable,
                     const QString &origin) const;

    // The tax authority takes the document (this server stands in for it and
    // authorises at once).
    static void markSentToSri(QJsonObject &stored);
};
