/*
 * Builds the small widgets the company forms are put together from. The functions that make a
 * control name it by its untranslated key and use the translation for what is shown or read aloud.
 * The two wrappers then take a finished control, move it into a box of their own and add the
 * visible label, so a control is made first and wrapped afterwards.
 */
#include "ui/company/company_form_parts.h"

#include "platform/localization/i18n.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace CompanyFormParts {

QLabel *heading(const QString &key, QWidget *parent) {
    auto *label = new QLabel(i18n(key), parent);
    label->setObjectName(QStringLiteral("sectionHeading"));
    // The theme's style sheet sets the labels' type: only a style sheet outweighs it.
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px;"));
    label->setWordWrap(true);
    return label;
}

FormTextField *textField(const QString &key, int length, QWidget *parent) {
    auto *field = new FormTextField(parent);
    field->setObjectName(key);
    field->edit()->setObjectName(key);
    field->edit()->setPlaceholderText(i18n(key));
    field->edit()->setAccessibleName(i18n(key));
    // The line edit cuts longer text at this length, whether it is typed or set by code.
    field->edit()->setMaxLength(length);
    return field;
}

QWidget *labelled(const QString &key, QWidget *field, QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *label = new QLabel(i18n(key), box);
    label->setWordWrap(true);
    // With a buddy set, an ampersand in the translation becomes a shortcut that moves the focus to
    // the field.
    label->setBuddy(field);
    // The box becomes the owner here, so the field is deleted with it, whatever parent it was made
    // with.
    field->setParent(box);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(label);
    column->addWidget(field);
    return box;
}

QWidget *captioned(const QString &key, QWidget *control, QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *label = new QLabel(i18n(key) + u':', box);
    label->setWordWrap(true);
    label->setBuddy(control);
    control->setParent(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The caption takes the spare width, which pushes the control to the right edge.
    row->addWidget(label, 1);
    row->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QCheckBox *flagBox(const QString &key, bool on, QWidget *parent) {
    auto *box = new QCheckBox(parent);
    box->setObjectName(key);
    box->setAccessibleName(i18n(key));
    box->setChecked(on);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

QLineEdit *passwordField(const QString &key, int length, bool isSet, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(key);
    edit->setAccessibleName(i18n(key));
    edit->setMaxLength(length);
    // The notice has to be a placeholder and not text: callers take an empty text to mean that no
    // new password was typed.
    edit->setPlaceholderText(isSet ? i18n("password_is_set") : i18n(key));
    new PasswordEye(edit);
    return edit;
}

} // namespace CompanyFormParts
