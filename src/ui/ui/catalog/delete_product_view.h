#pragma once

#include "records/catalog/product_model.h"
#include "ui/shared/lists/delete_view.h"

class CustomDialogGeneral;
class ProductsBloc;

// The confirmation before a product is deleted; "Delete" closes it and asks
// `bloc` to delete the product.
class DeleteProductView : public DeleteView {
    Q_OBJECT
public:
    DeleteProductView(ProductsBloc &bloc, const ProductModel &product, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, ProductsBloc &bloc,
                                     const ProductModel &product);
};
