/*
 * Shows the current time in a header as a drawn face beside two labels. One stored moment feeds
 * all three: the constructor reads it, and a tick replaces it, rewrites both labels and asks the
 * face to repaint, which reads that moment through its pointer back to the clock. The timer starts
 * when the widget is first shown. A language change rewrites the date alone, as the time holds no
 * translated word.
 */
#include "ui/shared/header/clock.h"

#include "platform/localization/localization.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "ui/shared/header/clock_painter.h"
#include "ui/shared/pictures/soft_shadow.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace page_header {
namespace {
constexpr int faceSize = 65;

// The round face; its hands are drawn by ClockPainter.
class Face : public QWidget {
public:
    // The clock is borrowed, not owned. It passes itself as the parent too, so the face is deleted
    // with it.
    explicit Face(const Clock *clock, QWidget *parent)
        : QWidget(parent)
        , _clock(clock) {
        setFixedSize(faceSize, faceSize);
        addSoftShadow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x4D, 0x4D, 0x4D));
        painter.drawEllipse(rect());
        ClockPainter(AppTheme::primary, _clock->dateTime().time()).paint(&painter, size());
    }

private:
    const Clock *_clock;
};
} // namespace

QString Clock::formatDate(const QDate &date) {
    return QLocale::c().toString(date, FormValues::dayPattern);
}

QString Clock::formatTime(const QTime &time) {
    return QLocale::c().toString(time, QStringLiteral("HH:mm:ss"));
}

// The leading colons name the program's global clock; inside this namespace a bare Clock is this
// widget.
Clock::Clock(QWidget *parent)
    : QWidget(parent)
    , _now(::Clock::now())
    , _timer(new QTimer(this)) {
    // Without this attribute a subclass of QWidget does not paint the background its style sheet
    // gives it.
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("headerClock"));
    setStyleSheet(QStringLiteral("#headerClock { background: %1; border-radius: 25px; }"
                                 " QLabel { color: %2; font-weight: %3; }")
                      .arg(AppTheme::css(AppTheme::primary), AppTheme::css(AppTheme::onPrimary))
                      .arg(AppTheme::onPrimaryWeight));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(10);
    _face = new Face(this, this);
    row->addWidget(_face);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addStretch();
    _date = new QLabel(this);
    _time = new QLabel(this);
    for (QLabel *label : {_date, _time}) {
        label->setAlignment(Qt::AlignCenter);
        texts->addWidget(label);
    }
    texts->addStretch();
    row->addLayout(texts);

    _timer->setInterval(::Clock::scaled(tickInterval));
    connect(_timer, &QTimer::timeout, this, &Clock::tick);
    connect(&Localization::instance(), &Localization::languageChanged, this,
            [this] { _date->setText(dateText()); });
    _date->setText(dateText());
    _time->setText(timeText());
}

QString Clock::dateText() const {
    return i18n("Date:") + u' ' + formatDate(_now.date());
}

QString Clock::timeText() const {
    return formatTime(_now.time());
}

void Clock::setCompact(bool compact) {
    if (compact == _compact)
        return;
    _compact = compact;
    _face->setVisible(!compact);
    _date->setVisible(!compact);
    // Hidden widgets take no room in the layout, so the clock shrinks to the time alone, or grows
    // back.
    adjustSize();
}

void Clock::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // A clock may be shown again while its timer runs; starting it anew would put off the next
    // tick.
    if (!_timer->isActive())
        _timer->start();
}

void Clock::tick() {
    _now = ::Clock::now();
    _date->setText(dateText());
    _time->setText(timeText());
    _face->update();
}

} // namespace page_header
