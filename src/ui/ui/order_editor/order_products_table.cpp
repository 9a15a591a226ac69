/*
 * Lists found products with a quantity and a price in each row, and hands the chosen quantity to
 * the adder when a row is tapped. Each search result replaces the whole row list, and the table is
 * then given bare indexes, so its cells read and write their state through the row at that index.
 * Typing and stepping both update the row's text and its pick, and the price shown is read back
 * from the pick. Sorting goes out as a new search, whose answer comes back through the editor's
 * change signal and rebuilds the rows.
 */
#include "ui/order_editor/order_products_table.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "platform/validation/form_validator.h"
#include "records/catalog/product_stock.h"
#include "ui/order_editor/lines_table.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/order_editor/product_adder.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/layout/press_and_hold.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QStackedLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace order_editor {

namespace {
constexpr int iconSize = 20;
constexpr int priceWidth = 80;

// A quantity as typed; `otherwise` when the text is no number.
double quantityOf(const QString &text, double otherwise) {
    return FormValidator::parseNumber(text).value_or(otherwise);
}
} // namespace

// The search field is given a callback rather than a copy of the metadata, so it reads whatever
// result is held at the moment it asks. The first result is shown last, because filling the rows
// needs the table, the stack and the editor that are set up before it.
OrderProductsTable::OrderProductsTable(OrderEditor *editor, UIBloc &ui, ProductsStateModel products,
                                       Rules rules, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _rules(rules)
    , _search(PopupSearchField::forProducts(
          editor, [this] { return _result.metadata; }, this))
    , _empty(new NoResults(nullptr, this))
    , _table(new CustomDataTable(this))
    , _adder(new ProductAdder(editor, ui, this)) {
    setObjectName(QStringLiteral("orderProductsTable"));
    _table->setObjectName(QStringLiteral("orderProducts"));
    _stack = _search->layOut(this, _empty, _table);
    _search->steer(_table);

    connect(_table, &CustomDataTable::rowTapped, this, &OrderProductsTable::pick);
    connect(_table, &CustomDataTable::rowLongPressed, this, &OrderProductsTable::showPicture);
    auto *hold = new PressAndHold(_table->viewport());
    connect(hold, &PressAndHold::held, this, [this](QPoint position) {
        // A hold on the blank area below the last row gives an invalid index and is ignored.
        if (const QModelIndex index = _table->indexAt(position); index.isValid())
            showPicture(index.row());
    });
    // A new search result replaces the products, while a changed order line keeps the same
    // products and only builds their rows afresh.
    _editor->onChange(this, [this](OrderEditor::Signal signal) {
        if (signal == OrderEditor::Signal::ProductsPopup)
            show(_editor->foundProducts());
        else if (signal == OrderEditor::Signal::LineChanged)
            restart();
    });
    show(std::move(products));
}

OrderProductsTable::Rules OrderProductsTable::invoiceRules() {
    return {.stockControl = true, .stepFromNothing = false, .quantityWidth = 60};
}

QSize OrderProductsTable::sizeHint() const {
    // An empty result still counts as one row, which leaves height for the notice shown in place
    // of the table. The extra row in the sum makes room for the header: three products ask for
    // four row heights.
    const int rows = int(qMax<qsizetype>(1, _rows.size()));
    return {QWidget::sizeHint().width(),
            _search->sizeHint().height() + 10 + (rows + 1) * CustomDataTable::defaultRowHeight};
}

void OrderProductsTable::show(ProductsStateModel result) {
    _result = std::move(result);
    rebuild();
}

void OrderProductsTable::restart() {
    // A line changed while a row's quantity had the focus (a scan read there):
    // the new field of that row takes it, so the focus stays in the pop-up.
    const auto focused = std::find_if(_rows.cbegin(), _rows.cend(), [](const Row &row) {
        return row.quantityField && row.quantityField->edit()->hasFocus();
    });
    // The position has to be taken before the rebuild, which clears the rows and with them the
    // pointers to the old fields. A value of -1 means that no quantity field had the focus.
    const qsizetype index = focused == _rows.cend() ? -1 : focused - _rows.cbegin();
    rebuild();
    if (index >= 0 && index < _rows.size() && _rows.at(index).quantityField)
        _rows.at(index).quantityField->edit()->setFocus(Qt::OtherFocusReason);
}

void OrderProductsTable::rebuild() {
    // The rows must be complete before the table gets its content, since the cell callbacks look
    // up their row by index. Both field pointers start null and are filled in when the cells are
    // made.
    _rows.clear();
    for (const ProductModel &product : _result.products)
        _rows.append(Row{ProductPick(product, _result.pricesList), QStringLiteral("1"), {}, {}});
    QList<int> indexes;
    for (int i = 0; i < _rows.size(); ++i)
        indexes.append(i);
    // Reads the product through the row's pick at each call, so a column callback holds only an
    // index and no reference into a list that a rebuild replaces.
    const auto product = [this](int i) -> const ProductModel & {
        return _rows.at(i).pick.product();
    };
    const QList<TableColumn<int>> columns{
        {.header = "Product Code",
         .text = [product](int i) { return product(i).code; },
         .sortKey = QStringLiteral("Code"),
         .maxWidth = 90,
         .tooltip = [product](int i) { return product(i).code; }},
        {.header = "Item",
         .text = [product](int i) { return product(i).name; },
         .sortKey = QStringLiteral("Name"),
         .maxWidth = 160,
         .tooltip = [product](int i) { return product(i).name; },
         .minLetters = LinesTable::nameLetters,
         .wraps = true},
        {.header = "Quantity",
         .maxWidth = 0,
         .widget = [this](int i, QWidget *parent) { return quantityCell(i, parent); }},
        // A product out of stock is listed, marked: picking it says why it is
        // not added. One whose stock is not kept shows no figure: its 0 means
        // nothing.
        {.header = "Stock",
         .text =
             [product](int i) {
                 if (ProductStock::isOut(product(i)))
                     return i18n("out_of_stock");
                 return product(i).disableStockControl ? QString()
                                                       : OrdersTable::decimalText(product(i).stock);
             },
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         // A narrow column cuts the mark short.
         .tooltip =
             [product](int i) {
                 return ProductStock::isOut(product(i)) ? i18n("out_of_stock") : QString();
             },
         .color =
             [product](int i) {
                 return ProductStock::isOut(product(i)) ? AppTheme::active().error : QColor();
             }},
        {.header = "Unit Price",
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .maxWidth = 0,
         .widget = [this](int i, QWidget *parent) { return priceCell(i, parent); }},
    };
    _table->setContent(columns, indexes);
    // A result that carries no order passes two empty strings to the table, and a header press
    // comes back through the callback as a new search.
    _table->setSort(_result.metadata.orderBy.value_or(QString()),
                    _result.metadata.orderType.value_or(QString()),
                    [this](const QString &key, const QString &direction) { sort(key, direction); });
    // Page 0 of the stack is the notice for no results and page 1 is the table.
    _stack->setCurrentIndex(_rows.isEmpty() ? 0 : 1);
}

// Builds the field between its two steppers. A cell made without a parent is never recorded in its
// row, so the row's pointer refers to a field the user can see.
QWidget *OrderProductsTable::quantityCell(int index, QWidget *parent) {
    auto *cell = new QWidget(parent);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *field = new FormTextField(cell);
    QLineEdit *edit = field->edit();
    edit->setObjectName(QStringLiteral("pickQuantityField"));
    edit->setFixedWidth(_rules.quantityWidth);
    edit->setAlignment(Qt::AlignCenter);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setCheck([](const QString &text) { return FormValidator::amountValidator(text); });
    if (parent) { // not the probe that measures the column
        // An edit above the stock is refused: the previous text stays. A
        // product sold without stock control takes any text (even below zero).
        const Row &row = _rows.at(index);
        // The row's field pointer stays null on this branch, so the code that uses it has to test
        // it first. The steppers are created later as children of the disabled cell and are
        // disabled with it.
        if (limited(row) && ProductStock::isOut(row.pick.product())) {
            // Nothing can be typed or stepped within no stock; a pick of the
            // row still says why the product is not added.
            cell->setEnabled(false);
            cell->setToolTip(i18n("out_of_stock"));
        } else {
            // Three cases: a limited row refuses text beyond its stock, a row with the stock rule
            // off takes decimal input, and an unbounded row gets no filter.
            if (limited(row))
                InputFilterValidator::install(
                    edit, FormValidator::stockValidator(row.pick.product().stock));
            else if (!unbounded(row))
                InputFilterValidator::install(edit, FormValidator::inputDecimalValidator());
            edit->setText(_rows.at(index).quantityText);
            _rows[index].quantityField = field;
            // Only the user's own edits emit this signal. Text set by code, as a step does, does
            // not come back through here.
            connect(edit, &QLineEdit::textEdited, field,
                    [this, index](const QString &text) { typed(index, text); });
        }
    }
    QToolButton *minus =
        IconActions::button({.tooltip = "Subtract",
                             .iconPath = QStringLiteral(":/assets/icons/remove.svg"),
                             .color = ActionColors::redAccent(),
                             .onPressed = [this, index] { step(index, -1); },
                             .name = QStringLiteral("subtractButton")},
                            iconSize, cell);
    QToolButton *plus = IconActions::button({.tooltip = "Add",
                                             .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                                             .color = ActionColors::green(),
                                             .onPressed = [this, index] { step(index, 1); },
                                             .name = QStringLiteral("addButton")},
                                            iconSize, cell);
    layout->addWidget(minus, 0, Qt::AlignTop);
    layout->addWidget(field);
    layout->addWidget(plus, 0, Qt::AlignTop);
    return cell;
}

// Shows the price in a read-only field that Tab passes over. As with the quantity, only a cell
// with a parent is recorded in its row.
QWidget *OrderProductsTable::priceCell(int index, QWidget *parent) {
    auto *price = new QLineEdit(parent);
    price->setObjectName(QStringLiteral("pickPriceField"));
    price->setReadOnly(true);
    price->setFocusPolicy(Qt::NoFocus);
    price->setFixedWidth(priceWidth);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    price->setText(FormatCurrency::format(_rows.at(index).pick.product().price));
    if (parent)
        _rows[index].priceField = price;
    return price;
}

// Keeps the text exactly as typed, even when it is no number, because stepping and picking parse
// it again later. The price is worked out anew only when the result has a price list, and
// unreadable text then counts as a quantity of 0.
void OrderProductsTable::typed(int index, const QString &text) {
    Row &row = _rows[index];
    row.quantityText = text;
    if (row.quantityField)
        row.quantityField->validate();
    if (_result.pricesList) {
        row.pick.setQuantity(quantityOf(text, 0));
        showPrice(row);
    }
}

// This is not the opposite of unbounded: with the stock rule off both are false, and the quantity
// then has no upper limit but still stops at zero when stepped.
bool OrderProductsTable::limited(const Row &row) const {
    return _rules.stockControl && !row.pick.product().disableStockControl;
}

bool OrderProductsTable::unbounded(const Row &row) const {
    return _rules.stockControl && row.pick.product().disableStockControl;
}

// Works from the row's text, not from the pick, so a step follows whatever was typed last. From an
// empty field, with stepping from nothing allowed, Add gives 1, and Subtract gives -1, which is
// raised to 0 unless the row is unbounded.
void OrderProductsTable::step(int index, double change) {
    Row &row = _rows[index];
    const std::optional<double> typed = FormValidator::parseNumber(row.quantityText);
    if (!typed && !_rules.stepFromNothing)
        return;
    double quantity = typed.value_or(0) + change;
    if (!unbounded(row))
        quantity = std::max(0.0, quantity);
    if (limited(row)) {
        // Up to the stock itself, fractions included (5.5 in stock: 5 shows 5.5).
        const double stock = row.pick.product().stock;
        // Comparing with the whole part lets the last step land on a fractional stock. With 5.5 in
        // stock, 3 plus 1 stays 4, 4 plus 1 becomes 5.5, and a step down from there gives 4.5.
        if (quantity >= std::floor(stock))
            quantity = stock;
    }
    // The pick must have the new quantity before the price is shown, since the price is read from
    // the pick's product.
    row.pick.setQuantity(quantity);
    row.quantityText = OrdersTable::decimalText(quantity);
    if (row.quantityField) {
        row.quantityField->edit()->setText(row.quantityText);
        row.quantityField->validate();
    }
    showPrice(row);
}

void OrderProductsTable::showPrice(const Row &row) {
    if (row.priceField)
        row.priceField->setText(FormatCurrency::format(row.pick.product().price));
}

// Adds the row's product if its quantity passes every check, and otherwise does nothing. The
// quantity is given to the pick here again, because typing without a price list changes only the
// text.
void OrderProductsTable::pick(int index) {
    if (index < 0 || index >= _rows.size())
        return;
    Row &row = _rows[index];
    const double quantity = quantityOf(row.quantityText, 1);
    // Text that is no number was read as 1 above and passes the first test, so it is left to the
    // validator, which looks at the text itself.
    if (quantity <= 0 || FormValidator::amountValidator(row.quantityText))
        return;
    // A row out of stock has no recorded field, so it skips this check and goes on with its
    // starting quantity of 1.
    if (row.quantityField && !row.quantityField->validate())
        return;
    row.pick.setQuantity(quantity);
    // The pick may give no event, and then nothing reaches the adder.
    const std::optional<AddOrderProductEvent> picked = row.pick.take();
    if (!picked)
        return;
    _adder->add(*picked);
}

void OrderProductsTable::showPicture(int index) {
    if (index < 0 || index >= _rows.size())
        return;
    // A product with no photo and one with an empty photo path are treated alike: no picture
    // opens.
    const QString photo = _rows.at(index).pick.product().photo.value_or(QString());
    if (!photo.isEmpty())
        ShowImage::open(this, photo);
}

// Rows are not reordered here: the search text is kept and the search runs again from page 1 with
// the new order. The other paging values start from their initial state, not from the result on
// show.
void OrderProductsTable::sort(const QString &key, const QString &direction) {
    PaginationMetadataModel::Changes changes{
        .currentPage = 1, .orderBy = key, .orderType = direction};
    // An empty direction means that no sort is asked for, and the search then carries both of
    // these flags as well.
    if (direction.isEmpty()) {
        changes.warehouseFilter = true;
        changes.completeProductsList = true;
    }
    _editor->holder().add(SearchOrderProductPopupEvent(
        _search->text(), PaginationMetadataModel::initial().copyWith(changes)));
}

} // namespace order_editor
