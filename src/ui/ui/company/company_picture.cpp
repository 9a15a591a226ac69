/*
 * Shows the company's picture on a button and lets a press replace it. The stored picture arrives
 * through NetworkImage, a new one through PictureSource and then picked(), which keeps it both as
 * an image to draw and as text to upload. paintEvent() chooses between the two images, so whatever
 * changes one of them asks for a repaint.
 */
#include "ui/company/company_picture.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/pictures/network_image.h"
#include "ui/shared/pictures/picture_file.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QPainter>
#include <QPointer>

namespace {
constexpr int placeholderSide = 100;
constexpr int inset = 6;
} // namespace

CompanyPicture::CompanyPicture(const QString &address, UIBloc &ui, QWidget *parent)
    : QPushButton(parent)
    , _ui(ui)
    , _picker(PictureSource::fileDialog) {
    setObjectName(QStringLiteral("companyPicture"));
    // The inset leaves the button's frame visible around the picture: 200 + 2 * 6 by 150 + 2 * 6,
    // so 212 by 162.
    setFixedSize(pictureWidth + 2 * inset, pictureHeight + 2 * inset);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(i18n("Company Settings"));
    connect(this, &QPushButton::clicked, this, [this] {
        _choice = PictureSource::pick(this, _picker, [this](const QString &path) { picked(path); });
    });
    // A stored picture that arrives after a file was chosen is kept but not drawn, as paintEvent()
    // prefers the chosen one.
    NetworkImage::show(address, this, [this](QImage image) {
        _remote = std::move(image);
        update();
    });
}

QPushButton *CompanyPicture::sourceButton(Source source) const {
    return PictureSource::button(_choice, source);
}

void CompanyPicture::picked(const QString &path) {
    const std::optional<PictureFile> file = PictureFile::read(path, _ui);
    // A refused file leaves an earlier choice and its upload text as they were.
    if (!file)
        return;
    _chosen = QImage::fromData(file->bytes);
    // The upload carries the file's own bytes, not a new encoding of the decoded image.
    _upload = QString::fromLatin1(file->bytes.toBase64()) + u' ' + file->extension;
    update();
}

void CompanyPicture::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event); // the raised button
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect().adjusted(inset, inset, -inset, -inset);
    // What was chosen in this visit stands in for the stored picture.
    const QImage &shown = _chosen.isNull() ? _remote : _chosen;
    if (shown.isNull()) {
        const QPixmap placeholder =
            SvgPictures::picture(QStringLiteral(":/assets/pics/add-picture.svg"), placeholderSide);
        // A pixmap's size counts device pixels, the painter's logical ones: 200 pixels at a ratio
        // of 2 take up 100.
        const QSizeF size = placeholder.size() / placeholder.devicePixelRatio();
        // QRect::center() rounds down, which the 1 makes up for: an area from 6, 200 wide, has its
        // centre at 105, and 105 - 50 + 1 = 56 leaves 50 on both sides of a drawing 100 wide.
        painter.drawPixmap(QPointF(area.center().x() - size.width() / 2 + 1,
                                   area.center().y() - size.height() / 2 + 1),
                           placeholder);
        return;
    }
    // A picture of 400 by 200 becomes 200 by 100; one of 80 by 60 keeps its size.
    QSize fitted = shown.size(); // scaled down only
    if (fitted.width() > area.width() || fitted.height() > area.height())
        fitted.scale(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(area.center().x() - fitted.width() / 2 + 1,
                                   area.center().y() - fitted.height() / 2 + 1),
                            fitted),
                      shown);
}
