#include "ui/catalog/delete_product_view.h"

#include "domain/catalog/products_bloc.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

DeleteProductView::DeleteProductView(ProductsBloc &bloc, const ProductModel &product,
                                     QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          product.name,
          [&bloc, id = product.id] { bloc.add(DeleteProductEvent(DeleteProductRequest{id})); },
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteProductView::open(QWidget *opener, ProductsBloc &bloc,
                                             const ProductModel &product) {
    return RecordDialog::openCentred(QStringLiteral("Delete Product"),
                                     new DeleteProductView(bloc, product), opener);
}
