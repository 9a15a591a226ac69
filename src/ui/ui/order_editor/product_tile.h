#pragma once

#include "records/catalog/product_model.h"

#include <QAbstractButton>

class PictureLoader;
class QLabel;

namespace order_editor {

// A product of the restaurant mosaic: its picture over its name and its price
// (the text the pick list shows for one unit), in a frame with round corners in
// the primary colour. The picture is fetched without
// waiting for it; until it is here, and when it cannot be had, the tile shows
// the "add a picture" placeholder.
class ProductTile : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int minHeight = 175;
    static constexpr int maxWidth = 200;
    static constexpr int pictureHeight = 80;

    ProductTile(const ProductModel &product, const QString &price, PictureLoader *pictures,
                QWidget *parent = nullptr);

    const ProductModel &product() const { return _product; }
    // True once the product's own picture is shown.
    bool showsPicture() const { return _showsPicture; }
    QLabel *picture() const { return _picture; }
    QLabel *name() const { return _name; }
    QLabel *price() const { return _price; }
    // "Out of stock" on a product out of stock; null otherwise.
    QLabel *stockMark() const { return _stockMark; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPicture(const QImage &picture);

    ProductModel _product;
    QLabel *_picture;
    QLabel *_name;
    QLabel *_price;
    QLabel *_stockMark = nullptr;
    bool _showsPicture = false;
};

} // namespace order_editor
