#pragma once

#include "contract/catalog/tax_model.h"
#include "contract/parameters/parameter_model.h"
#include "domain/catalog/settings_taxes_bloc.h"
#include "ui/shared/lists/record_form.h"

#include <QList>

#include <optional>

class FormChoice;
class FormRows;
class FormTextField;
class QLabel;
class ToggleIcon;

// The tax form of the create and edit dialogs: the type (one of the company's
// tax-type parameters, required), the value (a number of at most 7 decimals,
// required; its label says "%" or "$" as the "Use Value" switch does), the tax
// code (digits, required), the percent code (optional, a whole number), the
// calculation type and the switch. "Save" checks the fields; when they pass it
// closes its dialog and sends the tax to `bloc`.
class TaxesForm : public RecordForm<SettingsTaxesBloc> {
    Q_OBJECT
public:
    static constexpr int codeLength = 5;

    // `types` are the tax-type parameters offered; `tax` the one edited, none
    // for a new one.
    TaxesForm(SettingsTaxesBloc &bloc, const QList<ParameterModel> &types,
              const std::optional<TaxModel> &tax, QWidget *parent = nullptr);

    // "Value (%)" or "Value ($)", translated.
    static QString valueLabel(bool useValue);

    FormChoice *typeChoice() const { return _type; }
    FormTextField *valueField() const { return _value; }
    QLabel *valueLabelWidget() const { return _valueLabel; }
    FormTextField *taxCodeField() const { return _taxCode; }
    FormTextField *percentCodeField() const { return _percentCode; }
    FormChoice *calculationChoice() const { return _calculation; }
    ToggleIcon *useValueToggle() const { return _useValue; }

private:
    void save() override;

    FormChoice *_type;
    QLabel *_valueLabel;
    FormTextField *_value;
    FormTextField *_taxCode;
    FormTextField *_percentCode;
    FormChoice *_calculation;
    ToggleIcon *_useValue;
};
