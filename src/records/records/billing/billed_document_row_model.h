#pragma once

#include "platform/json/json_key.h"
#include "platform/json/json_record.h"
#include "records/invoices/sri_status.h"

#include <QString>
#include <QStringList>

#include <optional>

// One row of a billed document's list (an invoice, a credit note): the
// document's header under `key`, then the client and where the document was
// sent. The server writes the rows of both kinds alike but for that key and
// the entity its sort keys name (`sortEntity`).
template <typename Header, JsonKey key, JsonKey sortEntity> class BilledDocumentRowModel {
public:
    Header header{};
    qint64 clientId = 0;
    QString clientName{};
    QString clientRuc{};
    bool sendToERP = false;
    bool sendToSRI = false;     // sent to the tax authority
    bool authorizedSRI = false; // authorised by it
    bool errorSRI = false;      // it reported an error
    std::optional<QString> errorErp{};

    // The "orderBy" keys of the kind's tables' sortable columns, in column
    // order: number, client name, client id, date, total, state.
    static const QStringList &attributes() {
        static const QStringList keys = [] {
            const QString entity = QString::fromLatin1(sortEntity.view());
            return QStringList{entity + ".InvoiceNumber", "ClientName",      "ClientId",
                               entity + ".CreatedAt",     entity + ".Total", entity + ".State"};
        }();
        return keys;
    }

    // The key of the electronic-billing status mark; empty for no mark.
    QString sriStatus() const {
        return sriStatusMark(header.state, sendToSRI, authorizedSRI, errorSRI);
    }

    static BilledDocumentRowModel fromJson(const JsonReader &json) {
        return {json.required<Header>(key.view()),    json.required<qint64>("clientId"),
                json.required<QString>("clientName"), json.required<QString>("clientRuc"),
                json.required<bool>("sendToERP"),     json.required<bool>("sendToSRI"),
                json.required<bool>("authorizedSRI"), json.required<bool>("errorSRI"),
                json.optional<QString>("errorErp")};
    }

    bool operator==(const BilledDocumentRowModel &) const = default;
};
