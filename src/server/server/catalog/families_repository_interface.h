#pragma once

#include "contract/catalog/families_state_model.h"
#include "contract/catalog/family_requests.h"
#include "contract/catalog/settings_family_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "records/imports/import_watch.h"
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
                                          ImportWatch watch = {}) = 0;
};
