#pragma once

#include "records/catalog/product_model.h"

#include <QWidget>

class CustomDialogGeneral;
class DeleteConfirmation;
class ProductsBloc;

// The confirmation before a product is deleted; "Delete" closes it and asks
// `bloc` to delete the product.
class DeleteProductView : public QWidget {
    Q_OBJECT
public:
    DeleteProductView(ProductsBloc &bloc, const ProductModel &product, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, ProductsBloc &bloc,
                                     const ProductModel &product);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
