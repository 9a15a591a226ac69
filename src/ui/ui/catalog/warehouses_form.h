#pragma once

#include "contract/catalog/warehouse_model.h"
#include "domain/catalog/settings_warehouse_bloc.h"
#include "ui/shared/lists/record_form.h"

class FormTextField;
class ToggleIcon;

// The warehouse form of the create and edit dialogs: code (at most 5
// characters), name (30) and type (20, any text), all required, the active
// switch and a description (200). "Save" checks the fields; when they pass it
// closes its dialog and sends the warehouse to `bloc`, texts as typed.
class WarehousesForm : public RecordForm<SettingsWarehouseBloc> {
    Q_OBJECT
public:
    static constexpr int codeLength = 5;
    static constexpr int nameLength = 30;
    static constexpr int typeLength = 20;
    static constexpr int descriptionLength = 200;

    // `warehouse` is the one edited; none for a new one, which starts active.
    WarehousesForm(SettingsWarehouseBloc &bloc, const std::optional<WarehouseModel> &warehouse,
                   QWidget *parent = nullptr);

    FormTextField *codeField() const { return _code; }
    FormTextField *nameField() const { return _name; }
    FormTextField *typeField() const { return _type; }
    ToggleIcon *stateToggle() const { return _state; }
    FormTextField *descriptionField() const { return _description; }

private:
    void save() override;

    FormTextField *_code;
    FormTextField *_name;
    FormTextField *_type;
    ToggleIcon *_state;
    FormTextField *_description;
};
