/*
 * Builds a read-only form in the given body: the text fields first, then the extra rows, then the
 * actions if there are any. It installs the body's layout itself, so the body must come without
 * one.
 */
#include "ui/shared/lists/record_view_body.h"

#include "ui/shared/forms/form_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QList<QLineEdit *> RecordViewBody::build(QWidget *body, const QList<Field> &fields,
                                         const QList<Row> &rows, QWidget *actions) {
    auto *form = new FormRows(body);
    QList<QLineEdit *> edits;
    for (const Field &field : fields) {
        QLineEdit *edit = FormRows::readOnlyField(field.text, field.labelKey, body);
        form->addRow(FormRows::label(field.labelKey, false), edit, FormRows::Width::Long);
        edits.append(edit);
    }
    for (const Row &row : rows) {
        // A row without a label gets the full width.
        if (row.labelKey.isEmpty())
            form->addFullRow(row.widget);
        else
            form->addRow(FormRows::label(row.labelKey, false), row.widget, FormRows::Width::Long);
    }
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(0);
    column->addWidget(form);
    column->addSpacing(FormRows::rowGap);
    if (actions)
        column->addWidget(actions);
    // The stretch takes up spare height, so the rows stay together at the top.
    column->addStretch(1);
    return edits;
}
