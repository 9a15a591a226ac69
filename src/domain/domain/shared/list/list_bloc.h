#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "domain/shared/list/list_failure.h"
#include "domain/shared/list/list_states.h"
#include "domain/shared/list/write_answer.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "platform/localization/i18n.h"
#include "server/network/repository_error.h"

#include <QCoroTask>
#include <QHash>

#include <functional>
#include <optional>

// The state holder of a paged list page and its record dialogs (clients,
// sellers, orders...). A feature derives from it with its three state classes,
// the plain state (a ModelState over the page's state model), the loading state
// and the message state, and declares in its constructor what it does:
//
//     ClientsBloc::ClientsBloc(UIBloc &ui, std::shared_ptr<Repo> repository)
//         : ListBloc(ClientsStateModel::initial(), ui) {
//         searches<SearchClientEvent>(
//             [repository](const PaginationMetadataModel &page) {
//                 return repository->clients(page);
//             });
//         opensDialog<ShowClientInfo>(&ShowClientInfoEvent::record);
//         opensDialog<ShowCreateClient, ShowCreateClientEvent>();
//         writes<UpdateClientEvent>(
//             [repository](const UpdateClientEvent &e) { return repository->update(e.request); },
//             QStringLiteral("Client updated successfully."),
//             ListFailure::fixed(QStringLiteral("Error updating client")));
//     }
//
// (A settings tab's holder is a SettingsListBloc, made from the tab's description.)
//
// - A search event (with its `metadata`, the page to ask for) emits the loading
//   state, then the plain state with the page found; a failed search shows the
//   previous page again, without a word. Only the latest search is shown: the
//   answer to an earlier one that comes later is dropped.
// - A dialog request emits its one-shot state, then at once the plain state, so
//   the next request for the same dialog is a change again.
// - A write runs under the loading overlay of the UI channel handed in. A failure
//   shows the error bar with its text and leaves the list as it was, until the
//   write of that kind is tried again (AttemptEvent); a success
//   posts the search of page 1 again, then emits the message state with
//   the translated success text. The search again keeps the text, sort and
//   filters of the latest search, so the list still answers what the search
//   bar shows. A dialog that sends its write with addWrite()
//   also hears how it ended (WriteAnswer), so it can come back with the input
//   the server refused.
template <typename States, typename Loading, typename Message>
class ListBloc : public Bloc<States> {
public:
    using Model = typename States::Model;
    using LoadingState = Loading;
    using MessageState = Message;

    const Model &model() const { return this->state()->model; }

    // Adds the write `event` (one declared with writes()) and calls `answered`
    // once it has ended, after the states and UI events it causes.
    template <typename Event> void addWrite(Event event, WriteAnswer::Callback answered) {
        auto posted = std::make_shared<const Event>(std::move(event));
        _answers.insert(posted.get(), std::move(answered));
        this->post(std::type_index(typeid(Event)), std::move(posted));
    }

    // Asks again for the page of the latest search (the server is back after
    // an outage), keeping its text, sort and filters.
    void searchAgain() {
        if (_newSearch)
            _newSearch(_latestSearch);
    }

protected:
    using Call = std::function<QCoro::Task<>()>;

    // `ui` shows the overlay, the error bar and the feature's own messages.
    ListBloc(Model initial, UIBloc &ui)
        : Bloc<States>(States(std::move(initial)))
        , _ui(ui) {}

    // `Event` asks for the page of its `metadata`, which `fetch` finds.
    template <typename Event>
    void searches(std::function<QCoro::Task<Model>(const PaginationMetadataModel &)> fetch) {
        _newSearch = [this](PaginationMetadataModel page) { this->add(Event(std::move(page))); };
        handle<Event>([this, fetch](const Event &event) {
            _latestSearch = event.metadata;
            return search(fetch, event.metadata);
        });
    }

    // `Event` opens the dialog of `Shown`, carrying the event's record.
    template <typename Shown, typename Event, typename Row> void opensDialog(Row Event::*record) {
        handle<Event>([this, record](const Event &event) {
            showOnce(Shown(model(), event.*record));
            return done();
        });
    }
    // `Event` opens the dialog of `Shown`, which carries no record (creation).
    template <typename Shown, typename Event> void opensDialog() {
        handle<Event>([this](const Event &) {
            showOnce(Shown(model()));
            return done();
        });
    }

    // `Event` is a change made by `write`; `successKey` is the message's key.
    template <typename Event>
    void writes(std::function<QCoro::Task<>(const Event &)> write, QString successKey,
                ListFailure::Text failureText) {
        handle<Event>([this, write, successKey, failureText](const Event &event) {
            return change([write, event] { return write(event); }, i18n(successKey), failureText,
                          actionOf<Event>(), _answers.take(&event));
        });
    }

    // `Event` is a change started from a page that shows no view of this holder
    // (the company settings' imports): as `writes`, with the success text made
    // from the event (what it brought in), which also goes to the UI channel,
    // every page shows, and stays there until dismissed.
    template <typename Event>
    void writesFromElsewhere(std::function<QCoro::Task<>(const Event &)> write,
                             std::function<QString(const Event &)> successText,
                             ListFailure::Text failureText) {
        handle<Event>([this, write, successText, failureText](const Event &event) {
            return change([write, event] { return write(event); }, successText(event), failureText,
                          actionOf<Event>(), {}, Told::everywhere);
        });
    }

    // `Event` brings a file's rows in from a page that shows no view of this
    // holder (the company settings, the price-range page): `write` under the
    // overlay; after a success `then` runs, the message state carries the text
    // made from the event, which also goes to the UI channel until dismissed,
    // and the list on show stays as it is.
    template <typename Event>
    void imports(std::function<QCoro::Task<>(const Event &)> write,
                 std::function<QString(const Event &)> successText, ListFailure::Text failureText,
                 std::function<void()> then = {}) {
        handle<Event>([this, write, successText, failureText, then](const Event &event) {
            return bringIn([write, event] { return write(event); }, successText(event), failureText,
                           actionOf<Event>(), then);
        });
    }

    // `Event` asks the server to pull records from the ERP, from the company
    // settings: `pull` under the overlay, then the text of `successKey` on the
    // UI channel, which every page shows.
    template <typename Event>
    void pulls(Call pull, QString successKey, ListFailure::Text failureText) {
        handle<Event>([this, pull, successKey, failureText](const Event &) {
            return pullIn(pull, i18n(successKey), failureText, actionOf<Event>());
        });
    }

    // The same, where the failure's wording depends on the event (it may name
    // the record the event is about): `failureFor` is asked when the event runs.
    template <typename Event>
    void writes(std::function<QCoro::Task<>(const Event &)> write, QString successKey,
                std::function<ListFailure::Text(const Event &)> failureFor) {
        handle<Event>([this, write, successKey, failureFor](const Event &event) {
            return change([write, event] { return write(event); }, i18n(successKey),
                          failureFor(event), actionOf<Event>(), _answers.take(&event));
        });
    }

    // `call` under the loading overlay; a failure shows the error bar with its
    // text and the list as it was. True when the call succeeded. `action`: what
    // the call attempts (actionOf), whose earlier failure it clears.
    QCoro::Task<bool> withOverlay(Call call, ListFailure::Text failureText, QString action = {}) {
        const WriteAnswer answer =
            co_await overlaid(std::move(call), std::move(failureText), std::move(action));
        co_return answer.succeeded;
    }

    // A failed search shows the error bar with the translation of `failureKey`
    // and the previous page again as not current (ListStatus::stale), instead
    // of silently.
    void reportsFailedSearch(QString failureKey) { _searchFailure = std::move(failureKey); }

    UIBloc &ui() const { return _ui; }

private:
    enum class Told { byTheList, everywhere };

    template <typename Event> void handle(std::function<QCoro::Task<>(const Event &)> handler) {
        this->registerHandler(std::type_index(typeid(Event)),
                              [handler](std::shared_ptr<const void> event) {
                                  return handler(*static_cast<const Event *>(event.get()));
                              });
    }

    static QCoro::Task<> done() { co_return; }

    QCoro::Task<WriteAnswer> overlaid(Call call, ListFailure::Text failureText, QString action) {
        const Model current = model();
        if (!action.isEmpty())
            ui().add(AttemptEvent(action));
        ui().add(LoadingEvent());
        std::optional<QString> failure;
        int status = 0;
        try {
            co_await call();
        } catch (const std::exception &error) {
            failure = RepositoryError::textOf(error);
            status = RepositoryError::statusOf(error);
        }
        ui().add(HideLoadingEvent());
        if (!failure)
            co_return WriteAnswer{.succeeded = true, .inputRefused = false, .reason = {}};
        ui().add(ErrorEvent(failureText(*failure), action));
        this->emitState(States(current));
        co_return WriteAnswer{.succeeded = false,
                              .inputRefused = WriteAnswer::refusesInput(status),
                              .reason = i18n(*failure)};
    }

    QCoro::Task<> bringIn(Call call, QString successText, ListFailure::Text failureText,
                          QString action, std::function<void()> then) {
        const Model current = model();
        const bool brought = co_await withOverlay(call, failureText, action);
        if (!brought)
            co_return;
        if (then)
            then();
        this->emitState(Message(current, successText));
        ui().add(MessageEvent(successText, MessageLasting::untilDismissed));
    }

    QCoro::Task<> pullIn(Call call, QString successText, ListFailure::Text failureText,
                         QString action) {
        const bool pulled = co_await withOverlay(call, failureText, action);
        if (pulled)
            ui().add(MessageEvent(successText));
    }

    template <typename Shown> void showOnce(Shown shown) {
        const Model current = shown.model;
        this->emitState(std::move(shown));
        this->emitState(States(current));
    }

    QCoro::Task<> search(std::function<QCoro::Task<Model>(const PaginationMetadataModel &)> fetch,
                         PaginationMetadataModel page) {
        const Model current = model();
        const quint64 ticket = _searches.start();
        this->emitState(Loading(current));
        std::optional<Model> found;
        try {
            found = co_await fetch(page);
        } catch (const std::exception &) {
            // A failed search shows the previous page again, without a word.
        }
        if (!_searches.isLatest(ticket))
            co_return; // a later search is under way: its answer is the one to show
        if (!found && _searchFailure) {
            ui().add(ErrorEvent(i18n(*_searchFailure)));
            this->emitState(States(current, ListStatus::stale));
            co_return;
        }
        this->emitState(States(found.value_or(current)));
    }

    QCoro::Task<> change(Call call, QString successText, ListFailure::Text failureText,
                         QString action, WriteAnswer::Callback answered,
                         Told told = Told::byTheList) {
        const Model current = model();
        const WriteAnswer answer =
            co_await overlaid(std::move(call), std::move(failureText), std::move(action));
        if (answer.succeeded) {
            if (_newSearch)
                _newSearch(_latestSearch.copyWith({.currentPage = 1}));
            this->emitState(Message(current, successText));
            if (told == Told::everywhere)
                ui().add(MessageEvent(successText, MessageLasting::untilDismissed));
        }
        if (answered)
            answered(answer);
    }

    UIBloc &_ui;
    std::function<void(PaginationMetadataModel)> _newSearch;
    // What the latest search asked for: a write's search again asks for it too.
    PaginationMetadataModel _latestSearch = PaginationMetadataModel::initial();
    LatestRequest _searches;
    std::optional<QString> _searchFailure;
    // The dialogs waiting on their writes, by the event posted.
    QHash<const void *, WriteAnswer::Callback> _answers;
};
