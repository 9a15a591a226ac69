/*
 * Shows the lines of an OrderEditor as a read-only table. The constructor draws them once and
 * listens for changes; rebuild() then compares the editor's lines with _shown, the lines last
 * drawn, and draws again only when they differ. The column definitions hold the arithmetic for the
 * discount and the totals.
 */
#include "ui/widgets/home/document_view/document_table.h"

#include "domain/blocs/order_editor/order_editor.h"
#include "platform/localization/localization.h"
#include "ui/widgets/home/order_editor/lines_table.h"
#include "ui/widgets/home/order_editor/orders_table.h"
#include "ui/widgets/misc/custom_data_table.h"
#include "utilities/general/format_currency.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace {
constexpr int itemWidth = 200;
constexpr int quantityWidth = 64;
constexpr Qt::Alignment amount = Qt::AlignRight | Qt::AlignVCenter;

// Looks like the quantity field of an editor but takes neither typing nor focus, so tabbing passes
// over it.
QWidget *quantityField(const OrderProductModel &line, QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("quantityField"));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(quantityWidth);
    field->setAlignment(Qt::AlignCenter);
    field->setText(order_editor::OrdersTable::decimalText(line.quantity));
    return field;
}
} // namespace

namespace document_view {

DocumentTable::DocumentTable(OrderEditor *document, QWidget *parent)
    : QWidget(parent)
    , _document(document)
    , _lines(new order_editor::LinesTable(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_lines);
    document->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    _shown = document->orderLines();
    showLines();
}

CustomDataTable *DocumentTable::table() const {
    return _lines->table();
}

// Draws from _shown, not from the document, so _shown has to be set before each call. The second
// function supplies the photo for a line.
void DocumentTable::showLines() {
    _lines->show<OrderProductModel>(
        columns(), _shown, [](const OrderProductModel &line) { return line.product.photo; });
}

QList<TableColumn<OrderProductModel>> DocumentTable::columns() {
    using Column = TableColumn<OrderProductModel>;
    // The two discount headers are put together from translated parts, so they switch
    // translateHeader off: the finished text is not a key to look up again.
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
                       // The percentage is stored as a whole figure, 15 for 15 %, which is why the
                       // amounts below divide it by 100.
                       return FormatCurrency::format(l.discountPercent, QStringLiteral("% "));
                   },
               .alignment = amount,
               .translateHeader = false},
        Column{.header = discount + QLatin1Char(' ') + i18n("Total"),
               .text =
                   [](const OrderProductModel &l) {
                       // The discount on the whole line: a price of 10 at 15 % for 2 pieces gives
                       // 10 * 15 / 100 * 2 = 3.
                       return FormatCurrency::format(l.price * l.discountPercent / 100 *
                                                     l.quantity);
                   },
               .alignment = amount,
               .translateHeader = false},
        Column{.header = QStringLiteral("Total"),
               .text =
                   [](const OrderProductModel &l) {
                       // What is left after the discount: the same line gives 2 * (10 - 1.5) = 17,
                       // which with the discount of 3 makes up the full 20. Formatting comes last,
                       // on the unrounded product.
                       return FormatCurrency::format(l.quantity *
                                                     (l.price - l.discountPercent / 100 * l.price));
                   },
               .alignment = amount},
    };
}

void DocumentTable::rebuild() {
    const QList<OrderProductModel> &lines = _document->orderLines();
    // The editor also signals changes that leave the lines alone; the table and its quantity
    // fields are kept then.
    if (lines == _shown)
        return;
    _shown = lines;
    showLines();
}

} // namespace document_view
