/*
 * Shows the lines of a document in a LinesTable and refills it when they change. A signal from the
 * document leads to rebuild(), which compares its lines with the copy in _shown; only a difference
 * updates the copy and calls showLines(). The columns hold no results of their own: discount and
 * total are worked out from quantity, price and percent whenever a cell's text is asked for.
 */
#include "ui/documents/document_table.h"

#include "domain/order_editor/order_editor.h"
#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "ui/order_editor/lines_table.h"
#include "ui/order_editor/orders_table.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QBoxLayout>

#include <algorithm>

namespace {
constexpr int itemWidth = 200;
} // namespace

namespace document_view {

DocumentTable::DocumentTable(OrderEditor *document, QWidget *parent)
    : QWidget(parent)
    , _document(document)
    , _lines(new order_editor::LinesTable(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_lines);
    // The kind of signal is ignored; rebuild() finds out by comparison whether the lines are
    // concerned.
    document->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    // showLines() reads only _shown, so the copy has to be taken first.
    _shown = document->orderLines();
    showLines();
}

CustomDataTable *DocumentTable::table() const {
    return _lines->table();
}

void DocumentTable::showLines() {
    // The newest line first, as the document's editor shows it: the same
    // document reads the same in both.
    QList<OrderProductModel> lines = _shown.toList();
    // Only the local list is reversed. _shown keeps the document's order, which the comparison in
    // rebuild() relies on.
    std::reverse(lines.begin(), lines.end());
    _lines->show<OrderProductModel>(
        columns(), lines, [](const OrderProductModel &line) { return line.product.photo; });
}

QList<TableColumn<OrderProductModel>> DocumentTable::columns() {
    using Line = OrderProductModel;
    const auto amount = &order_editor::LinesTable::amountColumn<Line>;
    const QString discount = i18n("Discount");
    const auto price = [](const Line &l) { return FormatCurrency::format(l.price); };
    const auto percent = [](const Line &l) {
        return FormatCurrency::format(l.discountPercent, QStringLiteral("% "));
    };
    // The discount on the whole line, not on one unit: 3 pieces at 10 with 5 percent give 10 * 5 /
    // 100 * 3 = 1.5.
    const auto discounted = [](const Line &l) {
        return FormatCurrency::format(l.price * l.discountPercent / 100 * l.quantity);
    };
    // The same 3 pieces at 10 with 5 percent come to 3 * (10 - 0.5) = 28.5, which is the
    // undiscounted 30 less the 1.5 of the discount column.
    const auto total = [](const Line &l) {
        return FormatCurrency::format(l.quantity * (l.price - l.discountPercent / 100 * l.price));
    };
    // The order matters beyond the display: the discount percent column is reached by its index
    // further down.
    QList<TableColumn<Line>> columns{
        {.header = QStringLiteral("Item"),
         .text = [](const Line &l) { return l.product.name; },
         .maxWidth = itemWidth,
         .tooltip = [](const Line &l) { return l.product.name; },
         .minLetters = order_editor::LinesTable::nameLetters,
         .wraps = true,
         .narrowLine = 1},
        // A phone-wide window shows each line as a few lines of its own: the
        // item, then what it came to, then its discount when it has one.
        // Read-only: a figure, not a box that looks as if it took typing.
        {.header = QStringLiteral("Quantity"),
         .text = [](const Line &l) { return order_editor::OrdersTable::decimalText(l.quantity); },
         .alignment = Qt::AlignCenter,
         .maxWidth = 0,
         .narrowLine = 2,
         .narrowText =
             [price, total](const Line &l) {
                 // Quantity, unit price and total share this one text, using the same formatters
                 // as the wide columns, so both forms show equal figures.
                 return i18n(
                     QStringLiteral("line_figures"),
                     {order_editor::OrdersTable::decimalText(l.quantity), price(l), total(l)});
             }},
        amount(QStringLiteral("Unit Price"), price, true),
        amount(discount + QStringLiteral(" %"), percent, false),
        amount(discount + QLatin1Char(' ') + i18n("Total"), discounted, false),
        amount(QStringLiteral("Total"), total, true),
    };
    // Index 3 is the discount percent column, after item, quantity and unit price. A column
    // inserted before it must move this index too, or the narrow discount text lands on another
    // column.
    columns[3].narrowLine = 3;
    columns[3].narrowText = [percent, discounted](const Line &l) {
        // An empty text stands for a line without discount; otherwise the percent and the amount
        // taken off appear together.
        return l.discountPercent == 0
                   ? QString()
                   : i18n(QStringLiteral("line_discount"), {percent(l), discounted(l)});
    };
    return columns;
}

void DocumentTable::rebuild() {
    const LineList &lines = _document->orderLines();
    // Compared by value, so a signal about something else in the document leaves the table as it
    // is.
    if (lines == _shown)
        return;
    _shown = lines;
    showLines();
}

} // namespace document_view
