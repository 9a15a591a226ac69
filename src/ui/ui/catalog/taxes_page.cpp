/*
 * Describes to the shared list tab how taxes are listed, shown and edited. The helpers build the
 * table columns and the information content; the constructor gathers them with the titles and a
 * form factory into SettingsTabParts, then hands these to showRecords() and starts the result.
 * Columns and form are given as functions, so the window width and the tax types are read when
 * they are called, not when the page is built.
 */
#include "ui/catalog/taxes_page.h"

#include "domain/parameters/parameters_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "records/catalog/tax_label.h"
#include "ui/catalog/taxes_form.h"

namespace {
// Shared by the table and the information content, so a tax without the code is blank in both,
// never 0.
QString percentCodeOf(const TaxModel &t) {
    return t.percentCode ? QString::number(*t.percentCode) : QString();
}

// The order is built in steps so that the value stays the last column at either width.
QList<TableColumn<TaxModel>> columns(bool wide) {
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
               .text = percentCodeOf,
               .sortKey = QStringLiteral("PercentCode"),
               .narrowLine = 2},
    };
    if (wide) {
        // Sets no narrowLine, unlike the other columns, because it is added only when the window
        // is wide.
        shown.append(Column{.header = QStringLiteral("Type of Tax Calculation"),
                            .text = [](const TaxModel &t) { return i18n(t.taxOnTax); },
                            .sortKey = QStringLiteral("TaxOnTax")});
    }
    shown.append(Column{.header = QStringLiteral("Value"),
                        .text = [](const TaxModel &t) { return TaxLabel::value(t); },
                        .sortKey = QStringLiteral("Value"),
                        .alignment = Qt::AlignRight | Qt::AlignVCenter,
                        .narrowLine = 1});
    return shown;
}

// Lists the same fields as TaxesFormReadOnly, so a field added to one is likely needed in the
// other. The value is given in plain decimals with its unit in the caption, while the table takes
// its text from TaxLabel.
RecordInfo::Content content(const TaxModel &tax) {
    return {.fields = {
                {QStringLiteral("Type"), tax.type.name},
                {TaxesForm::valueLabel(tax.useValue), FormValues::plainDecimal(tax.value)},
                {QStringLiteral("Tax Code"), QString::number(tax.taxCode)},
                {QStringLiteral("Tax Percent Code"), percentCodeOf(tax)},
                {QStringLiteral("Type of Tax Calculation"), i18n(tax.taxOnTax)},
                {QStringLiteral("Use Value"), i18n(tax.useValue ? "Yes" : "No")},
            }};
}
} // namespace

TaxesPage::TaxesPage(SettingsTaxesBloc &bloc, ParametersBloc &parameters, UIBloc &ui,
                     const RoutePermission &grants, const ListQuery &query, QWidget *parent)
    : ListTab(route, grants, query, parent) {
    // The comparison is strict: a window 1024 wide gets the narrow set and one 1025 wide gets the
    // extra column. The functions capture this page, the bloc and `parameters` without copying
    // them, so all must still exist when one is called.
    const SettingsTabParts<TaxModel> parts{
        .createTitle = QStringLiteral("Create Tax"),
        .infoTitle = QStringLiteral("Tax"),
        .editTitle = QStringLiteral("Tax"),
        .deleteTitle = QStringLiteral("Delete Tax"),
        .columns = [this] { return columns(window()->width() > calculationColumnWidth); },
        .content = content,
        .form =
            [&bloc, &parameters](const std::optional<TaxModel> &t) {
                return new TaxesForm(bloc, parameters.model().tax, t);
            },
        .nameOf = [](const TaxModel &t) { return t.type.name; },
    };
    showRecords<ActionKeys::Taxes>(bloc, ui, parts).start();
}
