#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

// Lays out the body of a record's information dialog: its read-only fields,
// each labelled with its translated key (no required marks), then further
// labelled rows (a switch, chips), then the dialog's buttons.
namespace RecordViewBody {
struct Field {
    QString labelKey;
    QString text;
};
struct Row {
    QString labelKey; // empty: the widget takes the whole width
    QWidget *widget = nullptr;
};

// Fills `body`; returns the read-only fields in order.
QList<QLineEdit *> build(QWidget *body, const QList<Field> &fields, const QList<Row> &rows,
                         QWidget *actions);
} // namespace RecordViewBody
