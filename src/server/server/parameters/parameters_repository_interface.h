#pragma once

#include "records/shared/identifier_requests.h"
#include "server/network/import_upload.h"

#include <QList>

#include <QCoroTask>

struct CreateParameterRequest;
struct MigrateParameterRequest;
class PaginationMetadataModel;
class ParameterModel;
class ParametersStateModel;
class SettingsParametersStateModel;
struct UpdateParameterRequest;

// The company's parameters on the server. Every operation fails by throwing
// RepositoryError with one text.
class ParametersRepositoryInterface {
public:
    virtual ~ParametersRepositoryInterface() = default;

    // The parameter groups for the pickers of the product form.
    virtual QCoro::Task<ParametersStateModel> fetchParameters() = 0;
    // One page of the parameter settings list.
    virtual QCoro::Task<SettingsParametersStateModel>
    parameters(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const CreateParameterRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateParameterRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteParameterRequest &request) = 0;
    // The rows of a brand import file, all in one request.
    virtual QCoro::Task<> migrateParameters(const QList<MigrateParameterRequest> &parameters,
                                            ImportUpload::ImportWatch watch = {}) = 0;
    // The seller parameters, which name the two seller pickers. These two reads
    // fail with the server's own words on any status but 404 and 422, and with
    // the reason itself when no answer came or it did not decode.
    virtual QCoro::Task<QList<ParameterModel>> checkSellers() = 0;
    // The credit cards that the card payment form offers.
    virtual QCoro::Task<QList<ParameterModel>> getCreditcards() = 0;
};
