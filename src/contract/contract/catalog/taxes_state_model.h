#pragma once

#include "contract/catalog/tax_model.h"
#include "contract/shared/list_state_model.h"

// The company's taxes, for the drop-down lists of the catalog forms.
using TaxesStateModel = ListStateModel<TaxModel, "taxes">;
