#pragma once

#include "records/orders/order_header_model.h"
#include "records/parameters/parameter_model.h"

#include <QFrame>
#include <QList>

#include <chrono>
#include <optional>

class CustomDataTable;
class KitchenBloc;
class OrderCardButton;
class QLabel;

// One order on the kitchen board: its number, its sellers under the labels the
// server sent, and a table with one row for each unit still to serve, each with
// its delivery button. The card is as tall as the units ordered, delivered ones
// included, so it keeps its size while the kitchen works through it. It is as
// wide as its column of the board, from minWidth up to 600 pixels (or as wide
// as a narrower board). The delivery buttons stand centred under their header.
class OrderCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int cardWidth = 600;
    static constexpr int minWidth = 360;
    static constexpr int rowHeight = 50;
    static constexpr int frameHeight = 115;

    // The delivery buttons report to `bloc`.
    OrderCard(KitchenBloc &bloc, OrderHeaderModel order, std::optional<ParameterModel> sellerTag,
              std::optional<ParameterModel> secondSellerTag,
              std::chrono::milliseconds deliveryDelay, QWidget *parent = nullptr);

    // Whether the card shows exactly this order with these labels.
    bool shows(const OrderHeaderModel &order, const std::optional<ParameterModel> &sellerTag,
               const std::optional<ParameterModel> &secondSellerTag) const;
    const OrderHeaderModel &order() const { return _order; }

    // Every unit ordered: each line's quantity cut to a whole number.
    static qint64 orderedUnits(const OrderHeaderModel &order);
    // (units + 1) rows of 50 pixels, plus 115 for the number and the sellers.
    static int cardHeight(const OrderHeaderModel &order);
    // For each row of the table, the index of its line: a line appears once for
    // each unit not yet delivered.
    static QList<int> unitRows(const OrderHeaderModel &order);

    QSize sizeHint() const override;

    CustomDataTable *table() const { return _table; }
    QList<QLabel *> texts() const; // the bold lines above the table, top to bottom
    QList<OrderCardButton *> buttons() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addTextRow(const QString &label, const QString &value);

    OrderHeaderModel _order;
    std::optional<ParameterModel> _sellerTag;
    std::optional<ParameterModel> _secondSellerTag;
    CustomDataTable *_table;
};
