/*
 * Draws a product's picture in a button of fixed size which, depending on the constructor used,
 * opens the picture or lets the user choose another. press() tells the two apart by `_ui`, which
 * only the choosing constructor sets. `_shown` is filled from the saved address or from a picked
 * file, and update() then has paintEvent draw it. A picked file is also kept in `_file`, takes
 * precedence over the saved picture and is what encoded() returns.
 */
#include "ui/catalog/product_picture.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/pictures/network_image.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QPainter>

#include <QCoroTask>

namespace {
constexpr int placeholderSide = 100;
constexpr int radius = 6;
} // namespace

ProductPicture::ProductPicture(PictureSource::Picker picker, UIBloc &ui, const QString &saved,
                               QWidget *parent)
    : QPushButton(parent)
    , _picker(std::move(picker))
    , _ui(&ui) {
    setObjectName(QStringLiteral("productPicture"));
    setFixedSize(boxWidth, boxHeight);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(i18n("Photo"));
    connect(this, &QPushButton::clicked, this, &ProductPicture::press);
    showSaved(saved);
}

ProductPicture::ProductPicture(const QString &address, QWidget *parent)
    : QPushButton(parent)
    , _address(address) {
    setObjectName(QStringLiteral("productPicture"));
    setFixedSize(boxWidth, boxHeight);
    setAccessibleName(i18n("Photo"));
    if (address.isEmpty())
        return; // nothing to open: the button stays without a pointing hand
    // Reached only with an address, so in this mode a press always has something to open.
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, &ProductPicture::press);
    showSaved(address);
}

void ProductPicture::showSaved(const QString &address) {
    if (address.isEmpty())
        return;
    // The image may arrive after the user has picked a file, hence the check inside the callback.
    NetworkImage::show(address, this, [this](QImage image) {
        if (_file)
            return; // the file chosen since stays
        _shown = std::move(image);
        update();
    });
}

QString ProductPicture::encoded() const {
    // Empty means that no new file was picked, not that the product has no picture.
    if (!_file)
        return {};
    // The bytes "abc" with the extension "png" give "YWJj png". Base64 contains no space, so the
    // first one marks the end of the data.
    return QString::fromLatin1(_file->bytes.toBase64()) + QLatin1Char(' ') + _file->extension;
}

void ProductPicture::press() {
    if (!_ui) {
        ShowImage::open(this, _address);
        return;
    }
    _choice = PictureSource::pick(this, _picker, [this](const QString &path) { picked(path); });
}

void ProductPicture::picked(const QString &path) {
    // A refused file leaves the picture and any file picked earlier as they were.
    std::optional<PictureFile> file = PictureFile::read(path, *_ui);
    if (!file)
        return;
    _shown = QImage::fromData(file->bytes);
    if (_shown.isNull()) // a picture this workstation cannot draw is still sent
        _shown = SvgPictures::picture(ShowImage::placeholderPath, placeholderSide).toImage();
    // Moved last, because the decoding above still reads the bytes from `file`.
    _file = std::move(file);
    update();
}

void ProductPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The inset of 1 leaves room for the outer half of the 2 wide focus line, which the widget's
    // edge would otherwise cut off.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(AppTheme::active().divider, 1));
    painter.setBrush(AppTheme::active().background);
    painter.drawRoundedRect(box, radius, radius);
    if (_shown.isNull()) {
        const QPixmap placeholder =
            SvgPictures::picture(ShowImage::placeholderPath, placeholderSide);
        // Centred by the logical size: on a screen with a scale of 2, the pixmap's raw pixel size
        // would be twice as large and shift it.
        const QSizeF size = placeholder.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                           placeholder);
    } else {
        // Scaled down to fit, never enlarged.
        const QSize inner = box.adjusted(4, 4, -4, -4).size().toSize();
        // If the inner area were 200 by 100, an image of 800 by 200 would become 200 by 50, and
        // one of 50 by 50 would keep its size.
        QSize scaled = _shown.size();
        if (scaled.width() > inner.width() || scaled.height() > inner.height())
            scaled = scaled.scaled(inner, Qt::KeepAspectRatio);
        const QRectF target(
            QPointF((width() - scaled.width()) / 2.0, (height() - scaled.height()) / 2.0), scaled);
        painter.drawImage(target, _shown);
    }
    // This method replaces the button's own painting, so the keyboard focus has to be drawn here,
    // last, to lie over the picture.
    if (hasFocus()) {
        painter.setPen(QPen(AppTheme::active().focus, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, radius, radius);
    }
}
