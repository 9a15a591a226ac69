#pragma once

#include <QWidget>

class QLabel;

// A form field with its label above it, left-aligned, as short as it can be.
class ColumnFormTextField : public QWidget {
    Q_OBJECT
public:
    // Takes `field` as its own.
    ColumnFormTextField(const QString &label, QWidget *field, QWidget *parent = nullptr);

    QLabel *label() const { return _label; }
    QWidget *field() const { return _field; }

private:
    QLabel *_label;
    QWidget *_field;
};
