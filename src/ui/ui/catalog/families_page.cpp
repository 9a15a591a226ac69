#include "ui/catalog/families_page.h"

#include "domain/catalog/taxes_bloc.h"
#include "platform/localization/localization.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/catalog/families_form.h"
#include "ui/catalog/families_form_read_only.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/navigation/list_query.h"
#include "ui/shared/pictures/icon_actions.h"

#include <QVBoxLayout>

namespace {
QList<TableColumn<FamilyModel>> columns(SettingsFamiliesBloc &bloc, const RoutePermission &grants) {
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
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget =
                   [&bloc, grants](const FamilyModel &family, QWidget *parent) {
                       return RecordActions::row(
                           {
                               // The server rewrites the taxes of every product of
                               // the family: the holder asks first what would change.
                               {.tooltip = QStringLiteral("Update Products Taxes"),
                                .iconPath = QStringLiteral(":/assets/icons/update.svg"),
                                .color = ActionColors::primary(),
                                .actionKey = ActionKeys::Families::productTaxes,
                                .onPressed = [&bloc,
                                              family] { bloc.add(AskFamilyTaxesEvent(family)); },
                                .name = QStringLiteral("productTaxesButton")},
                               RecordActions::edit(
                                   ActionKeys::Families::edit,
                                   [&bloc, family] { bloc.add(ShowUpdateFamilyEvent(family)); }),
                               RecordActions::remove(
                                   ActionKeys::Families::delete_,
                                   [&bloc, family] { bloc.add(ShowDeleteFamilyEvent(family)); }),
                           },
                           grants, parent);
                   }},
    };
}
// Names how many of the family's products change and to which taxes, before
// the server rewrites them all.
void confirmProductsTaxes(QWidget *page, SettingsFamiliesBloc &bloc,
                          const FamilyTaxesChange &change) {
    const QString taxes = change.taxesText();
    RecordDialog::openCentred(
        QStringLiteral("Update Products Taxes"),
        new DeleteConfirmation(
            change.family.name,
            [&bloc, id = change.family.id] {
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
    : QWidget(parent)
    , _grants(grants)
    , _list(new ListPage(route, query.record(), this))
    , _searchBar(new ListSearchBar(route, QStringLiteral("Code"), query.query)) {
    _searchBar->setCreateAction(
        RecordActions::create(QStringLiteral("Create Family"), ActionKeys::Families::create,
                              [&bloc] { bloc.add(ShowCreateFamilyEvent()); }),
        _grants);
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    // The add dialog reads the tax list when it opens, so a fetch that answers
    // after the form opened still counts.
    const FamiliesForm::Taxes offered = [&taxes] { return taxes.taxes(); };
    auto *binding = new ListBinding<SettingsFamiliesBloc>(
        this, _list, bloc, ui, [this, &bloc](const SettingsFamilyStateModel &model) {
            _list->showPage<FamilyModel>(
                columns(bloc, _grants), model.families, model.metadata,
                [&bloc](const FamilyModel &f) { bloc.add(ShowFamilyInfoEvent(f)); });
        });
    binding
        ->opens<ShowFamilyInfo>([this, &bloc](const ShowFamilyInfo &state) {
            FamiliesFormReadOnly::open(this, bloc, _grants, state.record);
        })
        .opens<ShowCreateFamily>([this, &bloc, offered](const ShowCreateFamily &) {
            FamiliesForm::openCreate(this, bloc, offered);
        })
        .opens<ShowUpdateFamily>([this, &bloc, offered](const ShowUpdateFamily &state) {
            FamiliesForm::openUpdate(this, bloc, offered, state.record);
        })
        .opens<ShowUpdateFamilyTaxes>([this, &bloc](const ShowUpdateFamilyTaxes &state) {
            confirmProductsTaxes(this, bloc, state.record);
        })
        .opens<ShowDeleteFamily>([this, &bloc](const ShowDeleteFamily &state) {
            DeleteConfirmation::open(this, QStringLiteral("Delete Family"), state.record.name,
                                     [&bloc, id = state.record.id] {
                                         bloc.add(DeleteFamilyEvent(DeleteFamilyRequest{id}));
                                     });
        });
    binding->start();
}
