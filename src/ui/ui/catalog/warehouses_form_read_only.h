#pragma once

#include "records/catalog/warehouse_model.h"

#include <QWidget>

class CustomDialogDesktop;
class QLineEdit;
class RecordViewActions;
class RoutePermission;
class SettingsWarehouseBloc;

// The warehouse information dialog's body: code, name, type, the translated
// state and the description, read only, and the edit and delete buttons that
// `grants` allow.
class WarehousesFormReadOnly : public QWidget {
    Q_OBJECT
public:
    WarehousesFormReadOnly(SettingsWarehouseBloc &bloc, const RoutePermission &grants,
                           const WarehouseModel &warehouse, QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, SettingsWarehouseBloc &bloc,
                                     const RoutePermission &grants,
                                     const WarehouseModel &warehouse);

    // The read-only fields, top to bottom.
    const QList<QLineEdit *> &fields() const { return _fields; }
    RecordViewActions *actions() const { return _actions; }

private:
    QList<QLineEdit *> _fields;
    RecordViewActions *_actions;
};
