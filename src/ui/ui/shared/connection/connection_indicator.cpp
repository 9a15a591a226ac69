/*
 * Shows a small coloured pill while the server connection is down and hides it while the
 * connection stands. The monitor's statusChanged signal drives refresh(), which sets the
 * visibility, the short text, the icon and the tooltip, then asks for a repaint. paintEvent()
 * reads the status again for the ground colour, so no copy of the monitor's state is kept here.
 */
#include "ui/shared/connection/connection_indicator.h"

#include "platform/connection/connection_monitor.h"
#include "platform/localization/i18n.h"
#include "ui/shared/header/clock.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int iconSize = 18;

// No monitor counts as connected. Callers test this before they read nextTry(), so a null or
// deleted monitor is not dereferenced.
bool isAway(const ConnectionMonitor *connection) {
    return connection && !connection->isConnected();
}

bool isUnreachable(const ConnectionMonitor *connection) {
    return connection && connection->status() == ConnectionMonitor::Status::unreachable;
}

// Fixed colours, the bars' own, readable on both themes' grounds.
QColor groundOf(const ConnectionMonitor *connection) {
    return isUnreachable(connection) ? AppTheme::errorBar : AppTheme::messageBar;
}

QColor inkOf(const ConnectionMonitor *connection) {
    return isUnreachable(connection) ? AppTheme::onErrorBar : AppTheme::onMessageBar;
}
} // namespace

ConnectionIndicator::ConnectionIndicator(ConnectionMonitor *connection, QWidget *parent)
    : QWidget(parent)
    , _connection(connection)
    , _icon(new QLabel(this))
    , _text(new QLabel(this)) {
    _text->setTextFormat(Qt::PlainText);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 12, 4);
    row->setSpacing(6);
    row->addWidget(_icon);
    row->addWidget(_text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (connection)
        connect(connection, &ConnectionMonitor::statusChanged, this, &ConnectionIndicator::refresh);
    // The signal reports only later changes, so the present state is taken up here.
    refresh();
}

QString ConnectionIndicator::sentence() const {
    if (!isAway(_connection))
        return {};
    const QString next = page_header::Clock::formatTime(_connection->nextTry().time());
    return isUnreachable(_connection) ? i18n("connection_unreachable_long", {next})
                                      : i18n("connection_reconnecting_long", {next});
}

// Hiding the label is enough: refresh() writes its text even while it is hidden, so leaving
// compact mode shows the current words.
void ConnectionIndicator::setCompact(bool compact) {
    _compact = compact;
    _text->setVisible(!compact);
    // Measured at once by the header, before the next layout pass.
    layout()->invalidate();
}

void ConnectionIndicator::refresh() {
    const bool away = isAway(_connection);
    setVisible(away);
    // The old text and tooltip stay on the hidden widget and are overwritten when the connection
    // is next lost.
    if (!away)
        return;
    const QString next = page_header::Clock::formatTime(_connection->nextTry().time());
    _text->setText(isUnreachable(_connection) ? i18n("connection_unreachable", {next})
                                              : i18n("connection_reconnecting", {next}));
    _text->setStyleSheet(QStringLiteral("color: %1; font-weight: %2;")
                             .arg(AppTheme::css(inkOf(_connection)))
                             .arg(AppTheme::onPrimaryWeight));
    _icon->setPixmap(SvgPictures::tinted(isUnreachable(_connection)
                                             ? QStringLiteral(":/assets/icons/error.svg")
                                             : QStringLiteral(":/assets/icons/update.svg"),
                                         inkOf(_connection), iconSize));
    setToolTip(sentence());
    setAccessibleName(sentence());
    QWidget::update();
}

void ConnectionIndicator::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(groundOf(_connection));
    // A radius of half the height makes the ends fully round: a widget 26 high gives a pill 25
    // high with a radius of 12.5.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
}
