#pragma once

#include "records/orders/order_product_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the customer display shows: the lines being sold, the total and, while
// the customer pays, the amount handed over and the change. The texts are
// those the cashier's screen shows for the same figures.
struct CustomerDisplayModel {
    struct Line {
        QString name{};
        QString quantity{};
        QString total{};
        bool operator==(const Line &) const = default;
    };

    QList<Line> lines{};
    QString total{};
    std::optional<QString> paid{};
    std::optional<QString> change{};

    // The lines and the total of an editor's document: the newest line first
    // and each line's amount as the cashier's table shows them, the total as
    // the amounts panel shows it.
    static CustomerDisplayModel of(const QList<OrderProductModel> &lines,
                                   std::optional<double> clientDiscount);
    // Nothing is being sold.
    bool isEmpty() const { return lines.isEmpty() && !paid; }

    bool operator==(const CustomerDisplayModel &) const = default;
};
