/*
 * Builds the scrolling page of one user's statistics and supplies the column layout that the
 * administrator's view uses too. The constructor creates the period panel and the figures without
 * a parent, and layOutMainView then places both in a content widget that the scroll area owns.
 */
#include "ui/statistics/dashboard_main_view.h"

#include "ui/shared/themes/app_theme.h"
#include "ui/statistics/dashboard_figures_view.h"

#include <QVBoxLayout>

namespace statistics {

void layOutMainView(QScrollArea *view, QWidget *period, QWidget *figures) {
    view->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so with no horizontal bar the figures must
    // rearrange themselves to fit.
    view->setWidgetResizable(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 20);
    column->setSpacing(20);
    column->addWidget(period);
    column->addWidget(figures);
    // Takes up spare height, so short content stays at the top.
    column->addStretch(1);
    view->setWidget(content);
}

DashboardMainView::DashboardMainView(const DashboardStateModel &model, Period::Search search,
                                     QWidget *parent)
    : QScrollArea(parent)
    , _period(new Period(model.initialDate, model.finalDate, std::move(search)))
    , _figures(new DashboardFiguresView(DashboardFigures::of(model))) {
    setObjectName(QStringLiteral("dashboardMainView"));
    layOutMainView(this, _period, _figures);
}

} // namespace statistics
