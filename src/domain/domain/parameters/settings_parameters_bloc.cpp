/*
 * Adds the import of brands to the parameters list, whose other changes come from the base class.
 */
#include "domain/parameters/settings_parameters_bloc.h"

SettingsParametersBloc::SettingsParametersBloc(
    UIBloc &ui, std::shared_ptr<ParametersRepositoryInterface> repository)
    : SettingsListBloc(ui, repository) {
    // The base was handed a copy above, so the parameter still holds the repository here.
    const auto parameters = std::move(repository);
    writesFromElsewhere<MigrateParametersEvent>(
        [parameters](const MigrateParametersEvent &event) {
            return parameters->migrateParameters(event.request, event.watch);
        },
        MigrateParametersEvent::broughtText(QStringLiteral("brands_imported")),
        ListFailure::fixed(QStringLiteral("Error migrating parameters")));
}
