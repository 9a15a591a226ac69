/*
 * Turns seller events into states for the settings list. A search emits a loading state, awaits
 * the repository and ends in a plain state. Dialog requests are answered with one-shot states.
 * Create, update and delete share change(), to which each passes its repository call, success key
 * and failure text; a success there queues a new search.
 */
#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"

#include "data/repositories/network/repository_error.h"
#include "data/repositories/sellers/sellers_repository.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"

#include <optional>

namespace {
// Asked of the locator at each use, so no pointer is held across an await.
UIBloc *uiBloc() {
    return locator.get<UIBloc>();
}
} // namespace

// Starts with an empty page; the constructor queues no search, so the list stays empty until a
// SearchSellersEvent arrives.
SettingsSellersBloc::SettingsSellersBloc()
    : Bloc(SettingsSellersStates(SettingsSellerStateModel::empty())) {
    on(&SettingsSellersBloc::_searchSellersEvent);
    on(&SettingsSellersBloc::_showSellerInfoEvent);
    on(&SettingsSellersBloc::_showCreateSellerEvent);
    on(&SettingsSellersBloc::_showUpdateSellerEvent);
    on(&SettingsSellersBloc::_showDeleteSellerEvent);
    on(&SettingsSellersBloc::_createSellerEvent);
    on(&SettingsSellersBloc::_updateSellerEvent);
    on(&SettingsSellersBloc::_deleteSellerEvent);
}

QCoro::Task<> SettingsSellersBloc::_searchSellersEvent(const SearchSellersEvent &event) {
    // Both are copies: model() refers into a state that the next emit replaces, and a coroutine
    // does not keep a reference parameter alive across its await.
    const SettingsSellerStateModel current = model();
    const PaginationMetadataModel metadata = event.metadata;
    emitState(LoadingSeller(current));
    std::optional<SettingsSellerStateModel> found;
    try {
        found = co_await SellersRepository().sellers(metadata);
    } catch (const std::exception &) {
        // A failed search shows the previous page again, without a word.
    }
    emitState(SettingsSellersStates(found.value_or(current)));
}

QCoro::Task<> SettingsSellersBloc::_showSellerInfoEvent(const ShowSellerInfoEvent &event) {
    showOnce<ShowSellerInfo>(event.seller);
    // Nothing is awaited here; co_return is what makes the body a coroutine, so that it yields a
    // Task.
    co_return;
}

QCoro::Task<> SettingsSellersBloc::_showCreateSellerEvent(const ShowCreateSellerEvent &) {
    showOnce<ShowCreateSeller>();
    co_return;
}

QCoro::Task<> SettingsSellersBloc::_showUpdateSellerEvent(const ShowUpdateSellerEvent &event) {
    showOnce<ShowUpdateSeller>(event.seller);
    co_return;
}

QCoro::Task<> SettingsSellersBloc::_showDeleteSellerEvent(const ShowDeleteSellerEvent &event) {
    showOnce<ShowDeleteSeller>(event.seller);
    co_return;
}

// Not a coroutine itself: it returns the task of change(), so the lambda captures the request by
// value and does not depend on the event afterwards.
QCoro::Task<> SettingsSellersBloc::_createSellerEvent(const CreateSellerEvent &event) {
    // A duplicate reads "This_seller_already_exists"; any other failure its own key.
    return change([request = event.request] { return SellersRepository().create(request); },
                  QStringLiteral("Seller created successfully"),
                  [](const QString &ownText) { return i18n(ownText); });
}

// The failure's own text is ignored, so the user reads the same message whatever went wrong.
QCoro::Task<> SettingsSellersBloc::_updateSellerEvent(const UpdateSellerEvent &event) {
    return change([request = event.request] { return SellersRepository().update(request); },
                  QStringLiteral("Seller updated successfully"),
                  [](const QString &) { return i18n("Error updating Seller"); });
}

QCoro::Task<> SettingsSellersBloc::_deleteSellerEvent(const DeleteSellerEvent &event) {
    return change([request = event.request] { return SellersRepository().delete_(request); },
                  QStringLiteral("Seller deleted successfully"),
                  [](const QString &) { return i18n("Error deleting Seller"); });
}

// The parameters are taken by value so that they live in the coroutine's frame across the await.
QCoro::Task<> SettingsSellersBloc::change(std::function<QCoro::Task<>()> call, QString successKey,
                                          FailureText failureText) {
    const SettingsSellerStateModel current = model();
    uiBloc()->add(LoadingEvent());
    // Being set marks the failure, not the text: an error with an empty text still takes the
    // failure path.
    std::optional<QString> failure;
    try {
        co_await call();
    } catch (const RepositoryError &error) {
        failure = error.text();
    } catch (const std::exception &) {
        failure = QStringLiteral("Exception");
    }
    // Success and caught failure both pass here, so loading is hidden before an error is shown.
    uiBloc()->add(HideLoadingEvent());
    if (failure) {
        uiBloc()->add(ErrorEvent(failureText(*failure)));
        emitState(SettingsSellersStates(current));
        co_return;
    }
    // The copy taken above predates the change, so page 1 is asked for again; the message state
    // still carries that older copy.
    add(SearchSellersEvent(PaginationMetadataModel::initial()));
    emitState(SellersMessage(current, i18n(successKey)));
}
