#pragma once

#include "contract/shared/list_state_model.h"
#include "records/catalog/tax_model.h"

// The company's taxes, for the drop-down lists of the catalog forms.
using TaxesStateModel = ListStateModel<TaxModel, "taxes">;
