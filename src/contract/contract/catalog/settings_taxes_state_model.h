#pragma once

#include "contract/catalog/tax_model.h"
#include "contract/shared/list_page_state_model.h"

// One page of the tax settings list.
using SettingsTaxesStateModel = ListPageStateModel<TaxModel, "taxes">;
