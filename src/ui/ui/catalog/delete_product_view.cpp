/*
 * Asks before a product is deleted, leaving the dialog to DeleteView and RecordDialog and the
 * deletion to the products bloc.
 */
#include "ui/catalog/delete_product_view.h"

#include "domain/catalog/products_bloc.h"
#include "ui/shared/lists/record_dialog.h"

// The callback keeps a copy of the id, not of the product reference, which may be gone when the
// user confirms.
DeleteProductView::DeleteProductView(ProductsBloc &bloc, const ProductModel &product,
                                     QWidget *parent)
    : DeleteView(
          product.name,
          [&bloc, id = product.id] { bloc.add(DeleteProductEvent(DeleteProductRequest{id})); },
          parent) {
}

CustomDialogGeneral *DeleteProductView::open(QWidget *opener, ProductsBloc &bloc,
                                             const ProductModel &product) {
    return RecordDialog::openCentred(QStringLiteral("Delete Product"),
                                     new DeleteProductView(bloc, product), opener);
}
