#pragma once

#include "records/orders/order_product_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the customer display shows: the lines being sold, the figures that make
// up the total, the total and, while
// the customer pays, the amount handed over and the change. The texts are
// those the cashier's screen shows for the same figures.
struct CustomerDisplayModel {
    struct Line {
        QString name{};
        QString quantity{};
        QString total{};
        bool operator==(const Line &) const = default;
    };

    // A figure that makes up the total, as the amounts panel shows it.
    struct Amount {
        QString caption{};
        QString value{};
        bool operator==(const Amount &) const = default;
    };

    QList<Line> lines{};
    // Subtotal, the client's discount when there is one and each tax: with
    // them the lines add up to the total in front of the customer.
    QList<Amount> amounts{};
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
