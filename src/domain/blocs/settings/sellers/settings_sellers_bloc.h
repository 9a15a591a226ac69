#pragma once

#include "domain/blocs/settings/sellers/settings_sellers_events.h"
#include "domain/blocs/settings/sellers/settings_sellers_states.h"
#include "platform/bloc/bloc.h"

#include <functional>

// One page of the sellers settings list, and every change to seller records.
// Requests to open a seller dialog come back as one-shot states that the page
// answers. Progress and failures of changes go through the registry's UIBloc; a
// successful change searches page 1 of the whole list again.
class SettingsSellersBloc : public Bloc<SettingsSellersStates> {
public:
    SettingsSellersBloc();

    const SettingsSellerStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _searchSellersEvent(const SearchSellersEvent &event);
    QCoro::Task<> _showSellerInfoEvent(const ShowSellerInfoEvent &event);
    QCoro::Task<> _showCreateSellerEvent(const ShowCreateSellerEvent &event);
    QCoro::Task<> _showUpdateSellerEvent(const ShowUpdateSellerEvent &event);
    QCoro::Task<> _showDeleteSellerEvent(const ShowDeleteSellerEvent &event);
    QCoro::Task<> _createSellerEvent(const CreateSellerEvent &event);
    QCoro::Task<> _updateSellerEvent(const UpdateSellerEvent &event);
    QCoro::Task<> _deleteSellerEvent(const DeleteSellerEvent &event);

    // A one-shot state, then the plain state, so the next request is a change too.
    template <typename S, typename... Extra> void showOnce(Extra &&...extra) {
        const SettingsSellerStateModel current = model();
        emitState(S(current, std::forward<Extra>(extra)...));
        emitState(SettingsSellersStates(current));
    }

    // The text shown for a failed change, from the failure's own text.
    using FailureText = std::function<QString(const QString &ownText)>;
    QCoro::Task<> change(std::function<QCoro::Task<>()> call, QString successKey,
                         FailureText failureText);
};
