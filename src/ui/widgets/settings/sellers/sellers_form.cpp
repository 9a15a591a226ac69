/*
 * Edits a seller's name and key, for a new seller or an existing one. Both fields carry a required
 * check that runs in save(); only when both pass does the form ask to be closed and send the bloc
 * a create or update event, depending on its mode. The outcome is not awaited here: the form's
 * part ends once the event is added.
 */
#include "ui/widgets/settings/sellers/sellers_form.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "ui/widgets/misc/form_text_field.h"
#include "utilities/themes/app_theme.h"
#include "utilities/validation/form_validator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// "Name *": the translated label and a red mark of a required field.
QLabel *requiredLabel(const QString &key, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // The label is rich text for the sake of the red mark, so the translated text is escaped; a
    // "<" or "&" in it would otherwise be read as markup.
    label->setText(i18n(key).toHtmlEscaped() +
                   QStringLiteral("<span style=\"color:red\"> *</span>"));
    return label;
}

FormTextField *requiredField(const QString &key, int length, const QString &text, QWidget *parent) {
    auto *field = new FormTextField(parent);
    field->edit()->setPlaceholderText(i18n(key));
    // The limit is set before the text, and QLineEdit cuts a longer text to it: with a limit of 5,
    // "abcdefg" would show as "abcde".
    field->edit()->setMaxLength(length);
    field->edit()->setText(text);
    // The key is captured by value because the check outlives this call. It is translated again at
    // each check to name the field in the message.
    field->setCheck(
        [key](const QString &value) { return FormValidator::requiredValidator(value, i18n(key)); });
    return field;
}
} // namespace

SellersForm::SellersForm(Mode mode, qint64 id, const QString &name, const QString &sellerKey,
                         QWidget *parent)
    : QWidget(parent)
    , _mode(mode)
    , _id(id)
    , _name(requiredField(QStringLiteral("Name"), nameLength, name, this))
    , _sellerKey(requiredField(QStringLiteral("Seller Key"), sellerKeyLength, sellerKey, this))
    , _save(new QPushButton(i18n("Save"), this)) {
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(20);
    grid->addWidget(requiredLabel(QStringLiteral("Name"), this), 0, 0, Qt::AlignTop);
    grid->addWidget(_name, 0, 1);
    grid->addWidget(requiredLabel(QStringLiteral("Seller Key"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(_sellerKey, 1, 1);
    // Spare width is shared one to three between labels and fields.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);

    _save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                        " border: none; border-radius: 4px; padding: 8px 24px; }")
                             .arg(AppTheme::primary.name()));
    _save->setCursor(Qt::PointingHandCursor);
    connect(_save, &QPushButton::clicked, this, &SellersForm::save);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(20);
    layout->addWidget(_save, 0, Qt::AlignHCenter);
}

void SellersForm::save() {
    // Both checks run before either result is tested. Joined in one && expression, a bad name
    // would keep the key from being checked, and the user would see one error at a time.
    const bool nameValid = _name->validate();
    const bool keyValid = _sellerKey->validate();
    if (!nameValid || !keyValid)
        return;
    // The texts go as typed: the server decides about blanks.
    const QString name = _name->text();
    const QString sellerKey = _sellerKey->text();
    // Closing is requested before the event is added, and only after both checks have passed; a
    // failed check leaves the form open with its texts.
    Q_EMIT closeRequested();
    auto *bloc = locator.get<SettingsSellersBloc>();
    // A create request carries no id, so _id matters only when updating.
    if (_mode == Mode::Create)
        bloc->add(CreateSellerEvent(CreateSellerRequest{name, sellerKey}));
    else
        bloc->add(UpdateSellerEvent(UpdateSellerRequest{_id, name, sellerKey}));
}
