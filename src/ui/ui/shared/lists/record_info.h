#pragma once

#include "ui/shared/lists/record_view_body.h"

#include <QWidget>

class QLineEdit;
class RecordViewActions;

// The body of a record's information dialog: its fields read only, further
// labelled rows (a switch, chips) and, under them, the record's buttons.
class RecordInfo : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QList<RecordViewBody::Field> fields;
        QList<RecordViewBody::Row> rows{}; // widgets the body takes as its own
    };

    // Takes `actions` as its own.
    RecordInfo(const Content &content, RecordViewActions *actions, QWidget *parent = nullptr);

    // The read-only fields, top to bottom.
    const QList<QLineEdit *> &fields() const { return _fields; }
    RecordViewActions *actions() const { return _actions; }

private:
    RecordViewActions *_actions;
    QList<QLineEdit *> _fields;
};
