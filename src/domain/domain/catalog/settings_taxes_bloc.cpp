/*
 * Wires the taxes list in its constructor: one search, four dialog requests and three writes. Each
 * registration ties an event type to a repository call or a dialog state, and the list base runs
 * them from there.
 */
#include "domain/catalog/settings_taxes_bloc.h"

SettingsTaxesBloc::SettingsTaxesBloc(UIBloc &ui,
                                     std::shared_ptr<TaxesRepositoryInterface> repository)
    : ListBloc(SettingsTaxesStateModel::empty(), ui) {
    // Each lambda captures this pointer by value, so the repository lives as long as any handler
    // that calls it.
    const auto taxes = std::move(repository);
    searches<SearchTaxesEvent>(
        [taxes](const PaginationMetadataModel &page) { return taxes->list(page); });
    opensDialog<ShowTaxInfo>(&ShowTaxInfoEvent::record);
    // Creating starts from no record, so the event type is named here instead of a pointer to its
    // record.
    opensDialog<ShowCreateTax, ShowCreateTaxEvent>();
    opensDialog<ShowUpdateTax>(&ShowUpdateTaxEvent::record);
    opensDialog<ShowDeleteTax>(&ShowDeleteTaxEvent::record);
    writes<CreateTaxEvent>(
        [taxes](const CreateTaxEvent &event) { return taxes->create(event.request); },
        QStringLiteral("Tax created successfully"),
        ListFailure::fixed(QStringLiteral("Error creating tax")));
    writes<UpdateTaxEvent>(
        [taxes](const UpdateTaxEvent &event) { return taxes->update(event.request); },
        QStringLiteral("Tax updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating tax")));
    writes<DeleteTaxEvent>(
        [taxes](const DeleteTaxEvent &event) { return taxes->delete_(event.request); },
        QStringLiteral("Tax deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting tax")));
}
