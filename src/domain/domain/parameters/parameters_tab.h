#pragma once

#include "contract/parameters/parameter_requests.h"
#include "domain/imports/import_rows_event.h"
#include "domain/shared/list/settings_list_bloc.h"
#include "domain/shared/list/settings_tab.h"
#include "records/parameters/migrate_parameter_request.h"
#include "server/parameters/parameters_repository_interface.h"

// The parameters settings tab: one page of parameters and every change to
// parameter records. A create, and an update that gives a parameter a seller
// type, first reads the company's seller labels: at most one "seller_1" and one
// "seller_2" may exist, else "This parameter type already exists" and nothing
// is sent. SettingsParametersBloc adds the import of a brands file.
struct ParametersTab : SettingsTab<ParametersRepositoryInterface> {
    // The refusal of the seller rule, a translation key.
    static inline const QString sellerTypeTaken =
        QStringLiteral("This parameter type already exists");

    // A duplicate reads "This_parameter_already_exists"; any other failure its
    // own key. An update's failure is the seller rule's, or the fixed text.
    static Writes writes();
    static QCoro::Task<> create(std::shared_ptr<Repository> parameters,
                                CreateParameterRequest request);
    static QCoro::Task<> update(std::shared_ptr<Repository> parameters,
                                UpdateParameterRequest request);
};

using ParametersList = SettingsListBloc<ParametersTab>;
// Every state carries the page of parameters on show; the plain one means "show the list".
using SettingsParametersStates = ParametersList::States;
using LoadingParameters = ParametersList::LoadingState;
using ParametersMessage = ParametersList::MessageState;
using ShowParameterInfo = ParametersList::ShowInfo;
using ShowCreateParameter = ParametersList::ShowCreate;
using ShowUpdateParameter = ParametersList::ShowUpdate;
using ShowDeleteParameter = ParametersList::ShowDelete;

using SearchParametersEvent = ParametersList::SearchEvent;
using ShowParameterInfoEvent = ParametersList::ShowInfoEvent;
using ShowCreateParameterEvent = ParametersList::ShowCreateEvent;
using ShowUpdateParameterEvent = ParametersList::ShowUpdateEvent;
using ShowDeleteParameterEvent = ParametersList::ShowDeleteEvent;
using CreateParameterEvent = ParametersList::CreateEvent;
using UpdateParameterEvent = ParametersList::UpdateEvent;
using DeleteParameterEvent = ParametersList::DeleteEvent;
// The brands of an import file.
using MigrateParametersEvent =
    ImportRowsEvent<struct MigrateParametersTag, MigrateParameterRequest>;
