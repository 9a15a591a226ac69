#pragma once

#include "contract/clients/client_model.h"
#include "platform/json/json_fwd.h"
#include "records/invoices/invoice_detail_model.h"
#include "records/invoices/payment_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The header of one invoice; also one document of the cash-drawer balance. It is
// written only as part of the drawer's state.
class InvoiceHeaderModel {
public:
    qint64 id = 0;
    qint64 companyId = 0;
    QString userId{}; // who issued the invoice
    qint64 clientId = 0;
    std::optional<ClientModel> client{};
    std::optional<qint64> orderHeaderId{}; // the order it was made from, if any
    QString invoiceNumber{};
    double total = 0;
    double discountTotal = 0;
    double taxTotal = 0;
    double subtotal = 0;
    std::optional<QString> comment{};
    QString state{}; // "Created", "Completed", "Invalidated" or another the server uses
    QDateTime createdAt{};
    std::optional<QList<InvoiceDetailModel>> invoiceDetails{};
    std::optional<QList<PaymentModel>> payments{};
    QString type{}; // the document's type as the server names it

    static InvoiceHeaderModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const InvoiceHeaderModel &) const = default;
};
