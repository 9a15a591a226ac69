/*
 * Keeps one body below the header, either the loading view or a board, in step with the
 * KitchenBloc. build() takes the bloc's states and showBoard() updates the board in place or, when
 * the arrangement has changed, replaces it. What is on show is found by casting `_body`, so there
 * is no separate flag to keep right. A window change goes through showBoard() too, with the
 * board's own data.
 */
#include "ui/kitchen/kitchen_page.h"

#include "domain/shared/app_context.h"
#include "platform/time/clock.h"
#include "ui/kitchen/kitchen_main_view.h"
#include "ui/kitchen/kitchen_main_view_mobile.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/screen/host_window_watch.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QBoxLayout>

KitchenPage::KitchenPage(const AppContext &context, KitchenBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _vault(context.vault)
    , _header(new PageHeader(context, QStringLiteral(":/assets/icons/navigation/kitchen.svg"),
                             QStringLiteral("Kitchen"), this))
    , _layout(new QVBoxLayout(this))
    , _timings{Clock::scaled(KitchenBoardTimings{}.refreshPeriod)} {
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _layout->addWidget(_header);
    _layout->addSpacing(20);
    build(_bloc.state());
    _bloc.listen(this, [this](const KitchenBloc::StatePtr &state) { build(state); });
    // The arrangement follows the window.
    new HostWindowWatch(this, [this] {
        // During loading there is no board to rearrange; the next state that brings one picks the
        // arrangement then.
        if (KitchenBoardView *shown = board())
            showBoard(shown->model(), shown->held());
    });
}

// A null `_body` casts to null, so before the first build both board() and loading() report
// nothing.
KitchenBoardView *KitchenPage::board() const {
    return qobject_cast<KitchenBoardView *>(_body);
}

LoadingWidget *KitchenPage::loading() const {
    return qobject_cast<LoadingWidget *>(_body);
}

void KitchenPage::setTimings(const KitchenBoardTimings &timings) {
    _timings = timings;
    if (KitchenBoardView *shown = board())
        shown->setTimings(timings);
}

void KitchenPage::build(const KitchenBloc::StatePtr &state) {
    if (state->status == KitchenStates::Status::loading) {
        // A loading view already on show is left alone, so repeated loading states do not restart
        // it.
        if (!loading())
            replaceBody(new LoadingWidget);
        return;
    }
    showBoard(state->model, state->held);
}

void KitchenPage::showBoard(const KitchenStateModel &model, const QList<HeldDelivery> &held) {
    KitchenBoardView *shown = board();
    const bool mobile = wantsMobile();
    // The mobile subclass serves as the mark of the arrangement: the cast succeeds only for a
    // mobile board.
    if (shown && bool(qobject_cast<KitchenMainViewMobile *>(shown)) == mobile) {
        // A refresh: the board stays, with its scroll position and its timer.
        shown->showModel(model, held);
        return;
    }
    // The new view is fully built before replaceBody() deletes the old one. That order is needed:
    // after a window change `model` and `held` refer to members of the old view.
    if (mobile)
        replaceBody(new KitchenMainViewMobile(_bloc, _vault, model, held, _timings));
    else
        replaceBody(new KitchenMainView(_bloc, _vault, model, held, _timings));
}

// Deleting the widget also takes it out of the layout, and deleting null the first time does
// nothing. The stretch of 1 gives the body the height the header leaves.
void KitchenPage::replaceBody(QWidget *body) {
    // The old view goes with its timer.
    delete _body;
    _body = body;
    _layout->addWidget(_body, 1);
}

bool KitchenPage::wantsMobile() const {
    return ScreenUtilities::isMobile(this) &&
           ScreenUtilities::getDeviceOrientation(this) == DeviceOrientation::portrait;
}
