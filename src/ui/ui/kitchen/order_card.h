#pragma once

#include "contract/parameters/parameter_model.h"
#include "domain/kitchen/held_delivery.h"
#include "records/orders/order_header_model.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class CustomDataTable;
class KitchenBloc;
class OrderCardButton;
class QLabel;
class QToolButton;

// One order on the kitchen board: its number and the time it was taken, its
// client, its sellers under the labels the server sent, and a table with one
// row for each line that has units to serve: the product, how many units are
// left, its delivery button (one unit a press) and, while a press can be
// undone, "Undo". The card is as tall as its lines, served ones included, so it
// keeps its size while the kitchen works through it. It is as wide as its
// column of the board, from minWidth up to 600 pixels (or as wide as a narrower
// board). The card itself takes the keyboard focus (a Tab stop named after the
// order), so the board can hold the focus on a card without pressing anything.
class OrderCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int cardWidth = 600;
    static constexpr int minWidth = 360;
    static constexpr int rowHeight = 50;

    // The delivery buttons report to `bloc`; `held` are the units marked
    // served that the order does not show as served yet.
    OrderCard(KitchenBloc &bloc, OrderHeaderModel order, std::optional<ParameterModel> sellerTag,
              std::optional<ParameterModel> secondSellerTag, const QList<HeldDelivery> &held,
              QWidget *parent = nullptr);

    // Whether the card shows exactly this order with these labels.
    bool shows(const OrderHeaderModel &order, const std::optional<ParameterModel> &sellerTag,
               const std::optional<ParameterModel> &secondSellerTag) const;
    const OrderHeaderModel &order() const { return _order; }
    // Shows the units held now: what is left of each line, and Undo.
    void showHeld(const QList<HeldDelivery> &held);

    // The lines that have units ordered, served ones included.
    static qint64 orderedLines(const OrderHeaderModel &order);
    // The table's height: (lines + 1) rows of 50 pixels, its header included.
    // The card adds what its texts above need at its width.
    static int tableHeight(const OrderHeaderModel &order);
    // For each row of the table, the index of its line: the lines with units
    // the server does not show served yet.
    static QList<int> lineRows(const OrderHeaderModel &order);
    // "10:42" for an order of today, else its day and time.
    static QString timeText(const QDateTime &createdAt);

    QSize sizeHint() const override;

    CustomDataTable *table() const { return _table; }
    QList<QLabel *> texts() const; // the bold lines above the table, top to bottom
    QList<OrderCardButton *> buttons() const;
    // The Undo buttons, row by row (hidden while nothing can be undone).
    QList<QToolButton *> undoButtons() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addTextRow(const QString &label, const QString &value, const QString &aside = {});
    QWidget *deliveryCell(const OrderDetailModel &line, QWidget *parent);
    void showCell(qint64 lineId);

    KitchenBloc &_bloc;
    OrderHeaderModel _order;
    std::optional<ParameterModel> _sellerTag;
    std::optional<ParameterModel> _secondSellerTag;
    CustomDataTable *_table;
    // The units of each line left to serve, held units taken off; read by the
    // quantity column when it draws.
    std::shared_ptr<QHash<qint64, qint64>> _left;
    QHash<qint64, int> _undoable;
    QHash<qint64, QPointer<OrderCardButton>> _deliver;
    QHash<qint64, QPointer<QToolButton>> _undo;
};
