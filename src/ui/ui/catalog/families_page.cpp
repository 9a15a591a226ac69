/*
 * Describes the families tab for the shared list machinery: columns, dialog titles, the read-only
 * content and the form, gathered in one SettingsTabParts. Presses on the page become events for
 * the bloc, and the states it answers with open the dialogs. Rewriting the products' taxes takes
 * two rounds: the button asks what would change, the answer opens a confirmation, and confirming
 * it sends the update.
 */
#include "ui/catalog/families_page.h"

#include "domain/catalog/taxes_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/catalog/families_form.h"
#include "ui/catalog/families_taxes.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

namespace {
// Header and sort key are separate: the "Description" column shows and sorts by the family's name,
// so its key is "Name". Changing a header text leaves the sorting as it is, whereas changing a key
// alters what is asked for.
QList<TableColumn<FamilyModel>> columns() {
    using Column = TableColumn<FamilyModel>;
    return {
        Column{.header = QStringLiteral("Code"),
               .text = [](const FamilyModel &f) { return f.code; },
               .sortKey = QStringLiteral("Code"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("Description"),
               .text = [](const FamilyModel &f) { return f.name; },
               .sortKey = QStringLiteral("Name"),
               .tooltip = [](const FamilyModel &f) { return f.name; },
               .minLetters = 12,
               .narrowLine = 1},
    };
}

// Read only: the stock-control switch as it stands and the taxes as chips.
RecordInfo::Content content(const FamilyModel &family) {
    // Made without a parent, like the taxes block below, so both belong to whoever takes this
    // content.
    auto *stock =
        new ToggleIcon(family.disableStockControl, QStringLiteral("Disable stock control"));
    stock->setReadOnly(true);
    return {
        .fields = {{QStringLiteral("Code"), family.code},
                   {QStringLiteral("Description"), family.name}},
        .rows = {{QStringLiteral("Disable stock control"), stock},
                 {QString(), new FamiliesTaxes(family.taxes.value_or(QList<FamilyTaxModel>{}))}}};
}

// Names how many of the family's products change and to which taxes, before
// the server rewrites them all.
void confirmProductsTaxes(QWidget *page, SettingsFamiliesBloc &bloc,
                          const FamilyTaxesChange &change) {
    // May be empty when the family has no taxes left; the message then says so in words instead of
    // ending in a gap.
    const QString taxes = change.taxesText();
    // The delete confirmation serves for an update here: the options replace its message, button
    // text and icon. With 3 of 10 products changing, the message arguments are "3", "10" and the
    // taxes, in this order, which the translated text relies on.
    RecordDialog::openCentred(
        QStringLiteral("Update Products Taxes"),
        new DeleteConfirmation(
            change.family.name,
            [&bloc, id = change.family.id] {
                // Just the family's id is sent, not the taxes shown. The id is copied into the
                // callback because the change belongs to the bloc's state and may be gone by then.
                bloc.add(UpdateFamilyTaxesEvent(UpdateFamilyProductsTaxesRequest{id}));
            },
            {.messageKey = QStringLiteral("family_taxes_confirm"),
             .arguments = {QString::number(change.changing), QString::number(change.products),
                           taxes.isEmpty() ? i18n("no_taxes") : taxes},
             .actionKey = QStringLiteral("Update Products Taxes"),
             .iconPath = QStringLiteral(":/assets/icons/update.svg")}),
        page);
}
} // namespace

FamiliesPage::FamiliesPage(SettingsFamiliesBloc &bloc, TaxesBloc &taxes, UIBloc &ui,
                           const RoutePermission &grants, const ListQuery &query, QWidget *parent)
    : ListTab(route, grants, query, parent) {
    // The add dialog reads the tax list when it opens, so a fetch that answers
    // after the form opened still counts.
    const FamiliesForm::Taxes offered = [&taxes] { return taxes.taxes(); };
    const SettingsTabParts<FamilyModel> parts{
        .createTitle = QStringLiteral("Create Family"),
        .infoTitle = QStringLiteral("Family"),
        .editTitle = QStringLiteral("Edit Family"),
        .deleteTitle = QStringLiteral("Delete Family"),
        .columns = columns,
        .content = content,
        .form =
            [&bloc, offered](const std::optional<FamilyModel> &f) {
                return new FamiliesForm(bloc, offered, f);
            },
        .nameOf = &FamilyModel::name,
        // The server rewrites the taxes of every product of the family: the
        // holder asks first what would change.
        .more = [&bloc](const FamilyModel &family) -> QList<IconAction> {
            return {{.tooltip = QStringLiteral("Update Products Taxes"),
                     .iconPath = QStringLiteral(":/assets/icons/update.svg"),
                     .color = ActionColors::primary(),
                     .actionKey = ActionKeys::Families::productTaxes,
                     .onPressed = [&bloc, family] { bloc.add(AskFamilyTaxesEvent(family)); },
                     .name = QStringLiteral("productTaxesButton")}};
        },
    };
    // The handler for ShowUpdateFamilyTaxes is added before start(), so that it is in place when
    // the page begins to work.
    showRecords<ActionKeys::Families>(bloc, ui, parts)
        .opens<ShowUpdateFamilyTaxes>([this, &bloc](const ShowUpdateFamilyTaxes &state) {
            confirmProductsTaxes(this, bloc, state.record);
        })
        .start();
}
