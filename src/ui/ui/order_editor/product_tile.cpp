/*
 * Draws one product as a button made of stacked labels. The constructor fills them, puts up the
 * placeholder and asks the loader for the photo, whose callback swaps the picture in. Painting
 * covers just the ground and the frame, since the labels are child widgets drawn on top; pressing
 * and clicking come from QAbstractButton.
 */
#include "ui/order_editor/product_tile.h"

#include "platform/localization/i18n.h"
#include "records/catalog/product_stock.h"
#include "ui/shared/pictures/picture_loader.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace order_editor {

namespace {
constexpr int radius = 10;
constexpr int placeholderSize = 100;
constexpr int nameLines = 5;
} // namespace

ProductTile::ProductTile(const ProductModel &product, const QString &price, PictureLoader *pictures,
                         QWidget *parent)
    : QAbstractButton(parent)
    , _product(product)
    , _picture(new QLabel(this))
    , _name(new QLabel(product.name, this))
    , _price(new QLabel(price, this)) {
    setObjectName(QStringLiteral("productTile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(product.name + QStringLiteral(", ") + price);
    setToolTip(product.name);
    setMinimumHeight(minHeight);
    setMaximumWidth(maxWidth);
    // The height stays at sizeHint, while the width may grow up to maxWidth.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    _picture->setAlignment(Qt::AlignCenter);
    _picture->setFixedHeight(pictureHeight);
    _name->setTextFormat(Qt::PlainText);
    _name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    _name->setWordWrap(true);
    // A name longer than five lines is cut: with a line spacing of 16 pixels, the label stops at
    // 80.
    _name->setMaximumHeight(_name->fontMetrics().lineSpacing() * nameLines);
    _price->setObjectName(QStringLiteral("tilePrice"));
    _price->setTextFormat(Qt::PlainText);
    _price->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont bold = _price->font();
    bold.setBold(true);
    _price->setFont(bold);
    // Mouse events pass through the labels, so a press anywhere on the tile reaches the button.
    for (QLabel *label : {_picture, _name, _price})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 10, 8, 10);
    column->setSpacing(8);
    column->addWidget(_picture);
    column->addWidget(_name, 1);
    // A product out of stock is shown, marked: a tap says why it is not added.
    if (ProductStock::isOut(product)) {
        _stockMark = new QLabel(i18n("out_of_stock"), this);
        _stockMark->setObjectName(QStringLiteral("tileOutOfStock"));
        _stockMark->setTextFormat(Qt::PlainText);
        _stockMark->setAlignment(Qt::AlignHCenter);
        _stockMark->setAttribute(Qt::WA_TransparentForMouseEvents);
        _stockMark->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::active().error)));
        column->addWidget(_stockMark);
        // Adds to the name set above, so it must run after it: "Soup, 4.50" becomes "Soup, 4.50"
        // plus a comma and the mark's text.
        setAccessibleName(accessibleName() + QStringLiteral(", ") + _stockMark->text());
    }
    column->addWidget(_price);

    // Set before the load starts, so that it can't overwrite a picture the loader delivers at
    // once.
    _picture->setPixmap(SvgPictures::picture(ShowImage::placeholderPath, placeholderSize)
                            .scaledToHeight(pictureHeight, Qt::SmoothTransformation));
    pictures->load(product.photo.value_or(QString()), this,
                   [this](const QImage &picture) { showPicture(picture); });
}

void ProductTile::showPicture(const QImage &picture) {
    if (picture.isNull())
        return; // the placeholder stays
    QPixmap shown = QPixmap::fromImage(picture);
    // The 16 is the column's left and right margins, 8 each, which leaves 184 pixels. A 400x200
    // picture becomes 160x80, as the height is the tighter limit; one of 100x60 stays as it is.
    const int width = maxWidth - 16;
    // Scaled down to fit, never enlarged.
    if (shown.height() > pictureHeight || shown.width() > width)
        shown = shown.scaled(width, pictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    _picture->setPixmap(shown);
    _showsPicture = true;
}

QSize ProductTile::sizeHint() const {
    // minHeight is a floor: a long name or the stock mark can make the tile taller.
    return {maxWidth, qMax(minHeight, layout()->sizeHint().height())};
}

void ProductTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the 2.0 focus pen reaches one pixel outwards; the inset of
    // 1 keeps it inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor ground = AppTheme::active().background;
    if (isDown())
        ground = AppTheme::active().highlight;
    painter.setBrush(ground);
    painter.setPen(
        QPen(hasFocus() ? AppTheme::primaryDark : AppTheme::primary, hasFocus() ? 2.0 : 1.5));
    painter.drawRoundedRect(frame, radius, radius);
}

} // namespace order_editor
