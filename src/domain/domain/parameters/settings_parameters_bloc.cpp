#include "domain/parameters/settings_parameters_bloc.h"

#include "records/parameters/seller_type_rule.h"
#include "server/network/repository_error.h"

namespace {
using Repository = std::shared_ptr<ParametersRepositoryInterface>;

// Refuses, before anything is sent, a seller type the company has already.
QCoro::Task<> checkSellerRule(Repository parameters, QString type, std::optional<int> editedId) {
    if (!type.contains(QStringLiteral("seller_")))
        co_return;
    const QList<ParameterModel> labels = co_await parameters->checkSellers();
    if (!SellerTypeRule::allows(type, labels, editedId))
        throw RepositoryError(SettingsParametersBloc::sellerTypeTaken);
}

QCoro::Task<> create(Repository parameters, CreateParameterRequest request) {
    co_await checkSellerRule(parameters, request.type, std::nullopt);
    co_await parameters->create(request);
}

QCoro::Task<> update(Repository parameters, UpdateParameterRequest request) {
    co_await checkSellerRule(parameters, request.parameter.type, int(request.id));
    co_await parameters->update(request);
}
} // namespace

SettingsParametersBloc::SettingsParametersBloc(
    UIBloc &ui, std::shared_ptr<ParametersRepositoryInterface> repository)
    : ListBloc(SettingsParametersStateModel::empty(), ui) {
    const auto parameters = std::move(repository);
    searches<SearchParametersEvent>(
        [parameters](const PaginationMetadataModel &page) { return parameters->list(page); });
    opensDialog<ShowParameterInfo>(&ShowParameterInfoEvent::record);
    opensDialog<ShowCreateParameter, ShowCreateParameterEvent>();
    opensDialog<ShowUpdateParameter>(&ShowUpdateParameterEvent::record);
    opensDialog<ShowDeleteParameter>(&ShowDeleteParameterEvent::record);
    // A duplicate reads "This_parameter_already_exists"; any other failure its own key.
    writes<CreateParameterEvent>(
        [parameters](const CreateParameterEvent &event) {
            return create(parameters, event.request);
        },
        QStringLiteral("Parameter created successfully"), ListFailure::own());
    writes<UpdateParameterEvent>(
        [parameters](const UpdateParameterEvent &event) {
            return update(parameters, event.request);
        },
        QStringLiteral("Parameter updated successfully"),
        ListFailure::Text([](const QString &failure) {
            // The seller rule says what is wrong; any other failure the fixed text.
            return i18n(failure == sellerTypeTaken ? failure
                                                   : QStringLiteral("Error updating parameter"));
        }));
    writes<DeleteParameterEvent>(
        [parameters](const DeleteParameterEvent &event) {
            return parameters->delete_(event.request);
        },
        QStringLiteral("Parameter deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting parameter")));
    writesFromElsewhere<MigrateParametersEvent>(
        [parameters](const MigrateParametersEvent &event) {
            return parameters->migrateParameters(event.request);
        },
        [](const MigrateParametersEvent &event) {
            return i18n(QStringLiteral("brands_imported"), {QString::number(event.request.size())});
        },
        ListFailure::fixed(QStringLiteral("Error migrating parameters")));
}
