#pragma once

#include "records/catalog/products_state_model.h"
#include "ui/order_editor/editor_services.h"
#include "ui/order_editor/order_products_table.h"

#include <QWidget>

class CustomDialogDesktop;
class OrderEditor;

namespace order_editor {

class OrderProductsTableMosaic;

// The product pop-up of an order editor: the products found, as the pick table
// or, for a user who works in restaurant mode, as the picture mosaic.
class SearchOrderProductsView : public QWidget {
    Q_OBJECT
public:
    // `rules`: how the pick table's quantities behave.
    SearchOrderProductsView(OrderEditor *editor, const EditorServices &services,
                            ProductsStateModel products, OrderProductsTable::Rules rules = {},
                            QWidget *parent = nullptr);

    // One of the two is shown; the other is null.
    OrderProductsTable *table() const { return _table; }
    OrderProductsTableMosaic *mosaic() const { return _mosaic; }

    // Opens the pop-up in the side panel over the window of `context`; a click
    // outside closes it.
    static CustomDialogDesktop *open(QWidget *context, OrderEditor *editor,
                                     const EditorServices &services, ProductsStateModel products,
                                     OrderProductsTable::Rules rules = {});

private:
    OrderProductsTable *_table = nullptr;
    OrderProductsTableMosaic *_mosaic = nullptr;
};

} // namespace order_editor
