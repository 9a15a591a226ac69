/*
 * Shows found products as a grid of tiles, where a click or Enter adds one unit to the order. Each
 * search result deletes the old tiles, makes new ones and places them again, while a resize only
 * moves them when the number of columns changes. One event filter serves the search field and the
 * tiles, so the arrow keys lead from the field into the grid, around it and back. The adder
 * receives the product together with the result's price list.
 */
#include "ui/order_editor/order_products_table_mosaic.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/order_editor/product_pick.h"
#include "platform/text/format_currency.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/order_editor/product_adder.h"
#include "ui/order_editor/product_tile.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/press_and_hold.h"
#include "ui/shared/pictures/picture_loader.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace order_editor {

namespace {
constexpr int spacing = 10;
}

OrderProductsTableMosaic::OrderProductsTableMosaic(OrderEditor *editor, UIBloc &ui,
                                                   ProductsStateModel products, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _pictures(new PictureLoader(this))
    , _search(PopupSearchField::forProducts(
          editor, [this] { return _result.metadata; }, this))
    , _empty(new NoResults(nullptr, this))
    , _scroll(new QScrollArea(this))
    , _grid(new QWidget)
    , _gridLayout(new QGridLayout(_grid))
    , _adder(new ProductAdder(editor, ui, this)) {
    setObjectName(QStringLiteral("orderProductsMosaic"));
    _grid->setObjectName(QStringLiteral("mosaicGrid"));
    _gridLayout->setContentsMargins(0, 0, 0, 0);
    _gridLayout->setSpacing(spacing);
    _gridLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(_grid);
    _stack = _search->layOut(this, _empty, _scroll);
    // Lets Down in the search field move the focus to the first tile.
    _search->field()->edit()->installEventFilter(this);

    _editor->onChange(this, [this](OrderEditor::Signal signal) {
        if (signal == OrderEditor::Signal::ProductsPopup)
            show(_editor->foundProducts());
    });
    show(std::move(products));
}

int OrderProductsTableMosaic::columnsFor(const QWidget *context) {
    return ScreenUtilities::isDesktop(context) ? 3 : 2;
}

QSize OrderProductsTableMosaic::sizeHint() const {
    // The count is kept at one or more so that the division below is valid. Rows are rounded up: 7
    // tiles in 3 columns give (7 + 2) / 3 = 3 rows, and an empty result still asks for one.
    const int columns = qMax(1, _columns);
    const int rows = int(qMax<qsizetype>(1, (_tiles.size() + columns - 1) / columns));
    return {QWidget::sizeHint().width(),
            _search->sizeHint().height() + spacing + rows * (ProductTile::minHeight + spacing)};
}

void OrderProductsTableMosaic::show(ProductsStateModel result) {
    _result = std::move(result);
    rebuild();
}

void OrderProductsTableMosaic::rebuild() {
    // Deleting a tile also takes it out of the grid layout, so only the list needs clearing.
    qDeleteAll(_tiles);
    _tiles.clear();
    for (const ProductModel &product : _result.products) {
        // Priced as the pick list prices one unit.
        const ProductPick pick(product, _result.pricesList);
        // The pick only supplies the price label. The tile itself keeps the product as the search
        // returned it, and that is what a click adds.
        auto *tile = new ProductTile(product, FormatCurrency::format(pick.product().price),
                                     _pictures, _grid);
        connect(tile, &QAbstractButton::clicked, this, [this, tile] { tapped(tile->product()); });
        tile->installEventFilter(this);
        auto *hold = new PressAndHold(tile);
        connect(hold, &PressAndHold::held, this, [this, tile] {
            const QString photo = tile->product().photo.value_or(QString());
            if (!photo.isEmpty())
                ShowImage::open(this, photo);
        });
        _tiles.append(tile);
    }
    _columns = 0; // place every tile again
    arrange();
    _stack->setCurrentIndex(_tiles.isEmpty() ? 0 : 1);
}

// Places the tiles row by row, and does nothing while the column count is unchanged, so it is
// cheap to call on every resize. In 3 columns the tile at index 4 goes to row 1, column 1.
void OrderProductsTableMosaic::arrange() {
    const int columns = columnsFor(this);
    if (columns == _columns)
        return;
    _columns = columns;
    for (ProductTile *tile : std::as_const(_tiles))
        _gridLayout->removeWidget(tile);
    for (int i = 0; i < _tiles.size(); ++i)
        _gridLayout->addWidget(_tiles.at(i), i / columns, i % columns);
    // Runs over 3 columns, the most that can be chosen, so that a change from 3 to 2 takes the
    // stretch off the third and it holds no empty width.
    for (int c = 0; c < 3; ++c)
        _gridLayout->setColumnStretch(c, c < columns ? 1 : 0);
}

void OrderProductsTableMosaic::tapped(const ProductModel &product) {
    _adder->add(AddOrderProductEvent(product, 1.0, product.discount, _result.pricesList, false));
}

// Returning true keeps a key from the widget that has the focus; keys not handled here go on to it
// as usual.
bool OrderProductsTableMosaic::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == _search->field()->edit()) {
        if (key != Qt::Key_Down || _tiles.isEmpty())
            return QWidget::eventFilter(watched, event);
        focusTile(0);
        return true;
    }
    // A watched object that is no tile casts to null, which is not in the list and gives -1.
    const int at = int(_tiles.indexOf(qobject_cast<ProductTile *>(watched)));
    if (at < 0)
        return QWidget::eventFilter(watched, event);
    const int columns = qMax(1, _columns);
    // Arrow keys are consumed even when there is no tile to go to. With 5 tiles in 3 columns, Down
    // from index 1 reaches 4, while Down from index 2 asks for 5 and the focus stays.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        _tiles.at(at)->click();
        return true;
    case Qt::Key_Left:
        focusTile(at - 1);
        return true;
    case Qt::Key_Right:
        focusTile(at + 1);
        return true;
    case Qt::Key_Down:
        focusTile(at + columns);
        return true;
    case Qt::Key_Up:
        // Up from the first row goes back to the search.
        if (at < columns)
            _search->field()->edit()->setFocus(Qt::BacktabFocusReason);
        else
            focusTile(at - columns);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Ignores an index outside the list, so callers can pass the result of their arithmetic unchecked.
void OrderProductsTableMosaic::focusTile(int index) {
    if (index < 0 || index >= _tiles.size())
        return;
    ProductTile *tile = _tiles.at(index);
    // A keyboard move: the focus ring shows, as it does for Tab.
    tile->setFocus(Qt::TabFocusReason);
    // Scrolls the grid when the tile reached by key lies outside the visible part.
    _scroll->ensureWidgetVisible(tile);
}

void OrderProductsTableMosaic::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    arrange();
}

// The tiles are first placed in the constructor, before the widget is on screen, so the column
// count is checked again once it shows.
void OrderProductsTableMosaic::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    arrange();
}

} // namespace order_editor
