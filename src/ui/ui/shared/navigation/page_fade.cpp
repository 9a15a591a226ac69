/*
 * Fades a picture out over whatever lies beneath it in the parent. The start call sets the picture
 * and runs the animation, each value step stores an opacity and asks for a repaint, and the end
 * drops the picture before finished() is emitted.
 */
#include "ui/shared/navigation/page_fade.h"

#include <QPainter>
#include <QVariantAnimation>

PageFade::PageFade(QWidget *parent)
    : QWidget(parent)
    , _animation(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("pageFade"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    _animation->setStartValue(1.0);
    _animation->setEndValue(0.0);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _opacity = value.toReal();
        update();
    });
    connect(_animation, &QVariantAnimation::finished, this, [this] {
        hide();
        _picture = QPixmap();
        _opacity = 0.0;
        Q_EMIT finished();
    });
}

void PageFade::start(const QPixmap &before, int length) {
    // Stopping midway emits no finished(), so a fade that is replaced passes its end on to the
    // next one.
    _animation->stop();
    _picture = before;
    _opacity = 1.0;
    // Progress is linear: 75 ms into a 300 ms fade the opacity is 0.75.
    _animation->setDuration(length);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // Nothing to fade out on a router that is not on screen: only the timing runs.
    setVisible(!_picture.isNull());
    raise();
    update();
    _animation->start();
}

bool PageFade::isRunning() const {
    return _animation->state() == QAbstractAnimation::Running;
}

int PageFade::duration() const {
    return _animation->duration();
}

void PageFade::paintEvent(QPaintEvent *) {
    if (_picture.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(_opacity);
    painter.drawPixmap(0, 0, _picture);
}
