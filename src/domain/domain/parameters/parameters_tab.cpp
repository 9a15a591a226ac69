/*
 * Supplies the parameters tab with its message texts and with a create and an update that check
 * the seller rule before writing. The check throws when the type is taken, so the write after it
 * is not reached.
 */
#include "domain/parameters/parameters_tab.h"

#include "platform/localization/i18n.h"
#include "records/parameters/seller_type_rule.h"
#include "server/network/repository_error.h"

namespace {
// Refuses, before anything is sent, a seller type the company has already.
QCoro::Task<> checkSellerRule(std::shared_ptr<ParametersRepositoryInterface> parameters,
                              QString type, std::optional<int> editedId) {
    // A substring test: a type containing `seller_` anywhere costs the extra read, and any other
    // type passes without a call to the server.
    if (!type.contains(QStringLiteral("seller_")))
        co_return;
    const QList<ParameterModel> labels = co_await parameters->checkSellers();
    if (!SellerTypeRule::allows(type, labels, editedId))
        throw RepositoryError(ParametersTab::sellerTypeTaken);
}
} // namespace

ParametersTab::Writes ParametersTab::writes() {
    return {.created = QStringLiteral("Parameter created successfully"),
            .createFailure = ListFailure::own(),
            .updated = QStringLiteral("Parameter updated successfully"),
            .updateFailure = ListFailure::Text([](const QString &failure) {
                // The comparison needs the untranslated key, so it comes before i18n. A failure
                // with any other text is replaced by the fixed one.
                return i18n(failure == sellerTypeTaken
                                ? failure
                                : QStringLiteral("Error updating parameter"));
            }),
            .deleted = QStringLiteral("Parameter deleted successfully"),
            .deleteFailure = ListFailure::fixed(QStringLiteral("Error deleting parameter"))};
}

QCoro::Task<> ParametersTab::create(std::shared_ptr<Repository> parameters,
                                    CreateParameterRequest request) {
    // A record being created has no id yet, so the rule gets none.
    co_await checkSellerRule(parameters, request.type, std::nullopt);
    co_await parameters->create(request);
}

QCoro::Task<> ParametersTab::update(std::shared_ptr<Repository> parameters,
                                    UpdateParameterRequest request) {
    // The labels read may include the record being edited, so its id goes along to the rule.
    co_await checkSellerRule(parameters, request.record.type, int(request.id));
    co_await parameters->update(request);
}
