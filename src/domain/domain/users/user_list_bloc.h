#pragma once

#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "platform/bloc/status_state.h"
#include "server/network/repository_error.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>

// What a user list page shows: the list, the loading indicator in its place,
// or (one-shot) the dialog of one user.
enum class UserListStatus { plain, loading, showForm };

// The plain state of a user list over its state model `M`.
template <typename M> using UserListState = StatusState<M, UserListStatus, UserListStatus::plain>;

// The state holder of the user list pages (users' roles, activation, data):
// the whole list of the company's users, no paging, no search. A holder
// derives from it with its plain and loading state classes and declares its
// load and its changes:
//
//     UsersActivationBloc::UsersActivationBloc(UIBloc &ui, std::shared_ptr<Repo> repository)
//         : UserListBloc() {
//         loads<GetUserStatusEvent>([repository] { return repository->fetchUsers(); });
//         changes<UpdateUserStatusEvent>(
//             [repository](const UpdateUserStatusEvent &e) {
//                 return repository->updateUserStatus(e.request);
//             },
//             [&ui](const QString &) { ui.add(ErrorEvent(...)); });
//     }
//
// - The load event shows the loading state, then the list found; a failed load
//   shows the previous list again, without a word. Only the latest load is shown.
// - A change shows the loading state, is sent, runs its follow-up (if any) and
//   then loads the list again; the reload's states end it. A failure of either
//   step is handed to `failed` and puts the previous list back.
template <typename Plain, typename Loading> class UserListBloc : public Bloc<Plain> {
public:
    using Model = typename Plain::Model;

    const Model &model() const { return this->state()->model; }

protected:
    using FollowUp = std::function<QCoro::Task<>()>;
    using Failed = std::function<void(const QString &text)>;

    UserListBloc()
        : Bloc<Plain>(Plain()) {}

    template <typename Event> void loads(std::function<QCoro::Task<Model>()> fetch) {
        _reload = [this] { this->add(Event{}); };
        handle<Event>([this, fetch](const Event &) { return load(fetch); });
    }

    template <typename Event>
    void changes(std::function<QCoro::Task<>(const Event &)> send, Failed failed,
                 FollowUp followUp = {}) {
        handle<Event>([this, send, failed, followUp](const Event &event) {
            std::function<QCoro::Task<>()> call = [send, event] { return send(event); };
            return change(std::move(call), failed, followUp);
        });
    }

    template <typename Event> void handle(std::function<QCoro::Task<>(const Event &)> handler) {
        this->registerHandler(std::type_index(typeid(Event)),
                              [handler](std::shared_ptr<const void> event) {
                                  return handler(*static_cast<const Event *>(event.get()));
                              });
    }

    // Posts the load event.
    void reload() {
        if (_reload)
            _reload();
    }

private:
    QCoro::Task<> load(std::function<QCoro::Task<Model>()> fetch) {
        const Model current = model();
        const quint64 ticket = _loads.start();
        this->emitState(Loading(current));
        std::optional<Model> found;
        try {
            found = co_await fetch();
        } catch (const std::exception &) {
            // A failed load keeps the previous list, without a word.
        }
        if (!_loads.isLatest(ticket))
            co_return; // a later load is under way: its answer is the one to show
        this->emitState(Plain(found.value_or(current)));
    }

    QCoro::Task<> change(std::function<QCoro::Task<>()> call, Failed failed, FollowUp followUp) {
        const Model current = model();
        this->emitState(Loading(current));
        std::optional<QString> failure;
        try {
            co_await call();
            if (followUp)
                co_await followUp();
        } catch (const std::exception &error) {
            failure = RepositoryError::textOf(error);
        }
        if (failure) {
            if (failed)
                failed(*failure);
            this->emitState(Plain(current));
            co_return;
        }
        // No plain state: the loading indicator stays until the reload ends.
        reload();
    }

    std::function<void()> _reload;
    LatestRequest _loads;
};
