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

// An order opened for editing, as the server sends it; its state holder then
// changes it.
class EditOrderStateModel {
public:
    qint64 id = 0;
    ClientModel client{};
    LineList products{};
    QString numberOrder{};
    QDateTime orderDate{};
    QString state{};
    std::optional<QString> comment{};
    std::optional<SellerModel> seller{};
    std::optional<SellerModel> secondSeller{};
    std::optional<QByteArray> pdfFile{}; // the printed order, set by the state holder
    std::optional<QString> fileName{};
    std::optional<QList<ProductPricesListModel>> pricesList{};
    // The identification typed in the client search when it found no single client.
    std::optional<QString> searchClientRuc{};

    // No order: the blank client, no lines, empty texts.
    static EditOrderStateModel empty();

    static EditOrderStateModel fromJson(const JsonReader &json);
    bool operator==(const EditOrderStateModel &) const = default;
};
