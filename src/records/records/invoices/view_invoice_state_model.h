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

// An invoice opened for viewing, with its payments.
class ViewInvoiceStateModel {
public:
    qint64 id = 0;
    ClientModel client = ClientModel::blank();
    LineList products{};
    QString invoiceNumber{};
    QDateTime invoiceDate{};
    QString state{};
    std::optional<QString> comment{};
    std::optional<SellerModel> seller{};
    std::optional<SellerModel> secondSeller{};
    QList<PaymentModel> payments{};
    std::optional<QByteArray> pdfFile{}; // the printed invoice, set by the state holder
    std::optional<QString> fileName{};
    std::optional<QList<ProductPricesListModel>> pricesList{};

    // No invoice: the blank client, no lines, no payments, empty texts.
    static ViewInvoiceStateModel empty() { return {}; }
    // The same invoice without a printed document.
    ViewInvoiceStateModel withoutDocument() const;

    static ViewInvoiceStateModel fromJson(const JsonReader &json);
    bool operator==(const ViewInvoiceStateModel &) const = default;
};
