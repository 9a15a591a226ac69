/*
 * Fills a form from an existing warehouse, or from defaults for a new one, and turns the fields
 * into a CreateWarehouseRequest. The constructor creates the fields and then lays them out in
 * rows. save() checks the required texts before it builds the request and passes it to submit().
 */
#include "ui/catalog/warehouses_form.h"

#include "domain/catalog/settings_warehouse_bloc.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/record_fields.h"
#include "ui/shared/forms/toggle_icon.h"

WarehousesForm::WarehousesForm(SettingsWarehouseBloc &bloc,
                               const std::optional<WarehouseModel> &warehouse, QWidget *parent)
    : RecordForm(bloc, warehouse, parent) {
    // For a new warehouse only the switch is set; the texts start empty.
    const WarehouseModel shown = warehouse.value_or(WarehouseModel{.state = true});
    _code = RecordFields::required(QStringLiteral("Code"), codeLength, shown.code, this);
    _name = RecordFields::required(QStringLiteral("Name"), nameLength, shown.name, this);
    _type = RecordFields::required(QStringLiteral("Type"), typeLength, shown.type, this);
    _state = new ToggleIcon(shown.state, QStringLiteral("State"), this);
    // A warehouse without a description shows a blank field, and this field is not among those
    // that save() checks.
    _description = RecordFields::text(QStringLiteral("Description"), descriptionLength,
                                      shown.description.value_or(QString()), this);

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Code"), true), _code, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Name"), true), _name, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Type"), true), _type, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("State"), false), _state, FormRows::Width::Short);
    rows->addRow(FormRows::label(QStringLiteral("Description"), false), _description,
                 FormRows::Width::Long);
    rows->addActions(addSaveButton());
}

// The request is filled by position: code, name, type, state, description. Four of these are
// texts, so two swapped by mistake would still compile.
void WarehousesForm::save() {
    if (!allValid(_code, _name, _type))
        return;
    // The texts go as typed; an empty description is sent as the empty text.
    const CreateWarehouseRequest request{_code->text(), _name->text(), _type->text(),
                                         _state->isOn(), _description->text()};
    submit(request);
}
