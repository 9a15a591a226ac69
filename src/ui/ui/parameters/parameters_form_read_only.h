#pragma once

#include "records/parameters/parameter_model.h"

#include <QWidget>

class CustomDialogDesktop;
class QLineEdit;
class RecordViewActions;
class RoutePermission;
class SettingsParametersBloc;

// The parameter information dialog's body: code, description, the translated
// type and the value, read only, and the edit and delete buttons that
// `grants` allow.
class ParametersFormReadOnly : public QWidget {
    Q_OBJECT
public:
    ParametersFormReadOnly(SettingsParametersBloc &bloc, const RoutePermission &grants,
                           const ParameterModel &parameter, QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, SettingsParametersBloc &bloc,
                                     const RoutePermission &grants,
                                     const ParameterModel &parameter);

    const QList<QLineEdit *> &fields() const { return _fields; }
    RecordViewActions *actions() const { return _actions; }

private:
    QList<QLineEdit *> _fields;
    RecordViewActions *_actions;
};
