#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "platform/json/json_fwd.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/orders/line_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The invoice being made: pre-filled by the server from one or several orders,
// or put together on the new-invoice page.
class NewInvoiceStateModel {
public:
    std::optional<qint64> id{}; // the pre-filled invoice; sent back as "orderHeaderId"
    ClientModel client = ClientModel::blank();
    LineList products{};
    QString state{};
    std::optional<QString> comment{};
    QList<SellerModel> sellers{};            // at most two
    QStringList orderNumbers{};              // the orders it is made from
    std::optional<qint64> invoiceHeaderId{}; // the invoice the first payment created
    std::optional<QByteArray> pdfFile{};     // the printed invoice
    std::optional<QString> fileName{};
    std::optional<QList<ProductPricesListModel>> pricesList{};
    QList<qint64> orderIds{};
    // The identification typed in the client search when it found no single client.
    std::optional<QString> searchClientRuc{};

    static NewInvoiceStateModel fromJson(const JsonReader &json);
    bool operator==(const NewInvoiceStateModel &) const = default;
};
