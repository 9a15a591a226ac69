/*
 * Shows a coloured dot in a flat tool button, followed by a plain-text label cut to the cell's
 * width. The full text stays in a member: size hints measure it, while the label holds what fits.
 * Construction and each resize run the cutting step, so the text grows back when the cell widens.
 */
#include "ui/shared/tables/custom_datacell_with_status.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {
constexpr int dotSize = 8;
constexpr int buttonSize = 20; // the dot's hit area, a circle of radius 10

// Drawn at four times the dot's size, 32 by 32, so the icon is scaled down to 8 and its edge stays
// smooth on dense screens.
QIcon dotIcon(const QColor &color) {
    QPixmap pixmap(dotSize * 4, dotSize * 4);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(pixmap.rect());
    return QIcon(pixmap);
}
} // namespace

CustomDatacellWithStatus::CustomDatacellWithStatus(const QString &tooltip, const QString &label,
                                                   const QColor &color, QWidget *parent)
    : QWidget(parent)
    , _dot(new QToolButton(this))
    , _label(new QLabel(this))
    , _text(label)
    , _color(color) {
    _dot->setIcon(dotIcon(color));
    _dot->setIconSize(QSize(dotSize, dotSize));
    _dot->setFixedSize(buttonSize, buttonSize);
    _dot->setToolTip(tooltip);
    _dot->setAutoRaise(true);
    _dot->setFocusPolicy(Qt::NoFocus);
    _dot->setStyleSheet(QStringLiteral("QToolButton { padding: 0; border-radius: 10px; }"));

    _label->setTextFormat(Qt::PlainText);
    // Ignored lets the layout squeeze the label below its text's width; otherwise a long text
    // would hold the cell open.
    _label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _label->setMinimumWidth(0);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_dot);
    row->addWidget(_label, 1);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    elide();
}

QSize CustomDatacellWithStatus::sizeHint() const {
    const QFontMetrics metrics(_label->font());
    // Measures the full text, not the label's: a shortened cell would otherwise never ask for its
    // room back.
    return {buttonSize + metrics.horizontalAdvance(_text), qMax(buttonSize, metrics.height())};
}

QSize CustomDatacellWithStatus::minimumSizeHint() const {
    return {buttonSize, qMax(buttonSize, QFontMetrics(_label->font()).height())};
}

QString CustomDatacellWithStatus::shownText() const {
    return _label->text();
}

void CustomDatacellWithStatus::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    elide();
}

void CustomDatacellWithStatus::elide() {
    // Matches the row layout, which has no margins or spacing: a cell 100 wide leaves 80 for text.
    const int room = width() - buttonSize;
    const QFontMetrics metrics(_label->font());
    _label->setText(room >= metrics.horizontalAdvance(_text)
                        ? _text
                        : metrics.elidedText(_text, Qt::ElideRight, qMax(0, room)));
}
