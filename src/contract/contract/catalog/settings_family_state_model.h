#pragma once

#include "contract/catalog/family_model.h"
#include "contract/shared/list_page_state_model.h"

// One page of the family settings list.
using SettingsFamilyStateModel = ListPageStateModel<FamilyModel, "families">;
