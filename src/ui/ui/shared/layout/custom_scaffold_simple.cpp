/*
 * A page frame with a top bar, a back button and a body below it, painted on a background of its
 * own. refresh() decides how the back button looks and whether it shows; it runs at the end of
 * construction and again on each show and resize, because the answer depends on where the widget
 * sits in its router. A click on the button pops the page through that router.
 */
#include "ui/shared/layout/custom_scaffold_simple.h"

#include "platform/localization/i18n.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// True when `page`'s router has a page beneath the one that holds `page`.
bool canGoBack(const QWidget *widget) {
    const Router *router = Router::of(widget);
    if (!router)
        return false;
    const QList<QWidget *> pages = router->pages();
    // Starts at 1 because the page at index 0 has none beneath it. The widget may be the page
    // itself or sit deeper inside it, so both are checked.
    for (qsizetype i = 1; i < pages.size(); ++i) {
        if (pages.at(i) == widget || pages.at(i)->isAncestorOf(widget))
            return true;
    }
    return false;
}
} // namespace

CustomScaffoldSimple::CustomScaffoldSimple(const QString &key, QWidget *body,
                                           std::optional<QColor> topBarColor,
                                           const QColor &backgroundColor,
                                           const IconStyle &iconStyle, QWidget *parent)
    : QWidget(parent)
    , _topBar(new QWidget(this))
    , _back(new QToolButton(_topBar))
    , _body(body)
    , _background(backgroundColor)
    , _iconStyle(iconStyle) {
    setObjectName(key);
    _topBar->setObjectName(QStringLiteral("topBar"));
    _topBar->setAttribute(Qt::WA_StyledBackground);
    // The #topBar selector keeps the background to the bar; without a selector the rule would
    // reach the back button too. A transparent bar lets the colour from paintEvent() show through.
    _topBar->setStyleSheet(
        QStringLiteral("#topBar { background: %1; }")
            .arg(topBarColor ? AppTheme::css(*topBarColor) : QStringLiteral("transparent")));
    _back->setAutoRaise(true);
    _back->setToolTip(i18n("Back"));
    _back->setAccessibleName(i18n("Back"));
    _back->hide();
    connect(_back, &QToolButton::clicked, this, [this] { Router::pop(this); });

    auto *bar = new QHBoxLayout(_topBar);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(_back);
    bar->addStretch();
    // Keeps the bar's height when the back button is hidden, as the margins alone would leave 8
    // pixels.
    _topBar->setMinimumHeight(56);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_topBar);
    // The layout makes the body a child of this widget, which then deletes it. The stretch of 1
    // gives it the height the bar leaves.
    column->addWidget(_body, 1);
    refresh();
}

CustomScaffoldSimple::IconStyle CustomScaffoldSimple::activeIconStyle() const {
    // The style passed to the constructor counts only on mobile and tablet screens; elsewhere the
    // icon takes the palette's text colour at size 24.
    if (ScreenUtilities::isMobile(this) || ScreenUtilities::isTablet(this))
        return _iconStyle;
    return IconStyle{palette().color(QPalette::WindowText), 24};
}

void CustomScaffoldSimple::setBackgroundColor(const QColor &color) {
    if (_background == color)
        return;
    _background = color;
    update();
}

void CustomScaffoldSimple::showEvent(QShowEvent *event) {
    // The widget may have been put into a router only after construction, so the back button is
    // decided anew before it appears.
    refresh();
    QWidget::showEvent(event);
}

void CustomScaffoldSimple::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    refresh();
}

void CustomScaffoldSimple::refresh() {
    const IconStyle style = activeIconStyle();
    _back->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/arrow_back.svg"),
                                           style.color, style.size));
    _back->setIconSize(QSize(style.size, style.size));
    _back->setVisible(canGoBack(this));
}

void CustomScaffoldSimple::paintEvent(QPaintEvent *) {
    // Child widgets paint after their parent, so this fill stays behind the bar and the body.
    QPainter(this).fillRect(rect(), _background);
}
