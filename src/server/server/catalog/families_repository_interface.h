#pragma once

#include "contract/shared/identifier_requests.h"
#include "records/catalog/families_state_model.h"
#include "records/catalog/family_requests.h"
#include "records/catalog/settings_family_state_model.h"
#include "server/network/import_upload.h"
#include "server/shared/settings_list_repository.h"

#include <QList>

#include <QCoroTask>

struct MigrateFamilyRequest;

// The product families on the server. Every operation fails by throwing
// RepositoryError with one text.
class FamiliesRepositoryInterface
    : public SettingsListRepository<FamiliesStateModel, SettingsFamilyStateModel,
                                    CreateFamilyRequest, UpdateFamilyRequest, DeleteFamilyRequest> {
public:
    // Applies the family's taxes to all of its products.
    virtual QCoro::Task<> updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) = 0;
    // The rows of a family import file, all in one request.
    virtual QCoro::Task<> migrateFamilies(const QList<MigrateFamilyRequest> &families,
                                          ImportUpload::ImportWatch watch = {}) = 0;
};
