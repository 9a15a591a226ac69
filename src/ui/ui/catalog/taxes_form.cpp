/*
 * Fills a form from an existing tax, or leaves it blank for a new one, and turns its fields back
 * into a CreateTaxRequest. The constructor creates the fields first, with their typing filters and
 * checks, and then places them in labelled rows. save() runs the checks before it reads anything,
 * because its conversions rely on valid text. The record being edited goes to RecordForm at
 * construction, and the finished request goes to it through submit().
 */
#include "ui/catalog/taxes_form.h"

#include "domain/catalog/settings_taxes_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_choice.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/forms/record_fields.h"
#include "ui/shared/forms/toggle_icon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString taxOnTax = QStringLiteral("TaxOnTax");
} // namespace

TaxesForm::TaxesForm(SettingsTaxesBloc &bloc, const QList<ParameterModel> &types,
                     const std::optional<TaxModel> &tax, QWidget *parent)
    : RecordForm(bloc, tax, parent) {
    // The empty model only supplies defaults. The text fields below still test `tax` itself, so a
    // new form starts blank instead of showing a number such as 0.
    const TaxModel shown = tax.value_or(TaxModel::empty());

    _type = new FormChoice(QStringLiteral("Type"), true, this);
    for (const ParameterModel &type : types)
        _type->addChoice(type.name, type.id);
    // A stored tax keeps its type even when the list lacks it (not fetched yet).
    if (tax && shown.type.id != 0 && _type->box()->findData(shown.type.id) < 0)
        _type->addChoice(shown.type.name, shown.type.id);
    if (tax)
        _type->choose(shown.type.id);

    // A stored value is shown in full, never rounded: 0.125 stays 0.125.
    _value = RecordFields::text(QStringLiteral("Value"), 0,
                                tax ? FormValues::plainDecimal(shown.value) : QString(), this);
    // The filter acts while the user types; the check below judges the whole text, including
    // whether it is there at all.
    InputFilterValidator::install(_value->edit(), FormValidator::inputDecimalValidator());
    _value->setCheck([](const QString &text) {
        return FormValidator::amountValidator(text, i18n("Value"), true);
    });
    _taxCode = RecordFields::text(QStringLiteral("Tax Code"), codeLength,
                                  tax ? QString::number(shown.taxCode) : QString(), this);
    InputFilterValidator::install(_taxCode->edit(), {InputFilter::allow(QStringLiteral("[0-9]"))});
    _taxCode->setCheck([](const QString &text) {
        return FormValidator::intValidator(text, i18n("Tax Code"), true);
    });
    // Tests whether a code is present, not its value: a stored 0 shows as "0", and a missing code
    // as a blank field.
    _percentCode = RecordFields::text(
        QStringLiteral("Tax Percent Code"), codeLength,
        tax && shown.percentCode ? QString::number(*shown.percentCode) : QString(), this);
    _percentCode->setCheck([](const QString &text) {
        return FormValidator::intValidator(text, i18n("Tax Percent Code"), false);
    });
    _calculation = new FormChoice(QStringLiteral("Type of Tax Calculation"), false, this);
    // The stored text serves as the choice's data and its translation as the caption, so the saved
    // value does not depend on the language.
    for (const QString &kind : {QString(), taxOnTax})
        _calculation->addChoice(i18n(kind), kind);
    // A stored text other than "TaxOnTax" selects the blank choice.
    _calculation->choose(shown.taxOnTax == taxOnTax ? taxOnTax : QString());
    _useValue = new ToggleIcon(shown.useValue, QStringLiteral("Use Value"), this);
    _valueLabel = FormRows::label(valueLabel(shown.useValue), true);
    // Only the caption follows the switch; the number is not converted. A value of 12 under "Value
    // (%)" is still 12 under "Value ($)".
    connect(_useValue, &ToggleIcon::toggled, this,
            [this](bool on) { _valueLabel->setText(FormRows::labelText(valueLabel(on), true)); });

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Type"), true), _type, FormRows::Width::Long);
    rows->addRow(_valueLabel, _value, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Tax Code"), true), _taxCode,
                 FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Tax Percent Code"), false), _percentCode,
                 FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Type of Tax Calculation"), false), _calculation,
                 FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Use Value"), false), _useValue,
                 FormRows::Width::Short);
    rows->addActions(addSaveButton());
}

// Also used by the read-only view and the taxes page, so the unit reads the same wherever a tax is
// shown.
QString TaxesForm::valueLabel(bool useValue) {
    return i18n("Value") + QStringLiteral(" (") +
           (useValue ? QStringLiteral("$") : QStringLiteral("%")) + QStringLiteral(")");
}

void TaxesForm::save() {
    // The calculation type and the switch are left out, as neither has a check to pass. The type
    // must pass first because its value is dereferenced below.
    if (!allValid(_type, _value, _taxCode, _percentCode))
        return;
    // Trimmed before the test for emptiness, so blanks alone give no code rather than 0: " 12 "
    // becomes 12, and "  " becomes nullopt.
    const QString percentCode = _percentCode->text().trimmed();
    const CreateTaxRequest request{
        .typeId = _type->value()->toLongLong(),
        .value = FormValues::decimal(_value->text()).value_or(0),
        .taxCode = _taxCode->text().trimmed().toLongLong(),
        .percentCode =
            percentCode.isEmpty() ? std::nullopt : std::optional<qint64>(percentCode.toLongLong()),
        .taxOnTax = _calculation->value().value_or(QString()).toString(),
        .useValue = _useValue->isOn(),
    };
    submit(request);
}
