#pragma once

#include "contract/parameters/parameter_requests.h"
#include "contract/parameters/settings_parameters_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "records/imports/import_watch.h"
#include "records/parameters/migrate_parameter_request.h"
#include "server/shared/settings_list_repository.h"

#include <QList>

#include <QCoroTask>

struct MigrateParameterRequest;
class ParameterModel;
class ParametersStateModel;

// The company's parameters on the server. Every operation fails by throwing
// RepositoryError with one text.
class ParametersRepositoryInterface
    : public SettingsListRepository<ParametersStateModel, SettingsParametersStateModel,
                                    CreateParameterRequest, UpdateParameterRequest,
                                    DeleteParameterRequest> {
public:
    // The rows of a brand import file, all in one request.
    virtual QCoro::Task<> migrateParameters(const QList<MigrateParameterRequest> &parameters,
                                            ImportWatch watch = {}) = 0;
    // The seller parameters, which name the two seller pickers. These two reads
    // fail with the server's own words on any status but 404 and 422, and with
    // the reason itself when no answer came or it did not decode.
    virtual QCoro::Task<QList<ParameterModel>> checkSellers() = 0;
    // The credit cards that the card payment form offers.
    virtual QCoro::Task<QList<ParameterModel>> getCreditcards() = 0;
};
