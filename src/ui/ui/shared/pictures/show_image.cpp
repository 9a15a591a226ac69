/*
 * Shows one picture in a zoomable view. The constructor sorts the address into a source, then
 * either shows the placeholder at once or starts a fetch whose result returns through showLoaded.
 * Placeholder, fetched picture and error icon all reach the view through showPicture, but only the
 * end of a fetch emits loaded.
 */
#include "ui/shared/pictures/show_image.h"

#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/pictures/network_image.h"
#include "ui/shared/pictures/picture_loader.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/pictures/zoomable_image_view.h"

#include <QImage>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int placeholderSize = 100;
const QColor brokenPictureColor(0x9E, 0x9E, 0x9E);
} // namespace

const QString ShowImage::placeholderPath = QStringLiteral(":/assets/pics/add-picture.svg");

ShowImage::Source ShowImage::imageTypeSelector(const QString &address) {
    if (const std::optional<QUrl> url = PictureLoader::webAddress(address))
        return {{}, *url};
    return {placeholderPath, {}};
}

ShowImage::ShowImage(const QString &address, QWidget *parent)
    : QWidget(parent)
    , _source(imageTypeSelector(address))
    , _view(new ZoomableImageView(this)) {
    setObjectName(QStringLiteral("showImage"));
    // A QWidget subclass does not paint a style sheet background without this attribute. The rule
    // below names the object, so it leaves child widgets alone.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#showImage { background: palette(window); }"));
    setMaximumSize(maxWidth, maxHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);
    if (_source.isNetwork())
        fetch();
    else
        showPicture(SvgPictures::picture(_source.assetPath, placeholderSize));
}

CustomDialogGeneral *ShowImage::open(QWidget *context, const QString &address) {
    auto *dialog = new CustomDialogGeneral(new ShowImage(address), context);
    dialog->open();
    return dialog;
}

// The hint equals the maximum size, so the frame asks for 800 by 450 whatever the picture's own
// size, also while it is still loading.
QSize ShowImage::sizeHint() const {
    return {maxWidth, maxHeight};
}

void ShowImage::fetch() {
    // Set before the coroutine starts, since showLoaded clears it: set afterwards, it would stay
    // true if the load ended without suspending.
    _loading = true;
    [](QPointer<ShowImage> self, QString address) -> QCoro::Task<> {
        const QImage image = co_await NetworkImage::load(std::move(address), self);
        if (self) // the dialog may have been closed meanwhile
            self->showLoaded(image);
    }(this, _source.url.toString(QUrl::FullyEncoded));
}

void ShowImage::showLoaded(const QImage &image) {
    _loading = false;
    // A null image is the one sign of failure, whether the fetch or the decoding went wrong.
    _failed = image.isNull();
    showPicture(_failed ? SvgPictures::tinted(QStringLiteral(":/assets/icons/error.svg"),
                                              brokenPictureColor, placeholderSize)
                        : QPixmap::fromImage(image));
    // Emitted last, so a slot already finds the flags and the view up to date.
    Q_EMIT loaded();
}

void ShowImage::showPicture(const QPixmap &picture) {
    _view->setPicture(picture);
}
