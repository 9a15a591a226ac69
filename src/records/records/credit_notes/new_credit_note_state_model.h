#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "platform/json/json_fwd.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/orders/line_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The credit note being made, pre-filled by the server from a completed invoice.
class NewCreditNoteStateModel {
public:
    std::optional<qint64> id{}; // the invoice it is made from; sent back as "invoiceHeaderId"
    ClientModel client = ClientModel::blank();
    LineList products{}; // the lines that may be returned
    QString state{};
    std::optional<QString> comment{};
    QList<SellerModel> sellers{};            // at most two
    QString invoiceNumber{};                 // of the invoice it is made from
    std::optional<qint64> invoiceHeaderId{}; // the credit note the first refund created
    std::optional<QDateTime> invoiceDate{};
    std::optional<QByteArray> pdfFile{}; // the printed credit note
    std::optional<QString> fileName{};
    std::optional<QList<ProductPricesListModel>> pricesList{};

    static NewCreditNoteStateModel fromJson(const JsonReader &json);
    bool operator==(const NewCreditNoteStateModel &) const = default;
};
