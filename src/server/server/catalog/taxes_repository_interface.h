#pragma once

#include "records/shared/identifier_requests.h"

#include <QCoroTask>

struct CreateTaxRequest;
class PaginationMetadataModel;
class SettingsTaxesStateModel;
class TaxesStateModel;
struct UpdateTaxRequest;

// The taxes on the server. Every operation fails by throwing RepositoryError
// with one text.
class TaxesRepositoryInterface {
public:
    virtual ~TaxesRepositoryInterface() = default;

    // Every tax, for the pickers of the forms.
    virtual QCoro::Task<TaxesStateModel> fetchTaxes() = 0;
    // One page of the tax settings list.
    virtual QCoro::Task<SettingsTaxesStateModel> taxes(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const CreateTaxRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateTaxRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteTaxRequest &request) = 0;
};
