/*
 * Edits a family, or a new one when none is given, on copies of its values. The constructor fills
 * the fields and lays them out; save() gathers them into one request for submit(), which serves
 * creating and editing alike.
 */
#include "ui/catalog/families_form.h"

#include "domain/catalog/settings_families_bloc.h"
#include "ui/catalog/families_taxes.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/record_fields.h"
#include "ui/shared/forms/toggle_icon.h"

FamiliesForm::FamiliesForm(SettingsFamiliesBloc &bloc, Taxes taxes,
                           const std::optional<FamilyModel> &family, QWidget *parent)
    : RecordForm(bloc, family, parent) {
    // A new family starts from the default values of FamilyModel, so the fields below need no
    // second case.
    const FamilyModel shown = family.value_or(FamilyModel{});
    _code = RecordFields::required(QStringLiteral("Code"), codeLength, shown.code, this);
    // The label says "Description", but the field edits the family's name.
    _name = RecordFields::required(QStringLiteral("Description"), nameLength, shown.name, this,
                                   QStringLiteral("Name"));
    _stock =
        new ToggleIcon(shown.disableStockControl, QStringLiteral("Disable stock control"), this);
    // A copy: closing the dialog without saving leaves the family as it was.
    _taxes =
        new FamiliesTaxes(shown.taxes.value_or(QList<FamilyTaxModel>{}), std::move(taxes), this);

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Code"), true), _code, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Description"), true), _name,
                 FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Disable stock control"), false), _stock,
                 FormRows::Width::Short);
    rows->addFullRow(_taxes);
    rows->addActions(addSaveButton());
}

void FamiliesForm::save() {
    // Stops before a request is built, so the dialog stays open with what was typed.
    if (!allValid(_code, _name))
        return;
    const CreateFamilyRequest request{_code->text(), _name->text(), _taxes->taxes(),
                                      _stock->isOn()};
    submit(request);
}
