/*
 * Adds two writes and one question to the families list: giving a family's taxes to its products,
 * importing families, and asking beforehand what the taxes would change. The question only reads
 * products and compares them with the family; it ends in a message or in a dialog state. The write
 * itself waits for a separate UpdateFamilyTaxesEvent.
 */
#include "domain/catalog/settings_families_bloc.h"

#include "records/catalog/products_state_model.h"

SettingsFamiliesBloc::SettingsFamiliesBloc(UIBloc &ui,
                                           std::shared_ptr<FamiliesRepositoryInterface> repository,
                                           std::shared_ptr<ProductsRepositoryInterface> products)
    : SettingsListBloc(ui, repository)
    , _products(std::move(products)) {
    // The base gets a copy of the pointer, not a move, because the handlers below capture it as
    // well.
    const auto families = repository;
    on(&SettingsFamiliesBloc::_askFamilyTaxesEvent);
    writes<UpdateFamilyTaxesEvent>(
        [families](const UpdateFamilyTaxesEvent &event) {
            return families->updateProductTaxes(event.request);
        },
        QStringLiteral("Products updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating Products")));
    writesFromElsewhere<MigrateFamiliesEvent>(
        [families](const MigrateFamiliesEvent &event) {
            return families->migrateFamilies(event.request, event.watch);
        },
        MigrateFamiliesEvent::broughtText(QStringLiteral("families_imported")),
        ListFailure::fixed(QStringLiteral("Error migrating families")));
}

QCoro::Task<> SettingsFamiliesBloc::_askFamilyTaxesEvent(const AskFamilyTaxesEvent &event) {
    const FamilyModel family = event.record;
    // Every product of the family, whatever its stock or warehouse: the server
    // rewrites them all.
    const PaginationMetadataModel search = PaginationMetadataModel::initial().copyWith(
        {.currentPage = 1, .family = family.name, .completeProductsList = true});
    // Filled by the lambda through a reference; it lives in this coroutine's frame, which stays
    // suspended while the lambda runs.
    std::optional<ProductsStateModel> found;
    // Named first: GCC 12 destroys a temporary inside a co_await expression twice.
    Call readProducts = [this, search, &found]() -> QCoro::Task<> {
        found = co_await _products->products(search);
    };
    ListFailure::Text failure = ListFailure::fixed(QStringLiteral("family_products_error"));
    const bool read = co_await withOverlay(std::move(readProducts), std::move(failure));
    // The bloc may have been closed during the wait, so nothing is emitted then; a failed read
    // leaves nothing to compare.
    if (!read || isClosed())
        co_return;
    const FamilyTaxesChange change = FamilyTaxesChange::of(family, *found);
    if (change.products == 0) {
        ui().add(MessageEvent(i18n(QStringLiteral("family_without_products"), {family.name})));
        co_return;
    }
    // With 12 products and 0 changing, the message gets "12" and the family's name; with 3
    // changing, the dialog opens instead.
    if (change.changing == 0) {
        ui().add(MessageEvent(i18n(QStringLiteral("family_taxes_unchanged"),
                                   {QString::number(change.products), family.name})));
        co_return;
    }
    const SettingsFamilyStateModel current = model();
    // The dialog state is one-shot: the plain state follows at once with the same page.
    emitState(ShowUpdateFamilyTaxes(current, change));
    emitState(SettingsFamiliesStates(current));
}
