/*
 * Stacks a label over a field in a layout that makes both its children, and limits its height to
 * the size hint so that spare room goes elsewhere.
 */
#include "ui/shared/forms/column_form_text_field.h"

#include <QLabel>
#include <QVBoxLayout>

ColumnFormTextField::ColumnFormTextField(const QString &label, QWidget *field, QWidget *parent)
    : QWidget(parent)
    , _label(new QLabel(label, this))
    , _field(field) {
    // Markup in a label is shown as typed.
    _label->setTextFormat(Qt::PlainText);
    _label->setContentsMargins(11, 0, 0, 2);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(_label);
    column->addWidget(_field);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}
