#pragma once

#include "contract/shared/list_state_model.h"
#include "records/company/users_selected_warehouses.h"

// The company settings page's users with their granted warehouses.
using CompanyStateModel = ListStateModel<UsersSelectedWarehouses, "usersSelectedWarehouses">;
