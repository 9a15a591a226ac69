/*
 * Shows a camera placeholder on a button and, for a network address, starts loading the picture in
 * the background. show() swaps the picture in when it arrives; a press opens the address in the
 * image viewer whether or not it has.
 */
#include "ui/payments/payment_thumbnail.h"

#include "ui/shared/pictures/network_image.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QCoroTask>
#include <QImage>
#include <QPixmap>
#include <QPointer>

PaymentThumbnail::PaymentThumbnail(const QString &address, QWidget *parent)
    : QPushButton(parent)
    , _address(address) {
    setObjectName(QStringLiteral("paymentThumbnail"));
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setIconSize(size);
    setStyleSheet(QStringLiteral("#paymentThumbnail { background: %1; border: none; }")
                      .arg(AppTheme::active().background.name()));
    // The voucher placeholder until the picture arrives, and for good when it cannot be had.
    setIcon(QIcon(SvgPictures::picture(QStringLiteral(":/assets/pics/camera.svg"), 60)));
    connect(this, &QPushButton::clicked, this, [this] { ShowImage::open(this, _address); });
    const ShowImage::Source source = ShowImage::imageTypeSelector(address);
    if (!source.isNetwork())
        return;
    // The lambda captures nothing on purpose: it is a temporary, gone after this statement, while
    // its parameters are kept in the coroutine for as long as the load runs.
    [](QPointer<PaymentThumbnail> self, QString url) -> QCoro::Task<> {
        const QImage picture = co_await NetworkImage::load(std::move(url), self);
        if (self) // the history may be gone by now
            self->show(picture);
    }(this, source.url.toString(QUrl::FullyEncoded));
}

// A null image means the load brought nothing: _hasPicture stays false and pictureArrived is not
// emitted.
void PaymentThumbnail::show(const QImage &picture) {
    if (picture.isNull())
        return; // the placeholder stays
    setIcon(QIcon(
        QPixmap::fromImage(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    _hasPicture = true;
    Q_EMIT pictureArrived();
}
