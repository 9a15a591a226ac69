/*
 * Shows one parameter read only, in a side panel with edit and delete buttons. The buttons do not
 * change the parameter themselves: each adds an event to the bloc that carries the record. open()
 * builds the body and hands it to the panel.
 */
#include "ui/parameters/parameters_form_read_only.h"

#include "domain/parameters/settings_parameters_bloc.h"
#include "platform/localization/localization.h"
#include "records/parameters/parameters_permissions.h"
#include "ui/parameters/parameters_form.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/lists/record_view_body.h"

ParametersFormReadOnly::ParametersFormReadOnly(SettingsParametersBloc &bloc,
                                               const RoutePermission &grants,
                                               const ParameterModel &parameter, QWidget *parent)
    : QWidget(parent) {
    // Both closures copy the parameter, because the argument is a reference and the buttons are
    // pressed long after the constructor ends. The bloc is captured by reference and must outlive
    // this widget. The actions are created first because the body below takes them in.
    _actions = new RecordViewActions(
        grants, {ActionKeys::Parameters::edit, ActionKeys::Parameters::delete_},
        [&bloc, parameter] { bloc.add(ShowUpdateParameterEvent(parameter)); },
        [&bloc, parameter] { bloc.add(ShowDeleteParameterEvent(parameter)); });
    // The value goes through the same valueText() as the edit form, so both dialogs show the same
    // text, "3.0" for a number 3 without a text. The returned fields are kept for fields().
    _fields =
        RecordViewBody::build(this,
                              {
                                  {QStringLiteral("Code"), parameter.code},
                                  {QStringLiteral("Description"), parameter.name},
                                  {QStringLiteral("Type"), i18n(parameter.type)},
                                  {QStringLiteral("Value"), ParametersForm::valueText(parameter)},
                              },
                              {}, _actions);
}

CustomDialogDesktop *ParametersFormReadOnly::open(QWidget *opener, SettingsParametersBloc &bloc,
                                                  const RoutePermission &grants,
                                                  const ParameterModel &parameter) {
    return RecordDialog::openSidePanel(QStringLiteral("Parameter"),
                                       new ParametersFormReadOnly(bloc, grants, parameter), opener);
}
