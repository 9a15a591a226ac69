#pragma once

#include "contract/catalog/settings_taxes_state_model.h"
#include "contract/catalog/tax_requests.h"
#include "contract/catalog/taxes_state_model.h"
#include "contract/shared/identifier_requests.h"
#include "server/shared/settings_list_repository.h"

#include <QCoroTask>

// The taxes on the server. Every operation fails by throwing RepositoryError
// with one text.
class TaxesRepositoryInterface
    : public SettingsListRepository<TaxesStateModel, SettingsTaxesStateModel, CreateTaxRequest,
                                    UpdateTaxRequest, DeleteTaxRequest> {};
