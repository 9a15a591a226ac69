/*
 * Holds the fixed parts of a statistics page and swaps its changing part between a loading view
 * and a scrolling main view. A derived page calls showLoading when a fetch starts and showView
 * when there are figures. At most one of _loading and _view is set, and the swap relies on that.
 */
#include "ui/statistics/dashboard_page_frame.h"

#include "platform/localization/i18n.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace statistics {

DashboardPageFrame::DashboardPageFrame(const AppContext &context, QWidget *parent)
    : QWidget(parent)
    , _header(new PageHeader(context, QStringLiteral(":/assets/icons/navigation/dashboard.svg"),
                             QStringLiteral("Dashboard"), this))
    , _notice(new QLabel(i18n("stats_not_current"), this))
    , _layout(new QVBoxLayout(this)) {
    _notice->setObjectName(QStringLiteral("notCurrent"));
    _notice->setWordWrap(true);
    _notice->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 8px 12px;")
            .arg(AppTheme::css(AppTheme::messageBar), AppTheme::css(AppTheme::onMessageBar)));
    _notice->hide();
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _layout->addWidget(_header);
    _layout->addSpacing(20);
    auto *noticeRow = new QHBoxLayout;
    noticeRow->setContentsMargins(20, 0, 20, 12);
    noticeRow->addWidget(_notice);
    _layout->addLayout(noticeRow);
}

void DashboardPageFrame::showLoading() {
    // Figures already on show are kept and merely held; the loading view is for a page that has
    // none.
    if (_view) {
        holdSearch();
        return;
    }
    if (!_loading) {
        _loading = new LoadingWidget(this);
        _layout->addWidget(_loading, 1);
    }
}

// Nothing here enables the button again: the next showView brings a new view with its own button.
void DashboardPageFrame::holdSearch() {
    if (_view)
        searchOf(_view)->setEnabled(false);
}

void DashboardPageFrame::showView(QScrollArea *view, bool current) {
    // The new view is whole before it is shown, and the old one goes in the
    // same turn: the screen never shows an empty or half-built page.
    setUpdatesEnabled(false);
    // Read before the old view is deleted; a first view starts at the top.
    const int scrolled = _view ? _view->verticalScrollBar()->value() : 0;
    delete _loading;
    _loading = nullptr;
    delete _view;
    _view = view;
    _layout->addWidget(_view, 1);
    _notice->setVisible(!current);
    // A scroll bar limits its value to its current range, so the content is sized before the old
    // position is set.
    _view->widget()->adjustSize();
    _view->verticalScrollBar()->setValue(scrolled);
    setUpdatesEnabled(true);
}

} // namespace statistics
