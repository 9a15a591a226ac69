#pragma once

#include <QString>

class FormTextField;
class QPushButton;
class QWidget;

// The pieces the record forms of the settings tabs are made of.
namespace RecordFields {
// A text field with the translated hint `hintKey`, at most `maxLength`
// characters (0: no limit; a longer stored `text` keeps its length), starting
// with `text`; it checks nothing.
FormTextField *text(const QString &hintKey, int maxLength, const QString &text, QWidget *parent);
// The same, required: empty, it shows "required_validation_error" naming the
// translated `nameKey` (the hint's key when empty).
FormTextField *required(const QString &hintKey, int maxLength, const QString &text, QWidget *parent,
                        const QString &nameKey = {});
// The form's "Save" button.
QPushButton *saveButton(QWidget *parent);
} // namespace RecordFields
