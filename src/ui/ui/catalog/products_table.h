#pragma once

#include "records/catalog/product_model.h"
#include "records/catalog/products_state_model.h"
#include "server/vault/route_permission.h"
#include "ui/shared/tables/table_column.h"

#include <QList>
#include <QPointer>
#include <QString>

class ListPage;
class PictureLoader;
class ProductsBloc;
class QWidget;

// The product list on the products page: photo, code, description, brand,
// warehouse, price and stock (the photo, the brand and the stock only on a
// window wider than 1024 logical pixels), sortable headers, and the actions of
// each row for a user granted them in `grants`: edit, new order, new invoice,
// delete. A tap elsewhere on a row opens the product's information.
// Photos are fetched once per page from web addresses; a product without one,
// or whose picture cannot be had, shows the camera picture.
class ProductsTable {
public:
    static constexpr int wideWindow = 1024;
    static constexpr int photoWidth = 55;
    static constexpr int photoHeight = 43;

    // `page` is the view the actions navigate from and the owner of the
    // photos' loader; `bloc` hears the dialog requests.
    ProductsTable(QWidget *page, ProductsBloc &bloc, const RoutePermission &grants);

    // Whether the window of `context` is wide enough for every column.
    static bool isWide(const QWidget *context);

    QList<TableColumn<ProductModel>> columns(bool wide) const;
    // Shows the rows of `model` on `list`, with the columns for its window.
    void show(ListPage *list, const ProductsStateModel &model) const;

    // "/home/orders/create" or "/home/invoices/create" for the product: its
    // code percent-encoded, so no character of it ("&", "#") can change the link.
    static QString documentLink(const QString &path, const ProductModel &product);

private:
    QWidget *actions(const ProductModel &product, QWidget *parent) const;
    QWidget *photo(const ProductModel &product, QWidget *parent) const;

    QWidget *_page;
    ProductsBloc &_bloc;
    RoutePermission _grants;
    QPointer<PictureLoader> _pictures;
};
