#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "platform/json/json_fwd.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/invoices/payment_model.h"
#include "records/orders/line_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A credit note opened for viewing, with its refunds.
class ViewCreditNoteStateModel {
public:
    qint64 id = 0;
    ClientModel client = ClientModel::blank();
    LineList products{};
    QString state{};
    std::optional<QString> comment{};
    std::optional<SellerModel> seller{};
    std::optional<SellerModel> secondSeller{};
    QList<PaymentModel> payments{};         // the refunds made
    std::optional<QString> invoiceNumber{}; // of the invoice it was made from
    std::optional<QDateTime> invoiceDate{};
    std::optional<QString> creditNoteNumber{};
    std::optional<QDateTime> creditNoteDate{};
    std::optional<QByteArray> pdfFile{}; // the printed credit note, set by the state holder
    std::optional<QString> fileName{};
    std::optional<QList<ProductPricesListModel>> pricesList{};

    // No credit note: the blank client, no lines, no refunds, empty texts.
    static ViewCreditNoteStateModel empty();
    // The same credit note without a printed document.
    ViewCreditNoteStateModel withoutDocument() const;

    static ViewCreditNoteStateModel fromJson(const JsonReader &json);
    bool operator==(const ViewCreditNoteStateModel &) const = default;
};
