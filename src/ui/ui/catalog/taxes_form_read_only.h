#pragma once

#include "records/catalog/tax_model.h"

#include <QWidget>

class CustomDialogDesktop;
class QLineEdit;
class RecordViewActions;
class RoutePermission;
class SettingsTaxesBloc;

// The tax information dialog's body: type, value (in full), tax code, percent
// code, calculation type and "Use Value" (Yes or No), read only, and the edit
// and delete buttons that `grants` allow.
class TaxesFormReadOnly : public QWidget {
    Q_OBJECT
public:
    TaxesFormReadOnly(SettingsTaxesBloc &bloc, const RoutePermission &grants, const TaxModel &tax,
                      QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, SettingsTaxesBloc &bloc,
                                     const RoutePermission &grants, const TaxModel &tax);

    const QList<QLineEdit *> &fields() const { return _fields; }
    RecordViewActions *actions() const { return _actions; }

private:
    QList<QLineEdit *> _fields;
    RecordViewActions *_actions;
};
