#include "ui/catalog/warehouses_form.h"

#include "domain/catalog/settings_warehouse_bloc.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/record_fields.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/record_dialog.h"

#include <QPushButton>

WarehousesForm::WarehousesForm(SettingsWarehouseBloc &bloc,
                               const std::optional<WarehouseModel> &warehouse, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc) {
    const WarehouseModel shown = warehouse.value_or(WarehouseModel{.state = true});
    if (warehouse)
        _id = warehouse->id;
    _code = RecordFields::required(QStringLiteral("Code"), codeLength, shown.code, this);
    _name = RecordFields::required(QStringLiteral("Name"), nameLength, shown.name, this);
    _type = RecordFields::required(QStringLiteral("Type"), typeLength, shown.type, this);
    _state = new ToggleIcon(shown.state, QStringLiteral("State"), this);
    _description = RecordFields::text(QStringLiteral("Description"), descriptionLength,
                                      shown.description.value_or(QString()), this);
    _save = RecordFields::saveButton(this);
    connect(_save, &QPushButton::clicked, this, &WarehousesForm::save);

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Code"), true), _code, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Name"), true), _name, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Type"), true), _type, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("State"), false), _state, FormRows::Width::Short);
    rows->addRow(FormRows::label(QStringLiteral("Description"), false), _description,
                 FormRows::Width::Long);
    rows->addActions(_save);
}

void WarehousesForm::save() {
    bool valid = true;
    for (FormTextField *field : {_code, _name, _type})
        valid = field->validate() && valid;
    if (!valid)
        return;
    // The texts go as typed; an empty description is sent as the empty text.
    const CreateWarehouseRequest request{_code->text(), _name->text(), _type->text(),
                                         _state->isOn(), _description->text()};
    RecordDialog::submitRecord(this, _bloc, _id, request);
}
