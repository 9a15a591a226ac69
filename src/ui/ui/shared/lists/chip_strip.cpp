#include "ui/shared/lists/chip_strip.h"

#include "ui/shared/themes/touch_targets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {
constexpr int chipGap = 8;
} // namespace

ChipStrip::ChipStrip(QWidget *parent)
    : QWidget(parent)
    , _scroll(new QScrollArea(this))
    , _row(new QWidget)
    , _layout(new QHBoxLayout(_row)) {
    setObjectName(QStringLiteral("chipStrip"));
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(chipGap);
    _scroll->setWidget(_row);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scroll);
    setFixedHeight(height + _scroll->horizontalScrollBar()->sizeHint().height());
    // The selected chip starts the visible part once the row has its width.
    connect(_scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { scrollToSelected(); });
}

void ChipStrip::setChips(const QStringList &names, const QString &selected,
                         std::function<void(int)> onPressed) {
    qDeleteAll(_chips);
    _chips.clear();
    while (QLayoutItem *item = _layout->takeAt(0))
        delete item;
    _selected = int(names.indexOf(selected));
    _layout->addStretch();
    for (int i = 0; i < names.size(); ++i) {
        // A QPushButton shows its text as it is: a name with "&" stays whole.
        auto *chip = new QPushButton(_row);
        chip->setText(QString(names.at(i)).replace(QLatin1Char('&'), QStringLiteral("&&")));
        chip->setAccessibleName(names.at(i));
        chip->setObjectName(QStringLiteral("chip"));
        chip->setProperty("chip", true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setCheckable(true);
        chip->setChecked(i == _selected);
        if (i != _selected)
            chip->setProperty("role", QStringLiteral("neutral"));
        connect(chip, &QPushButton::clicked, this, [this, i, onPressed] {
            // The look follows the list, not the press.
            _chips.at(i)->setChecked(i == _selected);
            if (onPressed)
                onPressed(i);
        });
        _layout->addWidget(chip);
        _chips.append(chip);
        TouchTargets::fitWithin(chip, this);
    }
    _layout->addStretch();
    // Chips a finger presses may be taller than the usual strip.
    int tallest = height;
    for (const QPushButton *chip : std::as_const(_chips))
        tallest = std::max(tallest, chip->minimumHeight());
    setFixedHeight(tallest + _scroll->horizontalScrollBar()->sizeHint().height());
    _scrolled = false;
    scrollToSelected();
}

void ChipStrip::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    scrollToSelected();
}

void ChipStrip::scrollToSelected() {
    if (_scrolled || _selected < 0 || _selected >= _chips.size())
        return;
    // Only once the row is laid out wider than the strip is the chip's place known.
    QScrollBar *bar = _scroll->horizontalScrollBar();
    if (bar->maximum() <= 0)
        return;
    if (_chips.at(_selected)->x() <= 0) {
        // The row has its width but its chips not yet their places.
        QTimer::singleShot(0, this, [this] { scrollToSelected(); });
        return;
    }
    bar->setValue(_chips.at(_selected)->x());
    _scrolled = true;
}
