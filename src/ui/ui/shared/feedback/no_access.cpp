/*
 * Builds a fixed notice from an icon and two translated lines, centred in a scroll area so that it
 * can still be reached in a low window.
 */
#include "ui/shared/feedback/no_access.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/themed_icon.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel *text(const QString &content, int size, QWidget *parent) {
    auto *label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(size));
    return label;
}
} // namespace

NoAccess::NoAccess(QWidget *parent)
    : QScrollArea(parent) {
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(40, 0, 40, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(
        new ThemedIcon(QStringLiteral(":/assets/icons/power_outlet.svg"), 300, column));
    layout->addWidget(text(i18n("Sorry"), 60, column));
    layout->addSpacing(20);
    layout->addWidget(text(i18n("No access"), 30, column));
    layout->addStretch();

    setWidget(column);
    // The column grows with the viewport, which gives the stretches room to centre the notice and
    // the labels a width to wrap at.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Long lines wrap, so only the height may call for scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
}
