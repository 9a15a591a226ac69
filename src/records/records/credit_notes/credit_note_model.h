#pragma once

#include "platform/json/json_record.h"
#include "records/credit_notes/credit_note_header_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// One row of the credit-note list.
class CreditNoteModel {
public:
    CreditNoteHeaderModel creditNote{};
    qint64 clientId = 0;
    QString clientName{};
    QString clientRuc{};
    bool sendToERP = false;
    bool sendToSRI = false;     // sent to the tax authority
    bool authorizedSRI = false; // authorised by it
    bool errorSRI = false;      // it reported an error
    std::optional<QString> errorErp{};

    // The "orderBy" keys of the credit-note tables' sortable columns, in column
    // order: number, client name, client id, date, total, state.
    static const QStringList &attributes();

    // The key of the electronic-billing status mark; empty for no mark.
    QString sriStatus() const;

    static CreditNoteModel fromJson(const JsonReader &json);
    bool operator==(const CreditNoteModel &) const = default;
};
