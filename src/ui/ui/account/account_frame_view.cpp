/*
 * Builds the scrolling frame of an account page: an outer column that centres the content, and an
 * inner column that a derived view fills. The constructor chooses the surface and prepares the
 * footer, which goes either under the surface at once or into the inner column when the derived
 * view calls addLastLine(). Margins can depend on the window's width, so they are worked out in
 * the constructor and again on each show and resize.
 */
#include "ui/account/account_frame_view.h"

#include "platform/localization/i18n.h"
#include "platform/time/app_constants.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int cardRadius = 12;
constexpr int verticalMargin = 10;
} // namespace

AccountFrameView::AccountFrameView(const Frame &frame, QWidget *parent)
    : QWidget(parent)
    , _frame(frame) {
    auto *scroll = new QScrollArea(this);
    // Tab goes from control to control; the area scrolls to the one focused.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's own background shows through.
    scroll->setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
    auto *scrolled = new QWidget;
    scroll->setWidget(scrolled);
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    _outer = new QVBoxLayout(scrolled);
    _outer->setSpacing(0);

    QWidget *content = nullptr;
    if (frame.surface == Surface::bare) {
        content = new QWidget(scrolled);
        if (frame.maxWidth > 0)
            content->setMaximumWidth(frame.maxWidth);
        _column = new QVBoxLayout(content);
        _column->setContentsMargins(0, 0, 0, 0);
    } else {
        const bool card = frame.surface == Surface::card;
        _surface = new RoundedPanel(frame.maxWidth, scrolled,
                                    card ? cardRadius : RoundedPanel::defaultRadius, card);
        content = _surface;
        _column = _surface->column();
    }
    _column->setSpacing(0);
    auto *centred = new QHBoxLayout;
    centred->addStretch();
    // The content takes all the width it may, and the stretches get only what its maximum leaves
    // over. Bare content limited to 500 in a row of 800 has 150 on either side; without a limit it
    // fills the row.
    centred->addWidget(content, 1);
    centred->addStretch();
    // The stretches above and below centre the content vertically. A footer added after the second
    // one is pushed to the foot of the column.
    _outer->addStretch();
    _outer->addLayout(centred);
    _outer->addStretch();

    if (frame.footer != Footer::none) {
        // Made without a parent, since its place depends on the frame: it is given one just below
        // or in addLastLine(). A view whose frame asks for a last line has to make that call, or
        // the footer is never shown.
        _footer = new QLabel(i18n("developed_by") + QString::number(AppConstants::actualYear()));
        _footer->setObjectName(QStringLiteral("footer"));
        _footer->setTextFormat(Qt::PlainText);
        _footer->setAlignment(Qt::AlignCenter);
        // Under the panel the footer stands on the primary colour; elsewhere
        // on the page's own background, in its text colour.
        const bool onPrimary =
            frame.footer == Footer::underSurface && frame.surface == Surface::panel;
        _footer->setStyleSheet(
            QStringLiteral("%1 font-size: %2px;")
                .arg(onPrimary
                         ? QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::onPrimary))
                         : QString())
                .arg(frame.footerPixelSize));
    }
    if (frame.footer == Footer::underSurface) {
        _footer->setParent(scrolled);
        _outer->addSpacing(10);
        _outer->addWidget(_footer, 0, Qt::AlignHCenter);
    }
    applyMargins();
}

void AccountFrameView::addLastLine() {
    if (_frame.footer != Footer::lastLine)
        return;
    _column->addSpacing(15);
    _column->addWidget(_footer, 0, Qt::AlignHCenter);
}

void AccountFrameView::applyMargins() {
    const double windowWidth = ScreenUtilities::width(this);
    // A share above zero wins over the fixed margin once the window's width is a finite number:
    // 0.1 of 800 gives 80. With a share of 0 the fixed margin stands.
    const auto margin = [windowWidth](int fixed, double share) {
        return share > 0 && std::isfinite(windowWidth) ? qRound(windowWidth * share) : fixed;
    };
    const int outer = margin(_frame.outerMargin, _frame.outerShare);
    _outer->setContentsMargins(outer, verticalMargin, outer, verticalMargin);
    // Bare content has no surface and keeps the zero margins set in the constructor.
    if (_surface) {
        const int inner = margin(_frame.innerMargin, _frame.innerShare);
        _column->setContentsMargins(inner, 30, inner, 30);
    }
}

void AccountFrameView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    applyMargins();
}

void AccountFrameView::showEvent(QShowEvent *event) {
    // The window may have changed since the constructor ran, so the margins are set before the
    // frame appears.
    applyMargins();
    QWidget::showEvent(event);
}
