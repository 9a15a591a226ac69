#pragma once

#include "contract/billing/billed_document_api.h"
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
    // What sending all passes on: every completed document not yet at the
    // tax authority (invoices), or every document to the ERP (credit notes).
    bool sendsAllToSri = false;

    Reply list(const Resources &r, const Call &call) const;
    Reply one(const Resources &r, const Call &call) const;
    // Invalidating keeps the document, in the state "Invalidated".
    void cancel(const Resources &r, qint64 id) const;
    // Only a completed document goes to the tax authority.
    void sendToSri(const Resources &r, qint64 id) const;
    void sendToErp(const Resources &r, qint64 id) const;
    void sendAll(const Resources &r) const;

    // Binds the writes above to the kind's rows.
    template <typename CancelRequest>
    void addTo(Routes &routes, const BilledDocumentApi<CancelRequest> &api) const {
        routes.add(api.cancel, [this](const Resources &r, const Call &,
                                      const CancelRequest &request) { cancel(r, request.id); });
        routes.add(api.sendToSri, [this](const Resources &r, const Call &, const PathId &document) {
            sendToSri(r, document.id);
        });
        routes.add(api.sendToErp, [this](const Resources &r, const Call &, const PathId &document) {
            sendToErp(r, document.id);
        });
        routes.add(api.sendAll, [this](const Resources &r, const Call &) { sendAll(r); });
    }

    // This server has no ERP: passing a document on marks it as passed.
    static void passToErp(QJsonObject &document);
};
