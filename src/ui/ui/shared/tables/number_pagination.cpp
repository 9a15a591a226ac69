/*
 * Builds a row of page buttons with totals beneath, and passes each press to the matching callback
 * without changing page itself. The constructor works out the window of pages first, since the
 * numbered buttons depend on it, and lays the bar out once at the end. From the first show on, an
 * event filter on the enclosing window switches between wide and compact layout as that window
 * resizes.
 */
#include "ui/shared/tables/number_pagination.h"

#include "platform/localization/i18n.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int iconSize = 24;
constexpr int buttonWidth = 50;
constexpr int circleSize = 36;

constexpr int totalsGap = 50; // between the two totals side by side

QString pageButtonStyle(bool selected, bool compact) {
    const ThemeColors &theme = AppTheme::active();
    const QColor fill = selected ? AppTheme::primary : theme.neutralButton;
    const QColor text = selected ? AppTheme::onPrimary : theme.neutralButtonText;
    // The side margins leave a circle of 36 in either button width set by setCompact: 50 - 2 * 7
    // wide and 38 - 2 * 1 compact. Half of 36 as radius makes it round, so the sizes must change
    // together.
    return QStringLiteral("QPushButton { background: %1; color: %4; font-size: 12pt;"
                          " border: none; border-radius: %2px; padding: 0px;"
                          " margin: 0px %3px; }")
        .arg(AppTheme::css(fill))
        .arg(circleSize / 2)
        .arg(compact ? 1 : (buttonWidth - circleSize) / 2)
        .arg(AppTheme::css(text));
}

// Callers may leave actions unset, and calling an empty std::function throws.
void run(const std::function<void()> &action) {
    if (action)
        action();
}
} // namespace

int NumberPagination::rangeStartFor(int currentPage) {
    const int page = std::max(currentPage, 1);
    // The start is one less than the window's first page. Page 7 gives 7 - 2 = 5, the window 6 to
    // 10; page 10 has no remainder and steps back a whole window, also to 5. Pages below 1 count
    // as 1.
    return page % windowSize == 0 ? page - windowSize : page - page % windowSize;
}

int NumberPagination::pageButtonCount(int totalPages, int rangeEnd) {
    // Only a last window that is not full takes the remainder: 12 pages with a window ending at 15
    // give 2 buttons. With 10 pages and an end of 10 the full five are shown, where the remainder
    // would be 0. A negative total gives none.
    if (totalPages < rangeEnd)
        return std::max(totalPages, 0) % windowSize;
    return windowSize;
}

void NumberPagination::_rangeSet(int currentPage) {
    _rangeStart = rangeStartFor(currentPage);
    _rangeEnd = _rangeStart + windowSize;
}

QToolButton *NumberPagination::iconButton(LineIcons::Shape shape, const char *nameKey,
                                          const std::function<void()> &action) {
    auto *button = new QToolButton(this);
    button->setToolTip(i18n(nameKey));
    button->setAccessibleName(i18n(nameKey));
    button->setAutoRaise(true);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCursor(Qt::PointingHandCursor);
    // The text colour of the theme: button text is white on the primary colour.
    button->setIcon(LineIcons::icon(shape, palette().color(QPalette::WindowText)));
    // The action is captured by value, as the reference passed in does not outlive the
    // constructor's arguments.
    connect(button, &QToolButton::clicked, this, [action] { run(action); });
    return button;
}

NumberPagination::NumberPagination(int totalPages, int currentPage, int totalResults, bool hasNext,
                                   bool hasPrevious, Actions actions, QWidget *parent)
    : QWidget(parent) {
    _rangeSet(currentPage);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 0);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch();
    _first = iconButton(LineIcons::Shape::FirstPage, "First page", actions.first);
    buttons->addWidget(_first);
    // Without a previous page the button is not made and its pointer stays null, which callers of
    // previousButton must expect.
    if (hasPrevious) {
        buttons->addSpacing(4);
        _previous = iconButton(LineIcons::Shape::ChevronLeft, "Previous page", actions.previous);
        buttons->addWidget(_previous);
    }
    buttons->addSpacing(10);

    // The position within the window, counted from 0: page 7 gives 6 % 5 = 1, the second button.
    const int selected = (std::max(currentPage, 1) - 1) % windowSize;
    const int count = pageButtonCount(totalPages, _rangeEnd);
    for (int i = 0; i < count; ++i) {
        const int page = _rangeStart + i + 1;
        auto *button = new QPushButton(QString::number(page), this);
        button->setCursor(Qt::PointingHandCursor);
        // Kept on the button because setCompact reads it to rebuild the style whenever the layout
        // changes.
        button->setProperty("selected", i == selected);
        button->setAccessibleName(i18n("page_number", {QString::number(page)}));
        if (i == selected)
            button->setAccessibleDescription(i18n("current_page"));
        connect(button, &QPushButton::clicked, this, [action = actions.page, page] {
            if (action)
                action(page);
        });
        buttons->addWidget(button);
        _pageButtons.append(button);
    }

    buttons->addSpacing(10);
    if (hasNext) {
        buttons->addSpacing(10);
        _next = iconButton(LineIcons::Shape::ChevronRight, "Next page", actions.next);
        buttons->addWidget(_next);
    }
    _last = iconButton(LineIcons::Shape::LastPage, "Last page", actions.last);
    buttons->addWidget(_last);
    buttons->addStretch();
    column->addLayout(buttons);

    _totals = new QHBoxLayout;
    _totalPages =
        new QLabel(i18n("Total Pages") + QStringLiteral(": ") + QString::number(totalPages), this);
    _totalResults = new QLabel(
        i18n("Total Results") + QStringLiteral(": ") + QString::number(totalResults), this);
    _totals->addWidget(_totalPages, 0, Qt::AlignHCenter);
    _totals->addWidget(_totalResults, 0, Qt::AlignHCenter);
    auto *centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(_totals);
    centred->addStretch();
    column->addLayout(centred);
    // Without a parent the bar is its own window, whose width says nothing about its later place;
    // it starts wide, and showEvent decides.
    const bool compact = parent && ScreenUtilities::isMobile(this);
    _compact = !compact; // so that setCompact lays the buttons out
    setCompact(compact);
}

void NumberPagination::setCompact(bool compact) {
    // Resize events come in quick succession; only a change of layout is worth setting the style
    // sheets again.
    if (compact == _compact)
        return;
    _compact = compact;
    for (QPushButton *button : std::as_const(_pageButtons)) {
        button->setFixedSize(compact ? circleSize + 2 : buttonWidth, circleSize);
        button->setStyleSheet(pageButtonStyle(button->property("selected").toBool(), compact));
    }
    _totals->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    _totals->setSpacing(compact ? 2 : 0);
    // Side by side, the margins face each other across the middle; stacked, they would push the
    // centred labels apart sideways, so they go.
    _totalPages->setContentsMargins(0, 0, compact ? 0 : totalsGap, 0);
    _totalResults->setContentsMargins(compact ? 0 : totalsGap, 0, 0, 0);
}

void NumberPagination::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The bar follows the width class of its window.
    QWidget *host = window();
    // The bar may have been moved to another window since it was last shown, so the filter moves
    // along. The guarded pointer is null if the old window is gone.
    if (host != _window) {
        if (_window)
            _window->removeEventFilter(this);
        _window = host;
        _window->installEventFilter(this);
    }
    // Checked on every show, since the window may have been resized while no filter was watching
    // it.
    setCompact(ScreenUtilities::isMobile(this));
}

bool NumberPagination::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _window && event->type() == QEvent::Resize)
        setCompact(ScreenUtilities::isMobile(this));
    // The event is only observed: the base class returns false, so the window still handles its
    // own resize.
    return QWidget::eventFilter(watched, event);
}
