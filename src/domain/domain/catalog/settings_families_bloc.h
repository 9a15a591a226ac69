#pragma once

#include "domain/catalog/families_tab.h"
#include "server/catalog/products_repository_interface.h"

#include <memory>

// One page of the families settings list, every change to family records and
// the request that gives a family's taxes to its products, which rewrites many
// products at once: it is asked first (AskFamilyTaxesEvent), with how many of
// the family's products would change. Dialog requests come back as one-shot
// states; a successful change searches page 1 again.
class SettingsFamiliesBloc : public SettingsListBloc<FamiliesTab> {
public:
    SettingsFamiliesBloc(UIBloc &ui, std::shared_ptr<FamiliesRepositoryInterface> repository,
                         std::shared_ptr<ProductsRepositoryInterface> products);

private:
    QCoro::Task<> _askFamilyTaxesEvent(const AskFamilyTaxesEvent &event);

    std::shared_ptr<ProductsRepositoryInterface> _products;
};
