#pragma once

#include "contract/shared/list_page_state_model.h"
#include "records/catalog/tax_model.h"

// One page of the tax settings list.
using SettingsTaxesStateModel = ListPageStateModel<TaxModel, "taxes">;
