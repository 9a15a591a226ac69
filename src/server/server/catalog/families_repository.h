/*
 * Declares the family repository as the shared settings-list operations plus a tax update and a
 * file import.
 */
#pragma once

#include "contract/catalog/families_api.h"
#include "server/catalog/families_repository_interface.h"
#include "server/network/import_upload.h"
#include "server/shared/settings_list_requests.h"

// Stops including files from instantiating the template themselves; families_repository.cpp does
// it for all of them.
extern template class SettingsListRequests<FamiliesRepositoryInterface, FamiliesApi>;

// The "/families" resource.
class FamiliesRepository : public SettingsListRequests<FamiliesRepositoryInterface, FamiliesApi> {
public:
    FamiliesRepository();

    QCoro::Task<> updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) override;
    // The default watch is repeated because default arguments follow the static type of the
    // object, not the override.
    QCoro::Task<> migrateFamilies(const QList<MigrateFamilyRequest> &families,
                                  ImportUpload::ImportWatch watch = {}) override;
};
