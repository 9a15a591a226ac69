#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// One payment of an invoice, or one refund of a credit note, as the server
// answers every payment or refund the program sends.
struct PaymentModel {
    qint64 id = 0;
    qint64 companyId = 0;
    std::optional<qint64> orderHeaderId; // the order the paid invoice was made from
    QString orderNumber;
    double total = 0;                   // total of the paid document
    std::optional<QString> reference;   // the comment typed with the payment
    std::optional<QString> paymentType; // "Cash", "WireTransfer", "Check" or "CreditCard"
    std::optional<QString> photo;       // address of the check or transfer picture
    std::optional<double> valuePaid;
    std::optional<double> due; // still due on the document after this payment
    QString invoiceNumber;
    QString documentNumber; // check or transfer number; empty for cash and cards
    // The document the payment belongs to (the credit note for a refund); later
    // payments of the same document send it back.
    qint64 invoiceHeaderId = 0;
    std::optional<qint64> paymentTypeId; // the chosen card
    std::optional<QString> authorizationNumber;

    // The number a user reads for the payment: the card's authorization number
    // when it has one, else the check or transfer number.
    bool hasAuthorization() const { return authorizationNumber && !authorizationNumber->isEmpty(); }
    QString shownNumber() const {
        return hasAuthorization() ? *authorizationNumber : documentNumber;
    }

    // Where the payment views start: every number 0 and every text empty, none absent.
    static PaymentModel zero();

    static PaymentModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const PaymentModel &) const = default;
};
