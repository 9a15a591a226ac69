#pragma once

#include "contract/documents/document_product_request.h"

#include <QList>
#include <QString>

#include <optional>

// One refund of a new credit note made from a completed invoice. The credit
// note always goes out in the state "Created".
struct CreateCreditNoteRequest {
    qint64 clientId = 0;
    std::optional<qint64> invoiceHeaderId{}; // the invoice the credit note is made from
    QString comment{};
    std::optional<qint64> sellerId{};
    std::optional<qint64> secondSellerId{};
    QList<CreditNoteProductRequest> products{};
    double total = 0;
    QString reference{};   // the comment typed with the refund
    QString paymentType{}; // "Cash", "Check", "WireTransfer" or "CreditCard"
    QString photo{};       // check or transfer picture as upload text; empty otherwise
    double valuePaid = 0;
    double due = 0; // total less the amount refunded
    QString documentNumber{};
    std::optional<qint64> paymentTypeId{}; // the chosen card
    std::optional<QString> authorizationNumber{};
    std::optional<qint64> noteCreditId{}; // the credit note an earlier refund created

    void toJson(JsonWriter &json) const;
    // Every field but due, paymentTypeId and authorizationNumber.
    bool operator==(const CreateCreditNoteRequest &other) const;
};
