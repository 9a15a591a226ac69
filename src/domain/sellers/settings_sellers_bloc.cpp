/*
 * Connects the seller settings page to the sellers repository. Searches fetch one page, dialog
 * events open a view of a seller or an empty creation form, and the three writes each pair a
 * repository call with its success text and a rule for the failure text.
 */
#include "domain/sellers/settings_sellers_bloc.h"

#include "server/sellers/sellers_repository.h"

SettingsSellersBloc::SettingsSellersBloc()
    : ListBloc(SettingsSellerStateModel::empty()) {
    searches<SearchSellersEvent>(
        [](const PaginationMetadataModel &page) { return SellersRepository().sellers(page); });
    opensDialog<ShowSellerInfo>(&ShowSellerInfoEvent::seller);
    // Creation has no seller to hand over, so the event is named as a type argument instead of
    // being deduced from a pointer to its field.
    opensDialog<ShowCreateSeller, ShowCreateSellerEvent>();
    opensDialog<ShowUpdateSeller>(&ShowUpdateSellerEvent::seller);
    opensDialog<ShowDeleteSeller>(&ShowDeleteSellerEvent::seller);
    // A duplicate reads "This_seller_already_exists"; any other failure its own key.
    writes<CreateSellerEvent>(
        [](const CreateSellerEvent &event) { return SellersRepository().create(event.request); },
        QStringLiteral("Seller created successfully"), ListFailure::own());
    // Unlike creation, updating and deleting use one fixed failure text, whatever the cause.
    writes<UpdateSellerEvent>(
        [](const UpdateSellerEvent &event) { return SellersRepository().update(event.request); },
        QStringLiteral("Seller updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating Seller")));
    writes<DeleteSellerEvent>(
        [](const DeleteSellerEvent &event) { return SellersRepository().delete_(event.request); },
        QStringLiteral("Seller deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting Seller")));
}
