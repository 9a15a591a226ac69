#include "ui/kitchen/order_card.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "ui/kitchen/order_card_button.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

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
// Half the tallest widget at most, which leaves the texts above their room.
constexpr qint64 maxRows = QWIDGETSIZE_MAX / OrderCard::rowHeight / 2;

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

QList<OrderDetailModel> linesOf(const OrderHeaderModel &order) {
    return order.orderDetails.value_or(QList<OrderDetailModel>());
}

QString productName(const OrderDetailModel &line) {
    return line.product ? line.product->name : i18n("Unknown product");
}
} // namespace

OrderCard::OrderCard(KitchenBloc &bloc, OrderHeaderModel order,
                     std::optional<ParameterModel> sellerTag,
                     std::optional<ParameterModel> secondSellerTag, const QList<HeldDelivery> &held,
                     QWidget *parent)
    : QFrame(parent)
    , _bloc(bloc)
    , _order(std::move(order))
    , _sellerTag(std::move(sellerTag))
    , _secondSellerTag(std::move(secondSellerTag))
    , _table(new CustomDataTable(this))
    , _left(std::make_shared<QHash<qint64, qint64>>()) {
    setObjectName(QStringLiteral("orderCard"));
    setStyleSheet(QStringLiteral("#orderCard { border: 1px solid %1; border-radius: 20px; }")
                      .arg(AppTheme::css(AppTheme::primary)));
    // As wide as the board allows, up to its own width: a phone-wide window
    // shows the whole card without scrolling sideways.
    setMaximumWidth(cardWidth);
    // As tall as its texts need at its width (names wrap) over its table.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A stop of its own: where the focus rests when a card near it goes.
    setFocusPolicy(Qt::TabFocus);
    const QString client = _order.client ? _order.client->name : QString();
    QStringList name{i18n(QStringLiteral("kitchen_order_name"), {_order.orderNumber})};
    if (!client.isEmpty())
        name << client;
    name << timeText(_order.createdAt);
    setAccessibleName(name.join(QStringLiteral(", ")));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(sideMargin, 20, sideMargin, bottomMargin);
    column->setSpacing(0);
    addTextRow(i18n("Order Number"), _order.orderNumber, timeText(_order.createdAt));
    column->addSpacing(6);
    if (!client.isEmpty())
        addTextRow(i18n("Client"), client);
    column->addSpacing(10);
    if (_order.seller)
        addTextRow(_sellerTag ? _sellerTag->name : QString(), _order.seller->name);
    column->addSpacing(20);
    if (_order.secondSeller)
        addTextRow(_secondSellerTag ? _secondSellerTag->name : QString(),
                   _order.secondSeller->name);

    const auto lines = std::make_shared<const QList<OrderDetailModel>>(linesOf(_order));
    const auto line = [lines](int index) -> const OrderDetailModel & { return lines->at(index); };
    QList<TableColumn<int>> columns{
        {.header = QStringLiteral("Product"),
         .text = [line](int index) { return productName(line(index)); },
         .maxWidth = columnWidth},
        {.header = QStringLiteral("Quantity"),
         .text = [line,
                  left = _left](int index) { return QString::number(left->value(line(index).id)); },
         .alignment = Qt::AlignCenter,
         .maxWidth = columnWidth},
        {.header = QStringLiteral("Delivered"),
         .alignment = Qt::AlignCenter,
         .maxWidth = columnWidth,
         .widget = [this, line](int index, QWidget *parent) -> QWidget * {
             return deliveryCell(line(index), parent);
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
    _table->setFixedHeight(tableHeight(_order) + 2 * _table->frameWidth());
    showHeld(held);
    _table->setContent(columns, lineRows(_order));
    column->addWidget(_table);
}

QString OrderCard::timeText(const QDateTime &createdAt) {
    if (!createdAt.isValid())
        return QString();
    const QDateTime local = createdAt.toLocalTime();
    if (local.date() == Clock::today())
        return local.toString(QStringLiteral("HH:mm"));
    return local.toString(FormValues::dayPattern + QStringLiteral(" HH:mm"));
}

QWidget *OrderCard::deliveryCell(const OrderDetailModel &line, QWidget *parent) {
    auto *cell = new QWidget(parent);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const UpdateKitchenOrderRequest request{line.id, line.productId};
    const QString product = productName(line);
    auto *deliver = new OrderCardButton(_bloc, request, product, cell);
    KitchenBloc *bloc = &_bloc;
    QToolButton *undo = IconActions::button(
        {.tooltip = QStringLiteral("kitchen_undo"),
         .iconPath = QStringLiteral(":/assets/icons/arrow_back.svg"),
         .color = ActionColors::primary(),
         .onPressed = [bloc, request] { bloc->add(UndoDeliveryEvent(request)); },
         .name = QStringLiteral("undoButton")},
        22, cell);
    undo->setAccessibleName(i18n(QStringLiteral("kitchen_undo_one"), {product}));
    undo->setToolTip(undo->accessibleName());
    row->addStretch();
    row->addWidget(deliver);
    row->addWidget(undo);
    row->addStretch();
    // A cell may be made again (its row drawn anew): the newest stands for the line.
    _deliver.insert(line.id, deliver);
    _undo.insert(line.id, undo);
    showCell(line.id);
    return cell;
}

void OrderCard::showHeld(const QList<HeldDelivery> &held) {
    for (const OrderDetailModel &line : linesOf(_order)) {
        _left->insert(line.id, std::max<qint64>(0, line.undeliveredUnits() -
                                                       HeldDelivery::count(held, line.id)));
        _undoable.insert(line.id, HeldDelivery::count(held, line.id, true));
        showCell(line.id);
    }
    _table->viewport()->update();
}

void OrderCard::showCell(qint64 lineId) {
    OrderCardButton *deliver = _deliver.value(lineId);
    QToolButton *undo = _undo.value(lineId);
    if (!deliver || !undo)
        return;
    const bool undoable = _undoable.value(lineId) > 0;
    // A control that goes while it has the keyboard hands it to its neighbour
    // in the row, never to another line or order.
    const bool undoHadFocus = undo->hasFocus();
    const bool deliverHadFocus = deliver->hasFocus();
    deliver->setEnabled(_left->value(lineId) > 0);
    undo->setVisible(undoable);
    if (undoHadFocus && !undoable)
        (deliver->isEnabled() ? static_cast<QWidget *>(deliver) : this)->setFocus();
    if (deliverHadFocus && !deliver->isEnabled())
        (undoable ? static_cast<QWidget *>(undo) : this)->setFocus();
}

QSize OrderCard::sizeHint() const {
    return {cardWidth, heightForWidth(cardWidth)};
}

void OrderCard::resizeEvent(QResizeEvent *event) {
    const int side = width() < cardWidth ? narrowSideMargin : sideMargin;
    layout()->setContentsMargins(side, 20, side, bottomMargin);
    QFrame::resizeEvent(event);
}

void OrderCard::addTextRow(const QString &label, const QString &value, const QString &aside) {
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    if (!label.isEmpty())
        row->addWidget(boldText(label, this));
    // The aside goes under the value, not beside it: a phone-wide card has no
    // room for both beside a long order number.
    auto *values = new QVBoxLayout;
    values->setSpacing(0);
    values->addWidget(boldText(value, this));
    if (!aside.isEmpty())
        values->addWidget(boldText(aside, this));
    row->addLayout(values);
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

bool OrderCard::shows(const OrderHeaderModel &order, const std::optional<ParameterModel> &sellerTag,
                      const std::optional<ParameterModel> &secondSellerTag) const {
    return _order == order && _sellerTag == sellerTag && _secondSellerTag == secondSellerTag;
}

qint64 OrderCard::orderedLines(const OrderHeaderModel &order) {
    const QList<OrderDetailModel> lines = linesOf(order);
    const qint64 ordered = std::count_if(
        lines.cbegin(), lines.cend(), [](const OrderDetailModel &l) { return l.wholeUnits() > 0; });
    return std::min(maxRows, ordered);
}

int OrderCard::tableHeight(const OrderHeaderModel &order) {
    return int((orderedLines(order) + 1) * rowHeight);
}

QList<int> OrderCard::lineRows(const OrderHeaderModel &order) {
    QList<int> rows;
    const QList<OrderDetailModel> lines = linesOf(order);
    for (int index = 0; index < lines.size() && rows.size() < maxRows; ++index) {
        if (lines.at(index).undeliveredUnits() > 0)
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

QList<QToolButton *> OrderCard::undoButtons() const {
    return findChildren<QToolButton *>(QStringLiteral("undoButton"));
}
