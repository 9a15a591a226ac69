#pragma once

#include "server/catalog/families_repository_interface.h"
#include "server/shared/settings_list_requests.h"

extern template class SettingsListRequests<FamiliesRepositoryInterface>;

// The "/families" resource.
class FamiliesRepository : public SettingsListRequests<FamiliesRepositoryInterface> {
public:
    FamiliesRepository();

    QCoro::Task<> updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) override;
    QCoro::Task<> migrateFamilies(const QList<MigrateFamilyRequest> &families) override;
};
