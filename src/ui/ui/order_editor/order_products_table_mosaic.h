#pragma once

#include "records/catalog/products_state_model.h"

#include <QList>
#include <QWidget>

class OrderEditor;
class PictureLoader;
class QGridLayout;
class QScrollArea;
class QStackedLayout;
class UIBloc;

namespace order_editor {

class NoResults;
class PopupSearchField;
class ProductAdder;
class ProductTile;

// The product pop-up of a restaurant: the products of a search as a grid of
// picture tiles, two to a row, three on a desktop-wide window. A tap adds one
// unit of the product to the order and, once the order took it, says so; the
// pop-up stays open, so one tap per unit builds up the order. A press held on a
// tile shows the product's picture. The search field searches again, keeping
// the sort. Each picture is fetched once for the mosaic, however often the
// grid is made. From the search field Down reaches the first tile; the arrow
// keys move among the tiles as they stand, Enter adds the focused one.
class OrderProductsTableMosaic : public QWidget {
    Q_OBJECT
public:
    // `ui` shows what was added.
    OrderProductsTableMosaic(OrderEditor *editor, UIBloc &ui, ProductsStateModel products,
                             QWidget *parent = nullptr);

    // The tiles to a row for the window of `context`.
    static int columnsFor(const QWidget *context);

    PopupSearchField *searchField() const { return _search; }
    NoResults *noResults() const { return _empty; }
    QList<ProductTile *> tiles() const { return _tiles; }
    int columns() const { return _columns; }
    PictureLoader *pictures() const { return _pictures; }
    const ProductsStateModel &result() const { return _result; }

    // Room for the tiles, so the pop-up grows to show them where it can.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the keyboard focus to tile `index` when there is one, in sight.
    void focusTile(int index);
    void show(ProductsStateModel result);
    void rebuild();
    void arrange();
    void tapped(const ProductModel &product);

    OrderEditor *_editor;
    ProductsStateModel _result;
    PictureLoader *_pictures;
    PopupSearchField *_search;
    QStackedLayout *_stack = nullptr;
    NoResults *_empty;
    QScrollArea *_scroll;
    QWidget *_grid;
    QGridLayout *_gridLayout;
    QList<ProductTile *> _tiles;
    int _columns = 0;
    ProductAdder *_adder;
};

} // namespace order_editor
