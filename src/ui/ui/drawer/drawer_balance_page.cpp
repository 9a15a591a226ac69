/*
 * Shows the drawer bloc's state as a page: a header, an optional button that opens the cash
 * drawer, and one body that is a loading widget, an error text or the drawer view. Each state the
 * bloc delivers goes through build(), which settles the body, and then answer(), which opens
 * dialogs or hands over report bytes. Changes of the window can also replace the view, without
 * asking the bloc for anything.
 */
#include "ui/drawer/drawer_balance_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "domain/till/cash_drawer.h"
#include "platform/localization/i18n.h"
#include "platform/time/clock.h"
#include "records/drawer/drawer_permissions.h"
#include "ui/documents/document_file_name.h"
#include "ui/documents/show_document.h"
#include "ui/drawer/drawer_balance_main_view.h"
#include "ui/drawer/drawer_filter.h"
#include "ui/drawer/drawer_report_file.h"
#include "ui/drawer/previous_cash_balance_pop_up.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/screen/host_window_watch.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/till/open_drawer_button.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

DrawerBalancePage::DrawerBalancePage(const AppContext &context, DrawerBalanceBloc &bloc,
                                     QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _bloc(bloc)
    , _views{bloc, RoutePermission(context.vault)}
    , _header(new PageHeader(context, QStringLiteral(":/assets/icons/navigation/inbox_trays.svg"),
                             QStringLiteral("Drawer_Balance"), this))
    , _layout(new QVBoxLayout(this))
    , _downloads(ShowDocument::downloadsFolder()) {
    setObjectName(QStringLiteral("DrawerBalancePage"));
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _layout->addWidget(_header);
    // Opening the drawer without a sale, for those whose role grants it.
    if (_views.grants.checkActionPermission(ActionKeys::DrawerBalance::openDrawer)) {
        // The lambda refers to the context's own drawer object, so the settings are read when
        // asked for, and that object must outlive the button.
        CashDrawer &drawer = context.cashDrawer;
        auto *open = new OpenDrawerButton(
            QStringLiteral("Open drawer"), drawer, context.ui,
            [&drawer] { return drawer.settings(); }, this);
        open->setObjectName(QStringLiteral("openDrawer"));
        auto *bar = new QHBoxLayout;
        bar->setContentsMargins(16, 8, 16, 0);
        bar->addStretch(1);
        bar->addWidget(open);
        _layout->addLayout(bar);
    }
    // Draws the state the bloc already holds, without calling answer() for it. For delivered
    // states build() comes first, so a dialog opens over the body that belongs to its state.
    build(_bloc.state());
    _bloc.listen(this, [this](const DrawerBalanceBloc::StatePtr &state) {
        build(state);
        answer(state);
    });
    // The arrangement follows the window; within one, what was typed stays.
    new HostWindowWatch(this, [this] {
        // Rebuilds when the class of the view no longer suits the window, as when a phone is
        // turned from upright to sideways, or when the period's row does not. While loading or an
        // error is shown there is no view, and nothing happens.
        DrawerBalanceMainView *shown = mainView();
        if (shown && (bool(qobject_cast<DrawerBalanceMainViewMobile *>(shown)) != wantsMobile() ||
                      !shown->fitsWindow()))
            showDrawer(shown->model());
    });
}

// The type of `_body` is the record of what the page shows: this accessor and the next two cast
// the same pointer and give null when something else is there.
DrawerBalanceMainView *DrawerBalancePage::mainView() const {
    return qobject_cast<DrawerBalanceMainView *>(_body);
}

LoadingWidget *DrawerBalancePage::loading() const {
    return qobject_cast<LoadingWidget *>(_body);
}

QLabel *DrawerBalancePage::failure() const {
    return qobject_cast<QLabel *>(_body);
}

// Touches the body alone; dialogs and files are left to answer().
void DrawerBalancePage::build(const DrawerBalanceBloc::StatePtr &state) {
    using Status = DrawerBalanceStates::Status;
    switch (state->status) {
    case Status::loading:
        // A repeated loading state keeps the widget already there.
        if (!loading())
            replaceBody(new LoadingWidget);
        return;
    case Status::loadFailed: {
        auto *text = new QLabel(i18n("Drawer_Balance_Load_Error"));
        text->setObjectName(QStringLiteral("drawerLoadFailed"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        replaceBody(text);
        return;
    }
    case Status::shown:
    case Status::previousBalance: {
        // Comparing models separates a new drawer from the same one shown again. For an equal
        // model the view stays, with its typed amounts, and just gets its write buttons back.
        DrawerBalanceMainView *shown = mainView();
        if (shown && shown->model() == state->model) {
            // The same drawer: a write failed, or a one-shot state ended.
            shown->giveBackWrites();
            return;
        }
        showDrawer(state->model);
        return;
    }
    // One-shot requests leave the body as it is; answer() acts on them.
    case Status::showFilter:
    case Status::reportPdf:
    case Status::reportExcel:
        return;
    }
}

// Carries out what a state asks for once, beyond the body. The statuses exclude each other, so at
// most one branch runs.
void DrawerBalancePage::answer(const DrawerBalanceBloc::StatePtr &state) {
    using Status = DrawerBalanceStates::Status;
    const DrawerBalanceStateModel &model = state->model;
    // With 80 left from before and an opening amount of 0 the pop-up appears; with an opening
    // amount of 50 already there it does not.
    if (state->status == Status::previousBalance && model.previousCashBalance > 0 &&
        model.cashBalance == 0)
        PreviousCashBalancePopUp::open(this, model.previousCashBalance);
    if (state->status == Status::showFilter) {
        // The view's drawer holds the user chosen in its drop-down.
        DrawerBalanceMainView *shown = mainView();
        // Without a view on show, the filter starts from the state's model.
        DrawerFilter::open(this, _bloc, shown ? shown->model() : model);
    }
    if (state->status == Status::reportPdf) {
        // The cast is unchecked: a state with either report status must be a
        // DrawerBalanceReportState.
        const auto &report = static_cast<const DrawerBalanceReportState &>(*state);
        ShowDocument::open(this, _context.ui, _context.auth.userData(), _context.vault,
                           report.bytes, std::nullopt, DrawerReportFile::name(Clock::now()));
    }
    if (state->status == Status::reportExcel)
        saveSpreadsheet(static_cast<const DrawerBalanceReportState &>(*state).bytes);
}

void DrawerBalancePage::saveSpreadsheet(const QByteArray &bytes) {
    const std::optional<QString> path =
        DrawerReportFile::save(_downloads, DrawerReportFile::name(Clock::now()), bytes);
    // As a saved document says it: the file and its folder.
    DocumentFileName::tellSaved(this, path);
}

// Starts a fresh view, so typed amounts and the scroll position are not carried over. The view
// enters the page before build(), because building asks ScreenUtilities about the view itself.
void DrawerBalancePage::showDrawer(const DrawerBalanceStateModel &model) {
    DrawerBalanceMainView *view = wantsMobile() ? new DrawerBalanceMainViewMobile(_views, model)
                                                : new DrawerBalanceMainView(_views, model);
    replaceBody(view);
    view->build();
}

// Deletes the old body at once, which also takes it out of the layout; pointers got earlier from
// mainView(), loading() or failure() are then invalid. On the first call there is nothing to
// delete, and deleting null is harmless.
void DrawerBalancePage::replaceBody(QWidget *body) {
    delete _body;
    _body = body;
    _layout->addWidget(_body, 1);
}

// Both conditions must hold: a phone-wide window held sideways gets the wide view.
bool DrawerBalancePage::wantsMobile() const {
    return ScreenUtilities::isMobile(this) &&
           ScreenUtilities::getDeviceOrientation(this) == DeviceOrientation::portrait;
}
