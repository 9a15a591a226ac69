#include "ui/kitchen/order_card.h"

#include "platform/localization/localization.h"
#include "ui/kitchen/order_card_button.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace {
constexpr int sideMargin = 20;
constexpr int narrowSideMargin = 10; // on a card narrowed to a phone-wide board
constexpr int bottomMargin = 10;
constexpr int columnWidth = 150;
// A line of a product's name, which wraps; few, so a phone-wide card keeps
// its columns without scrolling.
constexpr int nameLetters = 8;

// More rows than any widget can be tall for are never drawn: a quantity the
// server got wrong must not make the board unusable.
constexpr qint64 maxUnits = (QWIDGETSIZE_MAX - OrderCard::frameHeight) / OrderCard::rowHeight - 1;

QLabel *boldText(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    // A long seller name breaks into lines rather than widening the card.
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

OrderCard::OrderCard(KitchenBloc &bloc, OrderHeaderModel order,
                     std::optional<ParameterModel> sellerTag,
                     std::optional<ParameterModel> secondSellerTag,
                     std::chrono::milliseconds deliveryDelay, QWidget *parent)
    : QFrame(parent)
    , _order(std::move(order))
    , _sellerTag(std::move(sellerTag))
    , _secondSellerTag(std::move(secondSellerTag))
    , _table(new CustomDataTable(this)) {
    setObjectName(QStringLiteral("orderCard"));
    setStyleSheet(QStringLiteral("#orderCard { border: 1px solid %1; border-radius: 20px; }")
                      .arg(AppTheme::css(AppTheme::primary)));
    // As wide as the board allows, up to its own width: a phone-wide window
    // shows the whole card without scrolling sideways.
    setFixedHeight(cardHeight(_order));
    setMaximumWidth(cardWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(sideMargin, 20, sideMargin, bottomMargin);
    column->setSpacing(0);
    addTextRow(i18n("Order Number"), _order.orderNumber);
    column->addSpacing(10);
    if (_order.seller)
        addTextRow(_sellerTag ? _sellerTag->name : QString(), _order.seller->name);
    column->addSpacing(20);
    if (_order.secondSeller)
        addTextRow(_secondSellerTag ? _secondSellerTag->name : QString(),
                   _order.secondSeller->name);

    const auto lines = std::make_shared<const QList<OrderDetailModel>>(
        _order.orderDetails.value_or(QList<OrderDetailModel>()));
    const auto line = [lines](int index) -> const OrderDetailModel & { return lines->at(index); };
    QList<TableColumn<int>> columns{
        {.header = QStringLiteral("Product"),
         .text =
             [line](int index) {
                 const OrderDetailModel &detail = line(index);
                 return detail.product ? detail.product->name : i18n("Unknown product");
             },
         .maxWidth = columnWidth},
        {.header = QStringLiteral("Quantity"),
         .text = [](int) { return QStringLiteral("1"); },
         .maxWidth = columnWidth},
        {.header = QStringLiteral("Delivered"),
         .alignment = Qt::AlignCenter,
         .maxWidth = columnWidth,
         .widget = [bloc = &bloc, line, deliveryDelay](int index, QWidget *parent) -> QWidget * {
             const OrderDetailModel &detail = line(index);
             return new OrderCardButton(*bloc,
                                        UpdateKitchenOrderRequest{detail.id, detail.productId},
                                        deliveryDelay, parent);
         }},
    };
    // A product's name keeps its letters, in two lines where it must.
    columns.first().minLetters = nameLetters;
    columns.first().wraps = true;
    _table->setTakesFocusWhenShown(false);
    // The card is as tall as its rows: the room of a scroll bar goes to the
    // columns, which a phone-wide card needs.
    _table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _table->setRowHeight(rowHeight);
    _table->setContent(columns, unitRows(_order));
    column->addWidget(_table, 1);
}

QSize OrderCard::sizeHint() const {
    return {cardWidth, cardHeight(_order)};
}

void OrderCard::resizeEvent(QResizeEvent *event) {
    const int side = width() < cardWidth ? narrowSideMargin : sideMargin;
    layout()->setContentsMargins(side, 20, side, bottomMargin);
    QFrame::resizeEvent(event);
}

void OrderCard::addTextRow(const QString &label, const QString &value) {
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    if (!label.isEmpty())
        row->addWidget(boldText(label, this));
    row->addWidget(boldText(value, this));
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

bool OrderCard::shows(const OrderHeaderModel &order, const std::optional<ParameterModel> &sellerTag,
                      const std::optional<ParameterModel> &secondSellerTag) const {
    return _order == order && _sellerTag == sellerTag && _secondSellerTag == secondSellerTag;
}

qint64 OrderCard::orderedUnits(const OrderHeaderModel &order) {
    qint64 units = 0;
    for (const OrderDetailModel &line : order.orderDetails.value_or(QList<OrderDetailModel>()))
        units = std::min(maxUnits, units + line.wholeUnits());
    return units;
}

int OrderCard::cardHeight(const OrderHeaderModel &order) {
    return int((orderedUnits(order) + 1) * rowHeight + frameHeight);
}

QList<int> OrderCard::unitRows(const OrderHeaderModel &order) {
    QList<int> rows;
    const QList<OrderDetailModel> lines = order.orderDetails.value_or(QList<OrderDetailModel>());
    for (int index = 0; index < lines.size(); ++index) {
        const qint64 left =
            std::min(maxUnits - qint64(rows.size()), lines.at(index).undeliveredUnits());
        for (qint64 unit = 0; unit < left; ++unit)
            rows.append(index);
    }
    return rows;
}

QList<QLabel *> OrderCard::texts() const {
    return findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<OrderCardButton *> OrderCard::buttons() const {
    return findChildren<OrderCardButton *>();
}
