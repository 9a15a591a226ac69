/*
 * Turns each client event into a state or a server call. The dialog handlers go through showOnce
 * and wait for nothing. Create, update and delete share change, which runs the call inside
 * withOverlay and, on success, posts a new search and emits the message. The two imports use
 * withOverlay directly and start no search. Handlers that wait copy the model first, so the states
 * they emit afterwards can carry the page that was on show when they began.
 */
#include "domain/blocs/clients/clients_bloc.h"

#include "data/repositories/clients/clients_repository.h"
#include "data/repositories/network/repository_error.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "domain/models/clients/client_model.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"

namespace {
UIBloc *uiChannel() {
    // Looked up at each use instead of being kept; nothing here owns or deletes it.
    return locator.get<UIBloc>();
}

// The text a failed call carries: a repository's own text, else `fallback`.
QString failureOf(const std::exception &error, const QString &fallback) {
    // The pointer form of dynamic_cast gives null for other exception types, so those end in
    // `fallback`; their what() text is not shown.
    if (const auto *failure = dynamic_cast<const RepositoryError *>(&error))
        return failure->text();
    return fallback;
}
} // namespace

ClientsBloc::ClientsBloc()
    : Bloc(ClientsStates(ClientsStateModel::initial())) {
    // No event type is named here: the handler's parameter type alone tells which event it serves.
    on(&ClientsBloc::_showClientInfoEvent);
    on(&ClientsBloc::_showCreateClientEvent);
    on(&ClientsBloc::_showUpdateClientEvent);
    on(&ClientsBloc::_showDeleteClientEvent);
    on(&ClientsBloc::_createClientEvent);
    on(&ClientsBloc::_updateClientEvent);
    on(&ClientsBloc::_deleteClientEvent);
    on(&ClientsBloc::_searchClientEvent);
    on(&ClientsBloc::_migrateClientsFromKELOERPEvent);
    on(&ClientsBloc::_migrateClientsEvent);
}

QCoro::Task<> ClientsBloc::_showClientInfoEvent(const ShowClientInfoEvent &event) {
    showOnce<ShowClientInfo>(event.client);
    // Nothing is awaited; co_return makes the function a coroutine, so that it can return a Task.
    co_return;
}

QCoro::Task<> ClientsBloc::_showCreateClientEvent(const ShowCreateClientEvent &) {
    showOnce<ShowCreateClient>();
    co_return;
}

QCoro::Task<> ClientsBloc::_showUpdateClientEvent(const ShowUpdateClientEvent &event) {
    showOnce<ShowUpdateClient>(event.client);
    co_return;
}

QCoro::Task<> ClientsBloc::_showDeleteClientEvent(const ShowDeleteClientEvent &event) {
    showOnce<ShowDeleteClient>(event.client);
    co_return;
}

QCoro::Task<> ClientsBloc::_createClientEvent(const clients::CreateClientEvent &event) {
    return change(
        [request = event.request]() -> QCoro::Task<> {
            // Awaiting inside the lambda drops any result of create, so the lambda fits Call,
            // which returns Task<>.
            co_await ClientsRepository().create(request);
        },
        QStringLiteral("Client created successfully."),
        [](const QString &ownText) { return i18n("Error creating client.") + i18n(ownText); });
}

QCoro::Task<> ClientsBloc::_updateClientEvent(const UpdateClientEvent &event) {
    // The request is copied into the closure, so the call does not depend on the event reference
    // while it waits.
    return change([request = event.request] { return ClientsRepository().update(request); },
                  QStringLiteral("Client updated successfully."),
                  [](const QString &) { return i18n("Error updating client"); });
}

QCoro::Task<> ClientsBloc::_deleteClientEvent(const DeleteClientEvent &event) {
    // The server's reason for refusing (a client in use) reads as it came; an
    // error key of ours is shown as its text, not as the key.
    return change(
        [request = event.request] { return ClientsRepository().delete_(request); },
        QStringLiteral("Client deleted successfully."),
        [](const QString &ownText) { return i18n("Error deleting client") + i18n(ownText); });
}

QCoro::Task<bool> ClientsBloc::withOverlay(const Call &call, const FailureText &failureText) {
    const ClientsStateModel current = model();
    uiChannel()->add(LoadingEvent());
    // An optional, not an empty string, marks failure: a call that fails with an empty text still
    // counts as failed.
    std::optional<QString> failure;
    try {
        co_await call();
    } catch (const std::exception &error) {
        failure = failureOf(error, QStringLiteral("Exception"));
    }
    // Posted on both outcomes and before the error, so the overlay is gone when the error bar is
    // asked for.
    uiChannel()->add(HideLoadingEvent());
    if (failure) {
        uiChannel()->add(ErrorEvent(failureText(*failure)));
        emitState(ClientsStates(current));
    }
    co_return !failure;
}

// `call` and `failureText` are taken by value: they live in this coroutine's frame, which keeps
// the captured request valid while withOverlay, holding only references, waits.
QCoro::Task<> ClientsBloc::change(Call call, QString successKey, FailureText failureText) {
    const ClientsStateModel current = model();
    // On failure withOverlay has already shown the error and the list, so there is nothing left to
    // do.
    if (!co_await withOverlay(call, failureText))
        co_return;
    add(SearchClientEvent(PaginationMetadataModel::initial()));
    emitState(ClientsMessage(current, i18n(successKey)));
}

QCoro::Task<> ClientsBloc::_searchClientEvent(const SearchClientEvent &event) {
    const ClientsStateModel current = model();
    const PaginationMetadataModel metadata = event.metadata;
    emitState(LoadingClients(current));
    std::optional<ClientsStateModel> found;
    try {
        found = co_await ClientsRepository().clients(metadata);
    } catch (const std::exception &) {
        // A failed search shows the previous page again, without a word.
    }
    // An answer with no clients still replaces the page; only a failed search falls back. With
    // page 3 on show, a failure shows page 3 again.
    emitState(ClientsStates(found.value_or(current)));
}

namespace {
// Ignores the failure's own text. It lives at namespace scope, so the reference withOverlay holds
// stays valid across the wait.
const ClientsBloc::FailureText migrationFailure = [](const QString &) {
    return i18n("Error migrating clients");
};
} // namespace

QCoro::Task<> ClientsBloc::_migrateClientsFromKELOERPEvent(const MigrateClientsFromKELOERPEvent &) {
    const Call pull = [] { return ClientsRepository().migrateClientsFromKELOERP(); };
    if (!co_await withOverlay(pull, migrationFailure))
        co_return;
    // Reported on the UI channel, which every page shows: the pull is started
    // from the company settings.
    uiChannel()->add(MessageEvent(i18n("Clients migration sent successfully")));
}

QCoro::Task<> ClientsBloc::_migrateClientsEvent(const MigrateClientsEvent &event) {
    const ClientsStateModel current = model();
    // The rows are copied into the closure and the closure is a named local, so both outlast the
    // wait below.
    const Call import = [rows = event.request] { return ClientsRepository().migrateClients(rows); };
    if (!co_await withOverlay(import, migrationFailure))
        co_return;
    const QString message = i18n("Clients migration sent successfully");
    emitState(ClientsMessage(current, message));
    // The import starts from the company settings, where no view shows this
    // holder's messages: tell the user on the UI channel as well.
    uiChannel()->add(MessageEvent(message));
}
