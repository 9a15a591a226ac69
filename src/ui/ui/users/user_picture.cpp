/*
 * Paints a user's picture in a circle on a button and lets a click replace it. The image loaded
 * from the address and the one just picked are kept apart, and painting prefers the picked one. A
 * picked file is shown at once and its bytes go to the bloc without waiting for an answer.
 */
#include "ui/users/user_picture.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/network_image.h"
#include "ui/shared/pictures/picture_file.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int border = 3;
constexpr int cameraSide = 100;
} // namespace

UserPicture::UserPicture(const QString &address, const QString &userName, SettingsUserBloc &bloc,
                         UIBloc &ui, QWidget *parent)
    : QPushButton(parent)
    , _userName(userName)
    , _bloc(bloc)
    , _ui(ui)
    , _picker(PictureSource::fileDialog) {
    setObjectName(QStringLiteral("userPicture"));
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(i18n("ProfilePicture"));
    connect(this, &QPushButton::clicked, this, &UserPicture::chooseSource);
    loadAddress(address);
}

QPushButton *UserPicture::sourceButton(Source source) const {
    return PictureSource::button(_choice, source);
}

void UserPicture::loadAddress(const QString &address) {
    NetworkImage::show(address, this, [this](QImage image) {
        // A load that ends after a pick fills only `_remote`, so it does not cover the picked
        // picture.
        _remote = std::move(image);
        update();
    });
}

void UserPicture::chooseSource() {
    _choice = PictureSource::pick(this, _picker, [this](const QString &path) { picked(path); });
}

void UserPicture::picked(const QString &path) {
    const std::optional<PictureFile> file = PictureFile::read(path, _ui);
    // A file that could not be read leaves the shown picture as it is and sends nothing.
    if (!file)
        return;
    _chosen = QImage::fromData(file->bytes);
    // The camera image keeps `_chosen` from being null; otherwise painting would fall back to the
    // old remote picture.
    if (_chosen.isNull()) // a picture this workstation cannot draw is still sent
        _chosen =
            SvgPictures::picture(QStringLiteral(":/assets/pics/camera.svg"), cameraSide).toImage();
    update();
    _bloc.add(UpdateUserPhotoEvent(UpdateUserPhotoRequest{
        _userName, QString::fromLatin1(file->bytes.toBase64()), file->extension}));
}

void UserPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pen is centred on the ellipse, so half its width falls outside; the inset keeps the ring
    // within the widget.
    const QRectF circle = QRectF(rect()).adjusted(border, border, -border, -border);
    QPainterPath clip;
    clip.addEllipse(circle);
    painter.fillPath(clip, AppTheme::active().background);
    const QImage &shown = _chosen.isNull() ? _remote : _chosen;
    if (shown.isNull()) {
        const QPixmap camera =
            SvgPictures::picture(QStringLiteral(":/assets/pics/camera.svg"), cameraSide);
        // A pixmap's size is in device pixels: at a ratio of 2, one 200 wide counts as 100 when
        // centred.
        painter.drawPixmap(QPointF((width() - camera.width() / camera.devicePixelRatio()) / 2,
                                   (height() - camera.height() / camera.devicePixelRatio()) / 2),
                           camera);
    } else {
        // The clip must end before the ring is drawn, or its outer half would be cut off.
        painter.save();
        painter.setClipPath(clip);
        // The whole picture fits the circle's bounding square: for a 200-pixel circle, 400x200
        // becomes 200x100, with background above and below.
        const QSize scaled = shown.size().scaled(circle.size().toSize(), Qt::KeepAspectRatio);
        const QRectF target(QPointF(circle.center().x() - scaled.width() / 2.0,
                                    circle.center().y() - scaled.height() / 2.0),
                            scaled);
        painter.drawImage(target, shown);
        painter.restore();
    }
    painter.setPen(QPen(AppTheme::primary, border));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
    // The base class's painting is not called, so keyboard focus has to be drawn here.
    if (hasFocus()) {
        painter.setPen(QPen(AppTheme::active().focus, 2, Qt::DashLine));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
