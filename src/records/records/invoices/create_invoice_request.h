#pragma once

#include "contract/documents/document_product_request.h"

#include <QList>
#include <QString>

#include <optional>

// One payment of a new invoice. The first payment creates the invoice; each
// further one names it in invoiceHeaderId. The invoice always goes out in the
// state "Created".
struct CreateInvoiceRequest {
    qint64 clientId = 0;
    std::optional<qint64> orderHeaderId{}; // the pre-filled invoice; none when made from products
    QString comment{};
    std::optional<qint64> sellerId{};
    std::optional<qint64> secondSellerId{};
    QList<InvoiceProductRequest> products{};
    double total = 0;
    QString reference{};   // the comment typed with the payment
    QString paymentType{}; // "Cash", "Check", "WireTransfer" or "CreditCard"
    QString photo{};       // check or transfer picture as upload text; empty otherwise
    std::optional<QString> orderNumber{}; // the first order number, sent as "OrderNumber"
    double valuePaid = 0;
    double due = 0;                          // total less the amount paid
    std::optional<QString> invoiceNumber{};  // the current user's invoice number
    QString documentNumber{};                // check or transfer number
    std::optional<qint64> invoiceHeaderId{}; // set from the first payment's answer
    std::optional<qint64> paymentTypeId{};   // the chosen card
    std::optional<QString> authorizationNumber{};
    QList<qint64> orderIds{};
    double change = 0;

    void toJson(JsonWriter &json) const;
    // Every field but due, paymentTypeId and authorizationNumber.
    bool operator==(const CreateInvoiceRequest &other) const;
};
