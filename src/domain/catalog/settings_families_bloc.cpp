/*
 * Wires the families settings list to its repository, with all the behaviour set up in the
 * constructor. A search event fetches one page, the show events turn into dialog states, and the
 * write events each run one repository call with a success text and a failure rule. The handlers
 * have no state of their own beyond a shared pointer to the repository, so the list itself stays
 * in the base class.
 */
#include "domain/catalog/settings_families_bloc.h"

#include "records/catalog/settings_family_state_model.h"

SettingsFamiliesBloc::SettingsFamiliesBloc(UIBloc &ui,
                                           std::shared_ptr<FamiliesRepositoryInterface> repository)
    : ListBloc(SettingsFamilyStateModel::empty(), ui) {
    // The handlers outlive this constructor, so each lambda copies this shared pointer and thereby
    // keeps the repository alive.
    const auto families = std::move(repository);
    searches<SearchFamiliesEvent>(
        [families](const PaginationMetadataModel &page) { return families->families(page); });
    opensDialog<ShowFamilyInfo>(&ShowFamilyInfoEvent::record);
    // No member pointer is given here, unlike the other dialogs, because creating starts without
    // an existing record.
    opensDialog<ShowCreateFamily, ShowCreateFamilyEvent>();
    opensDialog<ShowUpdateFamily>(&ShowUpdateFamilyEvent::record);
    opensDialog<ShowDeleteFamily>(&ShowDeleteFamilyEvent::record);
    // A duplicate reads "This_family_already_exists"; any other failure its own key.
    writes<CreateFamilyEvent>(
        [families](const CreateFamilyEvent &event) { return families->create(event.request); },
        QStringLiteral("Family created successfully"), ListFailure::own());
    writes<UpdateFamilyEvent>(
        [families](const UpdateFamilyEvent &event) { return families->update(event.request); },
        QStringLiteral("Family updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating Family")));
    writes<DeleteFamilyEvent>(
        [families](const DeleteFamilyEvent &event) { return families->delete_(event.request); },
        QStringLiteral("Family deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting Family")));
    writes<UpdateFamilyTaxesEvent>(
        [families](const UpdateFamilyTaxesEvent &event) {
            return families->updateProductTaxes(event.request);
        },
        QStringLiteral("Products updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating Products")));
    // The success text is built per event from the size of the request: 12 families sent give "12"
    // as the argument of the message, whatever the repository answers.
    writesFromElsewhere<MigrateFamiliesEvent>(
        [families](const MigrateFamiliesEvent &event) {
            return families->migrateFamilies(event.request);
        },
        [](const MigrateFamiliesEvent &event) {
            return i18n(QStringLiteral("families_imported"),
                        {QString::number(event.request.size())});
        },
        ListFailure::fixed(QStringLiteral("Error migrating families")));
}
