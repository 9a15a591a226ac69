#pragma once

#include "contract/shared/list_page_state_model.h"
#include "records/catalog/family_model.h"

// One page of the family settings list.
using SettingsFamilyStateModel = ListPageStateModel<FamilyModel, "families">;
