/*
 * Declares what the sellers settings tab does, while ListBloc runs the handlers registered here: a
 * paged search, requests that open dialogs, and writes to the repository. After a successful write
 * ListBloc posts a search of page 1, then emits the translated success text.
 */
#include "domain/sellers/settings_sellers_bloc.h"

SettingsSellersBloc::SettingsSellersBloc(UIBloc &ui,
                                         std::shared_ptr<SellersRepositoryInterface> repository)
    : ListBloc(SettingsSellerStateModel::empty(), ui) {
    // Each lambda copies this pointer, so the repository lives as long as the handlers that call
    // it.
    const auto sellers = std::move(repository);
    searches<SearchSellersEvent>(
        [sellers](const PaginationMetadataModel &page) { return sellers->list(page); });
    // The member pointer tells ListBloc which field of the event holds the record for the dialog's
    // state.
    opensDialog<ShowSellerInfo>(&ShowSellerInfoEvent::record);
    // Creation has no record to carry, so the event type is named here instead of being deduced
    // from a member pointer.
    opensDialog<ShowCreateSeller, ShowCreateSellerEvent>();
    opensDialog<ShowUpdateSeller>(&ShowUpdateSellerEvent::record);
    opensDialog<ShowDeleteSeller>(&ShowDeleteSellerEvent::record);
    // A duplicate reads "This_seller_already_exists"; any other failure its own key.
    writes<CreateSellerEvent>(
        [sellers](const CreateSellerEvent &event) { return sellers->create(event.request); },
        QStringLiteral("Seller created successfully"), ListFailure::own());
    writes<UpdateSellerEvent>(
        [sellers](const UpdateSellerEvent &event) { return sellers->update(event.request); },
        QStringLiteral("Seller updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating Seller")));
    writes<DeleteSellerEvent>(
        [sellers](const DeleteSellerEvent &event) { return sellers->delete_(event.request); },
        QStringLiteral("Seller deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting Seller")));
}
