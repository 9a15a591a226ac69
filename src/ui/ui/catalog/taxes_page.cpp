#include "ui/catalog/taxes_page.h"

#include "domain/parameters/parameters_bloc.h"
#include "platform/localization/localization.h"
#include "records/catalog/catalog_permissions.h"
#include "records/catalog/tax_label.h"
#include "ui/catalog/taxes_form.h"
#include "ui/catalog/taxes_form_read_only.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/list_query.h"

#include <QVBoxLayout>

namespace {
QList<TableColumn<TaxModel>> columns(SettingsTaxesBloc &bloc, const RoutePermission &grants,
                                     bool wide) {
    using Column = TableColumn<TaxModel>;
    QList<Column> shown{
        Column{.header = QStringLiteral("Type"),
               .text = [](const TaxModel &t) { return t.type.name; },
               .sortKey = QStringLiteral("Type"),
               .minLetters = 8,
               .narrowLine = 1},
        Column{.header = QStringLiteral("Tax Code"),
               .text = [](const TaxModel &t) { return QString::number(t.taxCode); },
               .sortKey = QStringLiteral("TaxCode"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("Tax Percent Code"),
               .text =
                   [](const TaxModel &t) {
                       return t.percentCode ? QString::number(*t.percentCode) : QString();
                   },
               .sortKey = QStringLiteral("PercentCode"),
               .narrowLine = 2},
    };
    if (wide) {
        shown.append(Column{.header = QStringLiteral("Type of Tax Calculation"),
                            .text = [](const TaxModel &t) { return i18n(t.taxOnTax); },
                            .sortKey = QStringLiteral("TaxOnTax")});
    }
    shown.append(Column{.header = QStringLiteral("Value"),
                        .text = [](const TaxModel &t) { return TaxLabel::value(t); },
                        .sortKey = QStringLiteral("Value"),
                        .alignment = Qt::AlignRight | Qt::AlignVCenter,
                        .narrowLine = 1});
    shown.append(
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget = [&bloc, grants](const TaxModel &tax, QWidget *parent) {
                   return RecordActions::row(
                       {RecordActions::edit(ActionKeys::Taxes::edit,
                                            [&bloc, tax] { bloc.add(ShowUpdateTaxEvent(tax)); }),
                        RecordActions::remove(ActionKeys::Taxes::delete_,
                                              [&bloc, tax] { bloc.add(ShowDeleteTaxEvent(tax)); })},
                       grants, parent);
               }});
    return shown;
}
} // namespace

TaxesPage::TaxesPage(SettingsTaxesBloc &bloc, ParametersBloc &parameters, UIBloc &ui,
                     const RoutePermission &grants, const ListQuery &query, QWidget *parent)
    : QWidget(parent)
    , _grants(grants)
    , _list(new ListPage(route, query.record(), this))
    , _searchBar(new ListSearchBar(route, QStringLiteral("Code"), query.query)) {
    _searchBar->setCreateAction(RecordActions::create(QStringLiteral("Create Tax"),
                                                      ActionKeys::Taxes::create,
                                                      [&bloc] { bloc.add(ShowCreateTaxEvent()); }),
                                _grants);
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    auto *binding = new ListBinding<SettingsTaxesBloc>(
        this, _list, bloc, ui, [this, &bloc](const SettingsTaxesStateModel &model) {
            const bool wide = window()->width() > calculationColumnWidth;
            _list->showPage<TaxModel>(
                columns(bloc, _grants, wide), model.taxes, model.metadata,
                [&bloc](const TaxModel &t) { bloc.add(ShowTaxInfoEvent(t)); });
        });
    binding
        ->opens<ShowTaxInfo>([this, &bloc](const ShowTaxInfo &state) {
            TaxesFormReadOnly::open(this, bloc, _grants, state.record);
        })
        .opens<ShowCreateTax>([this, &bloc, &parameters](const ShowCreateTax &) {
            TaxesForm::openCreate(this, bloc, parameters.model().tax);
        })
        .opens<ShowUpdateTax>([this, &bloc, &parameters](const ShowUpdateTax &state) {
            TaxesForm::openUpdate(this, bloc, parameters.model().tax, state.record);
        })
        .opens<ShowDeleteTax>([this, &bloc](const ShowDeleteTax &state) {
            DeleteConfirmation::open(
                this, QStringLiteral("Delete Tax"), state.record.type.name,
                [&bloc, id = state.record.id] { bloc.add(DeleteTaxEvent(DeleteTaxRequest{id})); });
        });
    binding->start();
}
