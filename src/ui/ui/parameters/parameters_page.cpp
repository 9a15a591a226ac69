#include "ui/parameters/parameters_page.h"

#include "platform/localization/localization.h"
#include "ui/parameters/parameters_form.h"

namespace {
QList<TableColumn<ParameterModel>> columns() {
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
    };
}

RecordInfo::Content content(const ParameterModel &parameter) {
    return {.fields = {
                {QStringLiteral("Code"), parameter.code},
                {QStringLiteral("Description"), parameter.name},
                {QStringLiteral("Type"), i18n(parameter.type)},
                {QStringLiteral("Value"), ParametersForm::valueText(parameter)},
            }};
}
} // namespace

ParametersPage::ParametersPage(SettingsParametersBloc &bloc, UIBloc &ui,
                               const RoutePermission &grants, const ListQuery &query,
                               QWidget *parent)
    : ListTab(route, grants, query, parent) {
    using Row = ParameterModel;
    offerCreate(QStringLiteral("Create Parameter"), ActionKeys::Parameters::create,
                [&bloc] { bloc.add(ShowCreateParameterEvent()); });
    auto operations =
        RecordOperations<Row>::posting<ShowParameterInfoEvent, ShowUpdateParameterEvent,
                                       ShowDeleteParameterEvent>(bloc, ActionKeys::Parameters::edit,
                                                                 ActionKeys::Parameters::delete_);
    const auto makeForm = [&bloc](const std::optional<Row> &p) {
        return new ParametersForm(bloc, p);
    };
    bindRows<SettingsParametersBloc, Row>(bloc, ui, &SettingsParametersStateModel::rows,
                                          columns, operations)
        .opens<ShowParameterInfo>(info<Row>(QStringLiteral("Parameter"), content, operations))
        .opens<ShowCreateParameter>(form(QStringLiteral("Create Parameter"), makeForm))
        .opens<ShowUpdateParameter>(form(QStringLiteral("Edit Parameter"), makeForm))
        .opens<ShowDeleteParameter>(confirmDelete<Row>(
            QStringLiteral("Delete Parameter"), [](const Row &p) { return p.name; },
            [&bloc](const Row &p) {
                bloc.add(DeleteParameterEvent(DeleteParameterRequest{p.id}));
            }))
        .start();
}
