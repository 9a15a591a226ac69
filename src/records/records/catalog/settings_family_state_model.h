#pragma once

#include "records/catalog/family_model.h"
#include "records/shared/list_page_state_model.h"

// One page of the family settings list.
using SettingsFamilyStateModel = ListPageStateModel<FamilyModel, "families">;
