#pragma once

#include "contract/catalog/family_model.h"
#include "contract/catalog/tax_model.h"
#include "ui/shared/lists/record_form.h"

#include <functional>
#include <optional>

class FamiliesTaxes;
class FormTextField;
class SettingsFamiliesBloc;
class ToggleIcon;

// The family form of the create and edit dialogs: code (at most 5
// characters) and description (200), both required, the stock-control switch
// and the family's taxes. "Save" checks the fields; when they pass it closes
// its dialog and sends the family with its taxes to `bloc`, texts as typed.
class FamiliesForm : public RecordForm<SettingsFamiliesBloc> {
    Q_OBJECT
public:
    static constexpr int codeLength = 5;
    static constexpr int nameLength = 200;
    using Taxes = std::function<QList<TaxModel>()>;

    // `taxes` gives the company's taxes when the add dialog opens; `family` is
    // the one edited, none for a new one.
    FamiliesForm(SettingsFamiliesBloc &bloc, Taxes taxes, const std::optional<FamilyModel> &family,
                 QWidget *parent = nullptr);

    FormTextField *codeField() const { return _code; }
    FormTextField *nameField() const { return _name; }
    ToggleIcon *stockToggle() const { return _stock; }
    FamiliesTaxes *taxes() const { return _taxes; }

private:
    void save() override;

    FormTextField *_code;
    FormTextField *_name;
    ToggleIcon *_stock;
    FamiliesTaxes *_taxes;
};
