#pragma once

#include "ui/shared/forms/record_fields.h"
#include "ui/shared/lists/record_dialog.h"

#include <QPushButton>
#include <QWidget>

#include <optional>

// What the record forms of the settings tabs share: the tab's holder `Holder`
// (a SettingsListBloc) they send to, the record they edit (none for a new
// one) and "Save", which runs the form's save().
template <typename Holder> class RecordForm : public QWidget {
public:
    QPushButton *saveButton() const { return _save; }

protected:
    template <typename Row>
    RecordForm(Holder &holder, const std::optional<Row> &record, QWidget *parent)
        : QWidget(parent)
        , _holder(holder)
        , _id(record ? std::optional<qint64>(record->id) : std::nullopt) {}

    // Checks the fields and, when they pass, sends the record with submit().
    virtual void save() = 0;

    // Makes "Save": made after the fields, it follows them in the Tab order.
    QPushButton *addSaveButton() {
        _save = RecordFields::saveButton(this);
        connect(_save, &QPushButton::clicked, this, [this] { save(); });
        return _save;
    }
    // Runs every field's check (a text field or a choice), showing every
    // message; true when all pass.
    template <typename... Fields> static bool allValid(Fields *...fields) {
        bool valid = true;
        ((valid = fields->validate() && valid), ...);
        return valid;
    }
    // Sends `request` as the edit of the record, or as a new record.
    template <typename Request> void submit(const Request &request) {
        RecordDialog::submitRecord(this, _holder, _id, request);
    }

private:
    Holder &_holder;
    std::optional<qint64> _id;
    QPushButton *_save = nullptr;
};
