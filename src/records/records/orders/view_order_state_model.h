#pragma once

#include "records/orders/edit_order_state_model.h"

// An order opened for viewing: what the edit model holds, without the client
// search.
class ViewOrderStateModel {
public:
    qint64 id = 0;
    ClientModel client{};
    QList<OrderProductModel> products{};
    QString numberOrder{};
    QDateTime orderDate{};
    QString state{};
    std::optional<QString> comment{};
    std::optional<SellerModel> seller{};
    std::optional<SellerModel> secondSeller{};
    std::optional<QByteArray> pdfFile{}; // the printed order, set by the state holder
    std::optional<QString> fileName{};
    std::optional<QList<ProductPricesListModel>> pricesList{};

    // No order: the blank client, no lines, empty texts.
    static ViewOrderStateModel empty();
    // The order as read for editing, without its document.
    static ViewOrderStateModel fromEdit(const EditOrderStateModel &order);

    bool operator==(const ViewOrderStateModel &) const = default;
};
