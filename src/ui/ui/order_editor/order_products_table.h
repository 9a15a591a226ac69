#pragma once

#include "domain/order_editor/product_pick.h"
#include "records/catalog/products_state_model.h"

#include <QPointer>
#include <QWidget>

class CustomDataTable;
class FormTextField;
class OrderEditor;
class QLineEdit;
class QStackedLayout;
class UIBloc;

namespace order_editor {

class NoResults;
class PopupSearchField;
class ProductAdder;

// How the quantity field behaves; the defaults are the order editors'.
struct ProductPickRules {
    // A quantity stays within the product's stock, unless the product is
    // sold without stock control: then its field takes any text and it may
    // even step below zero (a row below one adds nothing).
    bool stockControl = false;
    // "Add" and "Subtract" on a field that holds no number step from zero;
    // otherwise they leave the field as it is.
    bool stepFromNothing = true;
    int quantityWidth = 50;
};

// The product pick table of the editor's product pop-up: the products of a
// search with their code, name, a quantity with steppers, the stock and the
// unit price for that quantity (by the quantity ranges). A tap on a row adds
// the product in that quantity to the order and, once the order took it, says
// so; the pop-up stays open. A press held on a row (or a right click) shows the product's picture.
// The search field and the sort headers search again, keeping the sort.
class OrderProductsTable : public QWidget {
    Q_OBJECT
public:
    using Rules = ProductPickRules;
    // The invoice's pop-up.
    static Rules invoiceRules();

    // `ui` shows what was added.
    OrderProductsTable(OrderEditor *editor, UIBloc &ui, ProductsStateModel products,
                       Rules rules = {}, QWidget *parent = nullptr);

    PopupSearchField *searchField() const { return _search; }
    CustomDataTable *table() const { return _table; }
    NoResults *noResults() const { return _empty; }
    const ProductsStateModel &result() const { return _result; }

    // Room for the rows, so the pop-up grows to show them where it can.
    QSize sizeHint() const override;

private:
    struct Row {
        ProductPick pick;
        QString quantityText;
        QPointer<FormTextField> quantityField;
        QPointer<QLineEdit> priceField;
    };

    void show(ProductsStateModel result);
    // Whether the row's quantity is held within its product's stock.
    bool limited(const Row &row) const;
    bool unbounded(const Row &row) const;
    void rebuild();
    // Every quantity starts again at one, after a line of the order changed.
    void restart();
    QWidget *quantityCell(int index, QWidget *parent);
    QWidget *priceCell(int index, QWidget *parent);
    void typed(int index, const QString &text);
    void step(int index, double change);
    void showPrice(const Row &row);
    void pick(int index);
    void showPicture(int index);
    void sort(const QString &key, const QString &direction);

    OrderEditor *_editor;
    Rules _rules;
    ProductsStateModel _result;
    QList<Row> _rows;
    PopupSearchField *_search;
    QStackedLayout *_stack = nullptr;
    NoResults *_empty;
    CustomDataTable *_table;
    ProductAdder *_adder;
};

} // namespace order_editor
