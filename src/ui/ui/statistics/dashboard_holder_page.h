#pragma once

#include "domain/statistics/dashboard_states.h"
#include "ui/statistics/dashboard_page_frame.h"

#include <QPushButton>

#include <functional>

namespace statistics {

// A statistics page over its session holder `Holder`, whose figures a `View`
// shows: the loading view until the first answer has come, then the view the
// page makes of each state's figures, with a fetch's "Search" held.
template <typename Holder, typename View> class DashboardHolderPage : public DashboardPageFrame {
public:
    View *view() const { return qobject_cast<View *>(mainView()); }

protected:
    DashboardHolderPage(const AppContext &context, Holder &bloc, QWidget *parent)
        : DashboardPageFrame(context, parent)
        , _bloc(bloc) {}

    // The view of `model`, whose "Search" asks `_bloc` for another period.
    virtual View *makeView(const typename Holder::Model &model) = 0;

    // Shows the holder's state now and each new one; `changed` runs after each
    // new one is shown.
    void follow(std::function<void()> changed = {}) {
        build(_bloc.state());
        _bloc.listen(this, [this, changed](const typename Holder::StatePtr &state) {
            build(state);
            if (changed)
                changed();
        });
    }

    QPushButton *searchOf(QScrollArea *view) const override {
        return static_cast<View *>(view)->period()->searchButton();
    }

    Holder &_bloc;

private:
    void build(const typename Holder::StatePtr &state) {
        if (state->status == DashboardStatus::loading || !_bloc.hasFetched()) {
            showLoading();
            return;
        }
        showView(makeView(state->model), state->status == DashboardStatus::current);
    }
};

} // namespace statistics
