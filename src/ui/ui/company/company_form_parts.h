#pragma once

#include <QString>

class FormTextField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The pieces the company settings are built of.
namespace CompanyFormParts {

// A section's title, bold.
QLabel *heading(const QString &key, QWidget *parent);
// A text field of at most `length` characters, hinted with its translated label.
FormTextField *textField(const QString &key, int length, QWidget *parent);
// `field` with its translated label above it.
QWidget *labelled(const QString &key, QWidget *field, QWidget *parent);
// `control` with the caption "<translated key>:" before it.
QWidget *captioned(const QString &key, QWidget *control, QWidget *parent);
// A check box for a flag; its caption comes from captioned().
QCheckBox *flagBox(const QString &key, bool on, QWidget *parent);
// A password field with its eye button. A stored password is never shown:
// the empty field says that one is set, and only a newly typed one is sent.
QLineEdit *passwordField(const QString &key, int length, bool isSet, QWidget *parent);

} // namespace CompanyFormParts
