#pragma once

#include "contract/catalog/family_model.h"
#include "contract/shared/list_state_model.h"

// The product families, for the drop-down lists of the catalog forms.
using FamiliesStateModel = ListStateModel<FamilyModel, "families">;
