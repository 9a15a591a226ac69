#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/orders/line_list.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The order being taken on the new-order page.
class NewOrderStateModel {
public:
    ClientModel client = ClientModel::blank();
    LineList products{};
    QList<SellerModel> sellers{};        // at most two
    std::optional<QByteArray> pdfFile{}; // the printed order
    std::optional<QString> fileName{};
    std::optional<QList<ProductPricesListModel>> pricesList{};
    // The identification typed in the client search when it found no single client.
    std::optional<QString> searchClientRuc{};

    // Every field but the document's bytes: printing alone is no new state.
    bool operator==(const NewOrderStateModel &other) const;
};
