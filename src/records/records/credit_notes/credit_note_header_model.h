#pragma once

#include "contract/clients/client_model.h"
#include "platform/json/json_fwd.h"
#include "records/credit_notes/credit_note_detail_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The header of one credit note.
class CreditNoteHeaderModel {
public:
    qint64 id = 0;
    qint64 companyId = 0;
    QString userId{}; // who issued the credit note
    qint64 clientId = 0;
    std::optional<ClientModel> client{};
    std::optional<qint64> invoiceHeaderId{}; // the invoice it was made from
    QString invoiceNumber{};                 // the credit note's own number
    double total = 0;
    double discountTotal = 0;
    double taxTotal = 0;
    double subtotal = 0;
    std::optional<QString> comment{};
    QString state{}; // "Created", "Completed", "Invalidated" or another the server uses
    QDateTime createdAt{};
    std::optional<QList<CreditNoteDetailModel>> creditNoteDetails{};

    static CreditNoteHeaderModel fromJson(const JsonReader &json);
    bool operator==(const CreditNoteHeaderModel &) const = default;
};
