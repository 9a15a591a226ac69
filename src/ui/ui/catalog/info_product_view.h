#pragma once

#include "records/catalog/product_model.h"
#include "ui/catalog/product_dialog_context.h"

#include <QList>
#include <QWidget>

class CustomDialogDesktop;
class ProductPicture;
class ProductTaxes;
class QLineEdit;
class RecordViewActions;
class ToggleIcon;

// A product's information: its picture (a press opens it in the zoomable
// view), every field of the form read-only, the stock-control switch, its
// taxes when it has any, and the buttons "Edit" (for a user granted it),
// "Shop" (a new order with the product, for a user granted orders from the
// products) and "Delete" (granted, and only while the company edits its own
// products: never in the ERP mode).
class InfoProductView : public QWidget {
    Q_OBJECT
public:
    // `page` is where "Shop" navigates from.
    InfoProductView(const ProductDialogContext &context, const ProductModel &product, QWidget *page,
                    QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, const ProductDialogContext &context,
                                     const ProductModel &product);

    // The text of the warehouse box: the name of the product's warehouse in
    // `warehouses` (empty when it is not there), or the warehouse code of a
    // product without one.
    static QString warehouseText(const ProductModel &product,
                                 const QList<WarehouseModel> &warehouses);

    ProductPicture *picture() const { return _picture; }
    const QList<QLineEdit *> &fields() const { return _fields; }
    ToggleIcon *stockControlToggle() const { return _stockControl; }
    ProductTaxes *taxes() const { return _taxes; } // null without taxes
    RecordViewActions *actions() const { return _actions; }

private:
    ProductPicture *_picture;
    ToggleIcon *_stockControl;
    ProductTaxes *_taxes = nullptr;
    RecordViewActions *_actions;
    QList<QLineEdit *> _fields;
};
