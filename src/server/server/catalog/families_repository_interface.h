#pragma once

#include "records/shared/identifier_requests.h"
#include "server/network/import_upload.h"

#include <QList>

#include <QCoroTask>

struct CreateFamilyRequest;
class FamiliesStateModel;
struct MigrateFamilyRequest;
class PaginationMetadataModel;
class SettingsFamilyStateModel;
struct UpdateFamilyRequest;

// The product families on the server. Every operation fails by throwing
// RepositoryError with one text.
class FamiliesRepositoryInterface {
public:
    virtual ~FamiliesRepositoryInterface() = default;

    // Every family, for the pickers of the forms.
    virtual QCoro::Task<FamiliesStateModel> fetchFamilies() = 0;
    // One page of the family settings list.
    virtual QCoro::Task<SettingsFamilyStateModel>
    families(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const CreateFamilyRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateFamilyRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteFamilyRequest &request) = 0;
    // Applies the family's taxes to all of its products.
    virtual QCoro::Task<> updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) = 0;
    // The rows of a family import file, all in one request.
    virtual QCoro::Task<> migrateFamilies(const QList<MigrateFamilyRequest> &families,
                                          ImportUpload::ImportWatch watch = {}) = 0;
};
