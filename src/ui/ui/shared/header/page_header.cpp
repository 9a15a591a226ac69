#include "ui/shared/header/page_header.h"

#include "domain/shared/app_context.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/connection/connection_monitor.h"
#include "platform/localization/i18n.h"
#include "ui/shared/connection/connection_indicator.h"
#include "ui/shared/header/clock.h"
#include "ui/shared/header/user_pop_up.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include "ui/shared/keys/shortcut_table.h"
#include "ui/shared/navigation/way_back.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {
constexpr int iconSize = 50;
constexpr int backIconSize = 32;
constexpr int backGap = 4; // between the Back button and the page's icon
constexpr int bottomMargin = 15;
constexpr int clockGap = 10;               // least room between the title, the clock and the avatar
constexpr int titleSizes[] = {20, 16, 13}; // points, the first where room allows

// The width the row gives `part`: its hint within its own limits (the avatar's
// fixed size is larger than the hint of its layout).
int laidOutWidth(const QWidget *part) {
    return part->sizeHint().expandedTo(part->minimumSize()).boundedTo(part->maximumSize()).width();
}
} // namespace

PageHeader::PageHeader(const AppContext &context, const QString &iconPath, const QString &title,
                       QWidget *parent)
    : QWidget(parent)
    , _icon(new QLabel(this))
    , _titleText(i18n(title))
    , _title(new QLabel(_titleText, this))
    , _connection(new ConnectionIndicator(context.ui.connection(), this))
    , _clock(new page_header::Clock(this))
    , _userPopUp(new UserPopUp(context, this)) {
    _icon->setPixmap(SvgPictures::tinted(iconPath, AppTheme::primary, iconSize));
    _icon->setContentsMargins(0, 0, 10, 0);
    _title->setTextFormat(Qt::PlainText);
    _title->setAlignment(Qt::AlignCenter);
    _title->setToolTip(_titleText);
    setTitleSize(titleSizes[0]);
    if (ConnectionMonitor *connection = context.ui.connection())
        connect(connection, &ConnectionMonitor::statusChanged, this, &PageHeader::fitClock);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, bottomMargin);
    row->setSpacing(0);
    row->addWidget(_icon);
    row->addWidget(_title);
    row->addStretch();
    row->addSpacing(clockGap);
    row->addWidget(_connection);
    _connectionGap = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addItem(_connectionGap);
    row->addWidget(_clock);
    row->addSpacing(clockGap);
    row->addWidget(_userPopUp);
}

void PageHeader::offerWayUp() {
    if (_back)
        return;
    _back = new QToolButton(this);
    _back->setObjectName(QStringLiteral("headerBackButton"));
    _back->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/arrow_back.svg"),
                                           AppTheme::primary, backIconSize));
    _back->setIconSize(QSize(backIconSize, backIconSize));
    _back->setAutoRaise(true);
    _back->setCursor(Qt::PointingHandCursor);
    _back->setAccessibleName(i18n("Back"));
    _back->setToolTip(keys::ShortcutTable::tooltip(i18n("Back"), keys::ShortcutId::UpOneLevel));
    connect(_back, &QToolButton::clicked, this, [this] { WayBack::up(this); });
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->insertWidget(0, _back);
    row->insertSpacing(1, backGap);
    _userPopUp->goOneLevelUp();
    fitClock();
}

int PageHeader::leadingWidth() const {
    return (_back ? laidOutWidth(_back) + backGap : 0) +
           (_icon->isHidden() ? 0 : laidOutWidth(_icon));
}

QSize PageHeader::minimumSizeHint() const {
    const int width = leadingWidth() + clockGap + laidOutWidth(_userPopUp) + clockGap;
    return {width, QWidget::minimumSizeHint().height()};
}

void PageHeader::setTitleSize(int points) {
    // The application's sheet sets every font; a sheet of its own beats it.
    _title->setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: 700;").arg(points));
    _title->ensurePolished();
}

void PageHeader::fitClock() {
    // Measured with the sheet's fonts, also before the first paint.
    for (QWidget *part :
         {static_cast<QWidget *>(_icon), static_cast<QWidget *>(_clock),
          static_cast<QWidget *>(_userPopUp), static_cast<QWidget *>(_connection->text())})
        part->ensurePolished();
    if (_back)
        _back->ensurePolished();
    int fixed = clockGap + laidOutWidth(_userPopUp) + clockGap;
    // The connection's sign comes before the clock and the title's size: it
    // says what the page can do. Its icon at least always has its room.
    const bool away = !_connection->isHidden();
    _connectionGap->changeSize(away ? clockGap : 0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    int signWidth = 0;
    int wholeSignWidth = 0;
    if (away) {
        _connection->setCompact(false);
        wholeSignWidth = laidOutWidth(_connection) + clockGap;
        _connection->setCompact(true);
        signWidth = laidOutWidth(_connection) + clockGap;
        fixed += signWidth;
    }
    // Beside a Back button the page's icon gives way before the title is cut:
    // the title says what the page is as well.
    if (_back) {
        _icon->setVisible(true);
        setTitleSize(titleSizes[std::size(titleSizes) - 1]);
        _title->setText(_titleText);
        _icon->setVisible(width() - fixed - leadingWidth() >= _title->sizeHint().width());
    }
    fixed += leadingWidth();
    if (layout())
        layout()->invalidate();
    // The title takes a smaller size on a narrow window, and is cut only when
    // even the smallest does not fit.
    const int room = std::max(0, width() - fixed);
    int titleWidth = 0;
    for (const int points : titleSizes) {
        setTitleSize(points);
        _title->setText(_titleText);
        titleWidth = _title->sizeHint().width();
        if (titleWidth <= room)
            break;
    }
    if (titleWidth > room) {
        _title->setText(_title->fontMetrics().elidedText(_titleText, Qt::ElideRight, room));
        titleWidth = room;
    }
    int others = fixed + titleWidth;
    if (away && others - signWidth + wholeSignWidth <= width()) {
        _connection->setCompact(false);
        others += wholeSignWidth - signWidth;
    }
    _clock->setCompact(false);
    if (others + laidOutWidth(_clock) > width())
        _clock->setCompact(true);
    _clock->setVisible(others + laidOutWidth(_clock) <= width());
}

void PageHeader::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fitClock();
}

void PageHeader::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    fitClock();
}

void PageHeader::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    QColor line = AppTheme::primary;
    line.setAlphaF(0.8F);
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPoint(0, height() - 1), QPoint(width(), height() - 1));
}
