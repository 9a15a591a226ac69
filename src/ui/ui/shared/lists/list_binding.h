#pragma once

#include "domain/shared/list/list_states.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/connection/connection_monitor.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/list_page_binding.h"

#include <QList>

#include <functional>
#include <optional>

// Binds a list page to its list holder (a ListBloc), by the status of each
// state: a loading state shows the loading indicator; any other state shows its
// rows through `show`, but only when they changed, so a dialog opening keeps
// the table where it was; a stale state (a failed search) marks the rows as not
// current; the one-shot dialog states open their dialogs; the message state
// goes to the UI channel's message bar. When the server answers again after an
// outage, the list is asked for once more. A page declares it once,
// e.g.
//
//     auto *binding = new ListBinding<ClientsBloc>(
//         this, _list, bloc, context.ui,
//         [this, table](const ClientsStateModel &model) { table->show(_list, model); });
//     binding->opens<ShowCreateClient>([this](const ShowCreateClient &) {
//         CreateClientView::open(this, _session); });
//     binding->start();
template <typename Holder> class ListBinding : public ListPageBinding {
public:
    using Model = typename Holder::Model;
    using StatePtr = typename Holder::StatePtr;
    using Show = std::function<void(const Model &)>;

    // A child of `page`, which opens the dialogs; `list` is the page's ListPage;
    // `ui` shows the messages.
    ListBinding(QWidget *page, ListPage *list, Holder &holder, UIBloc &ui, Show show)
        : ListPageBinding(page, list)
        , _holder(holder)
        , _ui(ui)
        , _show(std::move(show)) {}

    // Opens a dialog on the one-shot state S.
    template <typename S> ListBinding &opens(std::function<void(const S &)> open) {
        _dialogs.append([open](const StatePtr &state) {
            const auto *shown = dynamic_cast<const S *>(state.get());
            if (shown)
                open(*shown);
            return shown != nullptr;
        });
        return *this;
    }
    // Opens the dialog of a record state S with `open(page, record)`.
    template <typename S, typename Dialog, typename Row>
    ListBinding &opens(Dialog *(*open)(QWidget *, const Row &)) {
        QWidget *page = _page;
        return opens<S>([page, open](const S &state) { open(page, state.record); });
    }

    // Shows the holder's current state and follows it from now on.
    void start() {
        build(_holder.state());
        _holder.listen(_page, [this](const StatePtr &state) {
            listen(state);
            build(state);
        });
        if (ConnectionMonitor *connection = _ui.connection())
            QObject::connect(connection, &ConnectionMonitor::restored, this,
                             [this] { _holder.searchAgain(); });
    }

protected:
    void rebuild() override { build(_holder.state(), true); }

private:
    void build(const StatePtr &state, bool force = false) {
        if (state->status == ListStatus::loading) {
            _shown.reset();
            _list->showLoading();
            return;
        }
        if (force || _shown != state->model) {
            _shown = state->model;
            _show(state->model);
        }
        // Until the next load: a dialog opened meanwhile does not make them current.
        if (state->status == ListStatus::stale)
            _list->markNotCurrent();
    }

    void listen(const StatePtr &state) {
        if (state->status == ListStatus::message) {
            const auto &message = static_cast<const typename Holder::MessageState &>(*state);
            _ui.add(MessageEvent(message.message));
        } else if (state->status == ListStatus::dialog) {
            for (const auto &dialog : _dialogs) {
                if (dialog(state))
                    return;
            }
        }
    }

    Holder &_holder;
    UIBloc &_ui;
    Show _show;
    QList<std::function<bool(const StatePtr &)>> _dialogs;
    std::optional<Model> _shown;
};
