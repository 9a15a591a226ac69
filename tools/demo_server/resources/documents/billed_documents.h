#pragma once

#include "resources/routes.h"

#include <QJsonObject>
#include <QString>

struct DocumentRows;

// The routes an invoice and a credit note share, over the kind's table: the
// paged list, one document with its payments or refunds, invalidation (406
// "Related Document" once the tax authority holds it) and the passing on to
// the tax authority (SRI) or to the ERP.
struct BilledDocuments {
    QString table;         // "invoices", "creditNotes"
    QString paymentsTable; // "payments", "refunds"
    QString listKey;       // the list answer's key: "invoices", "creditNotes"
    QString listUrl;       // the list answer's "baseUrl"
    QString noun;          // in refusals: "invoice", "credit note"
    const DocumentRows &rows;

    Reply list(const Resources &r, const Call &call) const;
    Reply one(const Resources &r, const Call &call) const;
    // Invalidating keeps the document, in the state "Invalidated".
    Reply cancel(const Resources &r, const Call &call) const;
    // Only a completed document goes to the tax authority.
    Reply sendToSri(const Resources &r, const Call &call) const;
    Reply send(const Resources &r, const Call &call) const;

    // This server has no ERP: passing a document on marks it as passed.
    static void passToErp(QJsonObject &document);
};
