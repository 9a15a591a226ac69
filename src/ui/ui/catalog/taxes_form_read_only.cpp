/*
 * Shows one tax as a list of captions and texts, with buttons that only post events to the bloc.
 * The constructor makes the buttons first, because RecordViewBody::build() takes them along with
 * the fields. open() wraps a new view in a side panel.
 */
#include "ui/catalog/taxes_form_read_only.h"

#include "domain/catalog/settings_taxes_bloc.h"
#include "platform/localization/localization.h"
#include "platform/text/form_values.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/catalog/taxes_form.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/lists/record_view_body.h"

TaxesFormReadOnly::TaxesFormReadOnly(SettingsTaxesBloc &bloc, const RoutePermission &grants,
                                     const TaxModel &tax, QWidget *parent)
    : QWidget(parent) {
    // Each handler holds its own copy of the tax, since the parameter may be gone when a button is
    // pressed. The bloc is held by reference and must outlive this view.
    _actions = new RecordViewActions(
        grants, {ActionKeys::Taxes::edit, ActionKeys::Taxes::delete_},
        [&bloc, tax] { bloc.add(ShowUpdateTaxEvent(tax)); },
        [&bloc, tax] { bloc.add(ShowDeleteTaxEvent(tax)); });
    // The value uses the same formatting as the edit form, so 0.125 reads the same in both. A
    // missing percent code gives an empty text, not "0".
    _fields = RecordViewBody::build(
        this,
        {
            {QStringLiteral("Type"), tax.type.name},
            {TaxesForm::valueLabel(tax.useValue), FormValues::plainDecimal(tax.value)},
            {QStringLiteral("Tax Code"), QString::number(tax.taxCode)},
            {QStringLiteral("Tax Percent Code"),
             tax.percentCode ? QString::number(*tax.percentCode) : QString()},
            {QStringLiteral("Type of Tax Calculation"), i18n(tax.taxOnTax)},
            {QStringLiteral("Use Value"), i18n(tax.useValue ? "Yes" : "No")},
        },
        {}, _actions);
}

CustomDialogDesktop *TaxesFormReadOnly::open(QWidget *opener, SettingsTaxesBloc &bloc,
                                             const RoutePermission &grants, const TaxModel &tax) {
    return RecordDialog::openSidePanel(QStringLiteral("Tax"),
                                       new TaxesFormReadOnly(bloc, grants, tax), opener);
}
