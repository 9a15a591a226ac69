/*
 * Chooses the panels for one drawer model, builds them into a fresh content widget and lays them
 * out. build() is the way in: makePanels() decides what exists, arrange() places it, and
 * setWidget() swaps the old content out. A user chosen in the drop-down changes the view's own
 * model and queues another build(). The mobile class overrides the placing and the period's row,
 * not the choice of panels.
 */
#include "ui/drawer/drawer_balance_main_view.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "records/drawer/drawer_permissions.h"
#include "ui/drawer/cash_balance_panels.h"
#include "ui/drawer/drawer_amount_boxes.h"
#include "ui/drawer/drawer_documents.h"
#include "ui/drawer/drawer_period.h"
#include "ui/drawer/drawer_user.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QBoxLayout>
#include <QScrollBar>

namespace {
constexpr int margin = 16;
constexpr int spacing = 14;
} // namespace

// Builds no panels yet: build() calls the virtual arrange() and periodInOneRow(), which inside
// this constructor would still resolve to the base versions. Whoever creates a view calls build()
// afterwards.
DrawerBalanceMainView::DrawerBalanceMainView(const DrawerViewContext &context,
                                             DrawerBalanceStateModel model, QWidget *parent)
    : QScrollArea(parent)
    , _context(context)
    , _model(std::move(model)) {
    setObjectName(QStringLiteral("DrawerBalanceMainView"));
    // The content follows the viewport's width, which fits with the horizontal bar being off.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Creates the panels as children of `content` and fills in the accessors' pointers. Two models are
// in play: `model` is the view's copy, including a choice from the drop-down, and `current` is the
// bloc's.
DrawerBalanceMainView::Panels DrawerBalanceMainView::makePanels(QWidget *content) {
    Panels panels;
    const DrawerBalanceStateModel &model = _model;
    // The selector needs both a user list in the model and the granted action; otherwise the name
    // alone is shown.
    if (model.drawerBalanceUsers &&
        _context.grants.checkActionPermission(ActionKeys::DrawerBalance::userFilter)) {
        panels.user = new DrawerUserAdmin(
            model, model.selectedUser, [this](const QString &userId) { _setSelectedUsers(userId); },
            content);
    } else {
        panels.user = new DrawerUser(model.user.name, content);
    }
    // Remembers the form used for this build, so that fitsWindow() can tell when the window has
    // outgrown it.
    _builtOneRow = periodInOneRow();
    _period = new DrawerPeriod(_context, model, _chosenUser, _builtOneRow, content);
    panels.period = _period;

    // Writes are offered only where the server puts them (DrawerViewContext).
    const bool saves = DrawerViewContext::writesLandOn(model);
    // The cash block reads the holder's drawer, as the opening panel does.
    const DrawerBalanceStateModel &current = _context.bloc.model();
    // Three cases. With an opening amount of 0 the panel stands alone, even for a closed drawer.
    // With, say, 50 saved and the drawer open, the panel comes in a block, topped by the close
    // button if writes are offered and the total is not 0. With 50 saved and the drawer closed,
    // there is no cash block.
    if (current.cashBalance == 0) {
        _cashBalance = new CashBalance(model, _context.bloc, saves, content);
        panels.cashBlock = _cashBalance;
    } else if (!current.isClosed) {
        auto *block = new QWidget(content);
        auto *column = new QVBoxLayout(block);
        column->setContentsMargins(0, 0, 0, 0);
        if (saves && current.total != 0) {
            _close = new CloseDrawerBalance(model, _context.bloc, block);
            column->addWidget(_close, 0, Qt::AlignLeft);
        }
        _cashBalance = new CashBalance(model, _context.bloc, saves, block);
        column->addWidget(_cashBalance);
        panels.cashBlock = block;
    }
    // Unlike the cash block, this asks the view's own model whether the drawer is closed.
    if (!model.isClosed) {
        _offset = new CashBalanceOffset(model, _context.bloc, saves, content);
        panels.offset = _offset;
    }
    panels.closingCash = new CashBalanceClosingCash(model, content);
    // The three figure boxes are made together or not at all; arrange() relies on this and tests
    // `payments` alone.
    if (!model.drawerBalancePayments.isEmpty()) {
        panels.payments = new DrawerDocumentPayments(model, content);
        panels.income = new CashIncome(model, content);
        panels.refund = new Refund(model, content);
    }
    _documents = new DrawerDocuments(_context.bloc, model, _chosenUser, content);
    panels.documents = _documents;
    _user = panels.user;
    return panels;
}

void DrawerBalanceMainView::build() {
    // Read before the swap, so that a rebuild after a choice can return to the same place.
    const int scrolled = verticalScrollBar()->value();
    // makePanels() sets these three in some cases only. Without the reset, an accessor could
    // return a panel deleted with the old content.
    _cashBalance = nullptr;
    _close = nullptr;
    _offset = nullptr;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("drawerContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);
    arrange(makePanels(content), column);
    column->addStretch();
    // The old panels go with the old content.
    setWidget(content);
    verticalScrollBar()->setValue(scrolled);
}

bool DrawerBalanceMainView::periodInOneRow() const {
    return ScreenUtilities::isDesktop(this);
}

void DrawerBalanceMainView::arrange(const Panels &panels, QVBoxLayout *column) {
    auto *top = new QHBoxLayout;
    top->setSpacing(spacing);
    top->addWidget(panels.user, 1);
    top->addWidget(panels.period, 1);
    column->addLayout(top);
    for (QWidget *panel : {panels.cashBlock, panels.offset, panels.closingCash}) {
        if (panel)
            column->addWidget(panel);
    }
    if (panels.payments) {
        auto *figures = new QHBoxLayout;
        figures->setSpacing(spacing);
        figures->addStretch();
        figures->addWidget(panels.payments, 0, Qt::AlignTop);
        auto *side = new QVBoxLayout;
        side->setSpacing(spacing);
        side->addWidget(panels.income);
        side->addWidget(panels.refund);
        // The stretch takes up spare height, so the two boxes stay together at the top.
        side->addStretch();
        figures->addLayout(side);
        figures->addStretch();
        column->addLayout(figures);
    }
    column->addWidget(panels.documents);
}

// Stores the choice twice: the model's copy feeds the user panel, and `_chosenUser` goes to the
// period and the documents. The queued call is tied to this view, so it is dropped if the view is
// deleted first.
void DrawerBalanceMainView::_setSelectedUsers(const QString &userId) {
    _model.selectedUser = userId;
    _chosenUser = userId;
    // After the drop-down's own signal has ended: the rebuild replaces it.
    QMetaObject::invokeMethod(this, &DrawerBalanceMainView::build, Qt::QueuedConnection);
}

void DrawerBalanceMainView::giveBackWrites() {
    DrawerWrites::giveBack(this);
}

DrawerBalanceMainViewMobile::DrawerBalanceMainViewMobile(const DrawerViewContext &context,
                                                         DrawerBalanceStateModel model,
                                                         QWidget *parent)
    : DrawerBalanceMainView(context, std::move(model), parent) {
    setObjectName(QStringLiteral("DrawerBalanceMainViewMobile"));
}

// Places the boxes one by one in a flat list, so the null test here also covers the income and
// refund boxes.
void DrawerBalanceMainViewMobile::arrange(const Panels &panels, QVBoxLayout *column) {
    for (QWidget *panel :
         {panels.user, panels.period, panels.cashBlock, panels.offset, panels.closingCash,
          panels.payments, panels.income, panels.refund, panels.documents}) {
        if (panel)
            column->addWidget(panel);
    }
}
