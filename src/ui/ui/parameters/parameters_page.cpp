/*
 * Describes the parameters tab to the general list tab: its columns, the fields of its information
 * dialog, the dialog titles and the form. The page has no list logic of its own; the constructor
 * gathers these parts, passes them with the blocs to showRecords() and starts the result.
 */
#include "ui/parameters/parameters_page.h"

#include "platform/localization/i18n.h"
#include "ui/parameters/parameters_form.h"

namespace {
QList<TableColumn<ParameterModel>> columns() {
    using Column = TableColumn<ParameterModel>;
    // The sort key is not always the header: "Description" sorts by "Name", the field it shows.
    // The value has no column and appears only through content().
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

// Lists the same four fields as ParametersFormReadOnly, so a field added to one is likely wanted
// in the other.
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
    // `columns` and `content` are passed as functions, not as results, so the tab can call them
    // when it needs them, content() with the parameter at hand.
    const SettingsTabParts<ParameterModel> parts{
        .createTitle = QStringLiteral("Create Parameter"),
        .infoTitle = QStringLiteral("Parameter"),
        .editTitle = QStringLiteral("Edit Parameter"),
        .deleteTitle = QStringLiteral("Delete Parameter"),
        .columns = columns,
        .content = content,
        .form = recordForm<ParametersForm>(bloc),
        .nameOf = &ParameterModel::name,
    };
    showRecords<ActionKeys::Parameters>(bloc, ui, parts).start();
}
