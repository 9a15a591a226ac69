#pragma once

#include "contract/shared/list_state_model.h"
#include "records/catalog/family_model.h"

// The product families, for the drop-down lists of the catalog forms.
using FamiliesStateModel = ListStateModel<FamilyModel, "families">;
