/*
 * Builds, checks and submits the form that creates or edits a parameter. The chosen type drives
 * the rest: setType() adjusts the example, label and placeholder, while the value's check asks
 * isScale() each time it runs and so follows the current type. save() validates the four fields
 * and turns them into a request. For an edited parameter it also compares the value with the text
 * first shown, to tell an untouched value from a new one.
 */
#include "ui/parameters/parameters_form.h"

#include "domain/parameters/settings_parameters_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_choice.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/record_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString productScale = QStringLiteral("product_scale");

// The bar-code layout of a product scale, by example.
QWidget *scaleExample(QWidget *parent) {
    auto *example = new QWidget(parent);
    example->setObjectName(QStringLiteral("scaleExample"));
    auto *grid = new QGridLayout(example);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *usage = new QLabel(i18n("scale_usage"), example);
    usage->setWordWrap(true);
    grid->addWidget(usage, 0, 0, 1, 2);
    grid->addWidget(new QLabel(i18n("Bar Code") + QStringLiteral(":"), example), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("456789 002000"), example), 1, 1);
    grid->addWidget(new QLabel(i18n("Value") + QStringLiteral(":"), example), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("XXXXXX-YYYYYY"), example), 2, 1);
    grid->setColumnStretch(1, 1);
    return example;
}
} // namespace

const QStringList &ParametersForm::types() {
    // Each key doubles as its own translation key, as the constructor passes it to i18n() for the
    // label. A type added here needs a translation under the same name.
    static const QStringList keys{
        QStringLiteral("good"),        QStringLiteral("tax"),
        QStringLiteral("brand"),       QStringLiteral("unit_measurement"),
        QStringLiteral("seller_1"),    QStringLiteral("seller_2"),
        QStringLiteral("credit_card"), productScale,
    };
    return keys;
}

QString ParametersForm::valueText(const ParameterModel &parameter) {
    // A stored text wins over the number even when it is empty.
    if (parameter.valueStr)
        return *parameter.valueStr;
    return FormValues::plainDecimal(parameter.value);
}

ParametersForm::ParametersForm(SettingsParametersBloc &bloc,
                               const std::optional<ParameterModel> &parameter, QWidget *parent)
    : RecordForm(bloc, parameter, parent)
    , _stored(parameter) {
    const ParameterModel shown = parameter.value_or(ParameterModel{});
    // The text that save() compares with to see whether the value was touched; empty for a new
    // parameter.
    _shownValue = parameter ? valueText(shown) : QString();
    _code = RecordFields::required(QStringLiteral("Code"), codeLength, shown.code, this);
    _name = RecordFields::required(QStringLiteral("Name"), nameLength, shown.name, this);
    _type = new FormChoice(QStringLiteral("Type"), true, this);
    for (const QString &type : types())
        _type->addChoice(i18n(type), type);
    // A type the form does not offer stays as stored.
    if (parameter && !shown.type.isEmpty() && !types().contains(shown.type))
        _type->addChoice(i18n(shown.type), shown.type);
    if (parameter)
        _type->choose(shown.type);
    // Connected only after choose() above, because setType() uses the example, labels and value
    // field, which are created further down. The call at the end of the constructor makes up for
    // the missed signal.
    connect(_type, &FormChoice::chosen, this,
            [this](const QVariant &type) { setType(type.toString()); });
    _example = scaleExample(this);
    _value = RecordFields::text(QStringLiteral("Value"), 0, _shownValue, this);
    // A scale's value is a layout such as "XXX-YYY", which is no number, so only its presence is
    // checked. For the other types the text must be a decimal, or may be left empty.
    _value->setCheck([this](const QString &text) {
        if (isScale())
            return FormValidator::requiredValidator(text, i18n("Value"));
        return FormValidator::decimalValidator(text, i18n("Value"), false);
    });

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Code"), true), _code, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Description"), true), _name,
                 FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Type"), true), _type, FormRows::Width::Long);
    _exampleLabel = FormRows::label(QStringLiteral("Example"), false);
    rows->addRow(_exampleLabel, _example, FormRows::Width::Long);
    _valueLabel = FormRows::label(QStringLiteral("Value"), false);
    rows->addRow(_valueLabel, _value, FormRows::Width::Long);
    rows->addActions(addSaveButton());

    // Must come last, when every widget it touches exists. A new form has no type yet, so it
    // starts with the example hidden and the value not marked as required.
    setType(shown.type);
}

bool ParametersForm::isScale() const {
    // With no type chosen this compares an empty string and gives false, so the number rule
    // applies.
    return _type->value().value_or(QString()).toString() == productScale;
}

void ParametersForm::setType(const QString &type) {
    const bool scale = type == productScale;
    _example->setVisible(scale);
    _exampleLabel->setVisible(scale);
    _valueLabel->setText(FormRows::labelText(QStringLiteral("Value"), scale));
    _value->edit()->setPlaceholderText(scale ? QStringLiteral("XXX-YYY") : i18n("Value"));
    // Checks again only when a message is already showing. "abc" refused under "tax" is accepted
    // once the type becomes "product_scale", and its message must not linger; a field without a
    // message is not flagged just because the type changed.
    if (_value->message())
        _value->validate();
}

void ParametersForm::save() {
    // The type is a required field, so past this check it has a value and can be dereferenced
    // below.
    if (!allValid(_type, _code, _name, _value))
        return;
    const QString type = _type->value()->toString();
    const QString text = _value->text();
    CreateParameterRequest request{.code = _code->text(), .name = _name->text(), .type = type};
    // Has to be tested before the other branches. A stored number 3 without a text is shown as
    // "3.0"; if it is left alone, the last branch would send it back with "3.0" as a text it never
    // had.
    if (_stored && !_stored->valueStr && text == _shownValue) {
        // Left as it was shown: what was stored goes back unchanged (a number
        // without a text keeps no text).
        request.value = _stored->value;
    } else if (type == productScale) {
        // A new scale value "1234" is sent as the text "1234" and the number 1234; for an edited
        // one only the text is set here.
        request.valueStr = text;
        // The layout is text; a new one that reads as a number also sends it.
        if (!_stored)
            request.value = FormValues::decimal(text);
    } else if (!text.isEmpty()) {
        // Number and text are sent together, so the value is later shown as it was typed: "2.50"
        // stays "2.50". An empty value on a new parameter matches no branch, and the request
        // carries neither.
        request.value = FormValues::decimal(text);
        request.valueStr = text;
    }
    submit(request);
}
