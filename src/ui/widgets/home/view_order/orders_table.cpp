/*
 * Lists an order document's lines in a read-only table with their prices, discounts and totals.
 * The lines come from the document; _shown is a copy of those last given to the table, and it
 * serves both to skip needless refills and to find the product behind a tapped row. The amounts
 * are worked out in the column callbacks from price, discount percent and quantity, so they are
 * not stored here.
 */
#include "ui/widgets/home/view_order/orders_table.h"

#include "domain/blocs/order_editor/order_editor.h"
#include "platform/localization/localization.h"
#include "ui/widgets/home/order_editor/orders_table.h"
#include "ui/widgets/home/products/show_image.h"
#include "ui/widgets/misc/custom_data_table.h"
#include "utilities/general/format_currency.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace {
constexpr int itemWidth = 200;
constexpr int quantityWidth = 64;
constexpr Qt::Alignment amount = Qt::AlignRight | Qt::AlignVCenter;

QWidget *quantityField(const OrderProductModel &line, QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("quantityField"));
    field->setReadOnly(true);
    // Read-only alone would still let the field take the keyboard focus.
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(quantityWidth);
    field->setAlignment(Qt::AlignCenter);
    field->setText(order_editor::OrdersTable::decimalText(line.quantity));
    return field;
}
} // namespace

namespace view_order {

OrdersTable::OrdersTable(OrderEditor *document, QWidget *parent)
    : QWidget(parent)
    , _document(document)
    , _table(new CustomDataTable(this)) {
    _table->setObjectName(QStringLiteral("orderLines"));
    _table->setRowHeight(rowHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
    connect(_table, &CustomDataTable::rowTapped, this, [this](int index) {
        // The index counts rows of the table, so it is looked up in _shown, which the table was
        // filled from, and not in the document, whose list may have changed. An index outside the
        // list, or a product without a photo, does nothing.
        if (index < 0 || index >= _shown.size())
            return;
        const QString photo = _shown.at(index).product.photo.value_or(QString());
        if (!photo.isEmpty())
            ShowImage::open(this, photo);
    });
    document->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    // Filled directly and not through rebuild(): _shown starts empty, so for an order without
    // lines rebuild() would return early and the table would never get its columns.
    _shown = document->orderLines();
    _table->setContent(columns(), _shown);
}

QList<TableColumn<OrderProductModel>> OrdersTable::columns() {
    using Column = TableColumn<OrderProductModel>;
    // The two discount headers are joined from translated parts, so they are marked
    // translateHeader = false; the joined text is no translation key of its own.
    const QString discount = i18n("Discount");
    return {
        Column{.header = QStringLiteral("Item"),
               .text = [](const OrderProductModel &l) { return l.product.name; },
               .maxWidth = itemWidth,
               .tooltip = [](const OrderProductModel &l) { return l.product.name; }},
        Column{.header = QStringLiteral("Quantity"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget = &quantityField},
        Column{.header = QStringLiteral("Unit Price"),
               .text = [](const OrderProductModel &l) { return FormatCurrency::format(l.price); },
               .alignment = amount},
        Column{.header = discount + QStringLiteral(" %"),
               .text =
                   [](const OrderProductModel &l) {
                       // The percentage shares the money formatter, with "% " passed as its second
                       // argument.
                       return FormatCurrency::format(l.discountPercent, QStringLiteral("% "));
                   },
               .alignment = amount,
               .translateHeader = false},
        Column{.header = discount + QLatin1Char(' ') + i18n("Total"),
               .text =
                   [](const OrderProductModel &l) {
                       // The discount of the whole line, not of one unit. With price 200, discount
                       // 10 and quantity 3: 200 * 10 / 100 = 20 per unit, 60 for the line.
                       return FormatCurrency::format(l.price * l.discountPercent / 100 *
                                                     l.quantity);
                   },
               .alignment = amount,
               .translateHeader = false},
        Column{.header = QStringLiteral("Total"),
               .text =
                   [](const OrderProductModel &l) {
                       // What is left after the discount. The same line gives 3 * (200 - 0.1 *
                       // 200) = 540, which with the 60 of the discount column makes up the full
                       // 600. A change to one formula must be made in the other.
                       return FormatCurrency::format(l.quantity *
                                                     (l.price - l.discountPercent / 100 * l.price));
                   },
               .alignment = amount},
    };
}

void OrdersTable::rebuild() {
    const QList<OrderProductModel> &lines = _document->orderLines();
    // Signals that leave the lines as they were end here, so the table's cells are not made anew.
    if (lines == _shown)
        return;
    _shown = lines;
    _table->setContent(columns(), _shown);
}

} // namespace view_order
