#pragma once

#include "platform/json/json_record.h"
#include "records/invoices/invoice_header_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// One row of the invoice lists.
class InvoiceModel {
public:
    InvoiceHeaderModel invoice{};
    qint64 clientId = 0;
    QString clientName{};
    QString clientRuc{};
    bool sendToERP = false;
    bool sendToSRI = false;     // sent to the tax authority
    bool authorizedSRI = false; // authorised by it
    bool errorSRI = false;      // it reported an error
    std::optional<QString> errorErp{};

    // The "orderBy" keys of the invoice tables' sortable columns, in column
    // order: number, client name, client id, date, total, state.
    static const QStringList &attributes();

    // The key of the electronic-billing status mark; empty for no mark.
    QString sriStatus() const;

    static InvoiceModel fromJson(const JsonReader &json);
    bool operator==(const InvoiceModel &) const = default;
};
