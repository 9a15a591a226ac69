#pragma once

#include "contract/parameters/parameter_model.h"
#include "ui/shared/lists/record_form.h"

#include <QStringList>

#include <optional>

class FormChoice;
class FormTextField;
class QLabel;
class SettingsParametersBloc;

// The parameter form of the create and edit dialogs: code (at most 5
// characters), description (200) and type, all required, then the value. A
// "product_scale" parameter needs a value of any text and shows an example of
// the bar-code layout; every other type takes an optional number of at most 7
// decimals. "Save" checks the fields; when they pass it closes its dialog and
// sends the parameter to `bloc`.
class ParametersForm : public RecordForm<SettingsParametersBloc> {
    Q_OBJECT
public:
    static constexpr int codeLength = 5;
    static constexpr int nameLength = 200;

    // The eight type keys, in the order the choice offers them.
    static const QStringList &types();

    // `parameter` is the one edited; none for a new one.
    ParametersForm(SettingsParametersBloc &bloc, const std::optional<ParameterModel> &parameter,
                   QWidget *parent = nullptr);

    // The value a parameter shows: its text when it has one, else its number
    // in its shortest exact form ("3.0", "0.125"), else nothing.
    static QString valueText(const ParameterModel &parameter);

    FormTextField *codeField() const { return _code; }
    FormTextField *nameField() const { return _name; }
    FormChoice *typeChoice() const { return _type; }
    QWidget *example() const { return _example; }
    FormTextField *valueField() const { return _value; }

private:
    void setType(const QString &type);
    bool isScale() const;
    void save() override;

    std::optional<ParameterModel> _stored;
    QString _shownValue;
    FormTextField *_code;
    FormTextField *_name;
    FormChoice *_type;
    QLabel *_exampleLabel;
    QWidget *_example;
    QLabel *_valueLabel;
    FormTextField *_value;
};
