#include "ui/parameters/parameters_page.h"

#include "platform/localization/localization.h"
#include "records/parameters/parameters_permissions.h"
#include "ui/parameters/parameters_form.h"
#include "ui/parameters/parameters_form_read_only.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/list_query.h"

#include <QVBoxLayout>

namespace {
QList<TableColumn<ParameterModel>> columns(SettingsParametersBloc &bloc,
                                           const RoutePermission &grants) {
    using Column = TableColumn<ParameterModel>;
    return {
        Column{.header = QStringLiteral("Code"),
               .text = [](const ParameterModel &p) { return p.code; },
               .sortKey = QStringLiteral("Code"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("Description"),
               .text = [](const ParameterModel &p) { return p.name; },
               .sortKey = QStringLiteral("Name"),
               .tooltip = [](const ParameterModel &p) { return p.name; },
               .minLetters = 12,
               .narrowLine = 1},
        Column{.header = QStringLiteral("Type"),
               .text = [](const ParameterModel &p) { return i18n(p.type); },
               .sortKey = QStringLiteral("Type"),
               .narrowLine = 2},
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget =
                   [&bloc, grants](const ParameterModel &parameter, QWidget *parent) {
                       return RecordActions::row(
                           {RecordActions::edit(ActionKeys::Parameters::edit,
                                                [&bloc, parameter] {
                                                    bloc.add(ShowUpdateParameterEvent(parameter));
                                                }),
                            RecordActions::remove(ActionKeys::Parameters::delete_,
                                                  [&bloc, parameter] {
                                                      bloc.add(ShowDeleteParameterEvent(parameter));
                                                  })},
                           grants, parent);
                   }},
    };
}
} // namespace

ParametersPage::ParametersPage(SettingsParametersBloc &bloc, UIBloc &ui,
                               const RoutePermission &grants, const ListQuery &query,
                               QWidget *parent)
    : QWidget(parent)
    , _grants(grants)
    , _list(new ListPage(route, query.record(), this))
    , _searchBar(new ListSearchBar(route, QStringLiteral("Code"), query.query)) {
    _searchBar->setCreateAction(
        RecordActions::create(QStringLiteral("Create Parameter"), ActionKeys::Parameters::create,
                              [&bloc] { bloc.add(ShowCreateParameterEvent()); }),
        _grants);
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    auto *binding = new ListBinding<SettingsParametersBloc>(
        this, _list, bloc, ui, [this, &bloc](const SettingsParametersStateModel &model) {
            _list->showPage<ParameterModel>(
                columns(bloc, _grants), model.parameters, model.metadata,
                [&bloc](const ParameterModel &p) { bloc.add(ShowParameterInfoEvent(p)); });
        });
    binding
        ->opens<ShowParameterInfo>([this, &bloc](const ShowParameterInfo &state) {
            ParametersFormReadOnly::open(this, bloc, _grants, state.record);
        })
        .opens<ShowCreateParameter>(
            [this, &bloc](const ShowCreateParameter &) { ParametersForm::openCreate(this, bloc); })
        .opens<ShowUpdateParameter>([this, &bloc](const ShowUpdateParameter &state) {
            ParametersForm::openUpdate(this, bloc, state.record);
        })
        .opens<ShowDeleteParameter>([this, &bloc](const ShowDeleteParameter &state) {
            DeleteConfirmation::open(this, QStringLiteral("Delete Parameter"), state.record.name,
                                     [&bloc, id = state.record.id] {
                                         bloc.add(DeleteParameterEvent(DeleteParameterRequest{id}));
                                     });
        });
    binding->start();
}
