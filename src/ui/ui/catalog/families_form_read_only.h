#pragma once

#include "records/catalog/family_model.h"

#include <QWidget>

class CustomDialogDesktop;
class FamiliesTaxes;
class QLineEdit;
class RecordViewActions;
class RoutePermission;
class SettingsFamiliesBloc;
class ToggleIcon;

// The family information dialog's body: code and description read only, the
// stock-control switch as it stands, the family's taxes as chips, and the edit
// and delete buttons that `grants` allow.
class FamiliesFormReadOnly : public QWidget {
    Q_OBJECT
public:
    FamiliesFormReadOnly(SettingsFamiliesBloc &bloc, const RoutePermission &grants,
                         const FamilyModel &family, QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, SettingsFamiliesBloc &bloc,
                                     const RoutePermission &grants, const FamilyModel &family);

    const QList<QLineEdit *> &fields() const { return _fields; }
    ToggleIcon *stockToggle() const { return _stock; }
    FamiliesTaxes *taxes() const { return _taxes; }
    RecordViewActions *actions() const { return _actions; }

private:
    ToggleIcon *_stock;
    FamiliesTaxes *_taxes;
    RecordViewActions *_actions;
    QList<QLineEdit *> _fields;
};
