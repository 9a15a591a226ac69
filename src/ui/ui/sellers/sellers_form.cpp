#include "ui/sellers/sellers_form.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/record_dialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int saveWidth = 120;

FormTextField *requiredField(const QString &key, int length, const QString &text, QWidget *parent) {
    auto *field = new FormTextField(parent);
    field->edit()->setPlaceholderText(i18n(key));
    field->edit()->setAccessibleName(i18n(key));
    field->edit()->setMaxLength(length);
    field->edit()->setText(text);
    field->setCheck(
        [key](const QString &value) { return FormValidator::requiredValidator(value, i18n(key)); });
    return field;
}
} // namespace

SellersForm::SellersForm(SettingsSellersBloc &bloc, const std::optional<SellerModel> &seller,
                         QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _id(seller ? std::optional<qint64>(seller->id) : std::nullopt)
    , _name(requiredField(QStringLiteral("Name"), nameLength, seller ? seller->name : QString(),
                          this))
    , _sellerKey(requiredField(QStringLiteral("Seller Key"), sellerKeyLength,
                               seller ? seller->sellerKey : QString(), this))
    , _save(new QPushButton(i18n("Save"), this)) {
    _name->setObjectName(QStringLiteral("nameField"));
    _sellerKey->setObjectName(QStringLiteral("sellerKeyField"));
    _save->setObjectName(QStringLiteral("saveButton"));
    _save->setCursor(Qt::PointingHandCursor);
    _save->setMinimumWidth(saveWidth);
    connect(_save, &QPushButton::clicked, this, &SellersForm::save);

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Name"), true), _name, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Seller Key"), true), _sellerKey,
                 FormRows::Width::Long);
    rows->addActions(_save);
}

void SellersForm::save() {
    const bool nameValid = _name->validate();
    const bool keyValid = _sellerKey->validate();
    if (!nameValid || !keyValid)
        return;
    // The texts go as typed: the server decides about blanks. The dialog
    // steps aside, so the outcome shows on the page.
    RecordDialog::submitRecord(this, _bloc, _id,
                               CreateSellerRequest{_name->text(), _sellerKey->text()});
}
