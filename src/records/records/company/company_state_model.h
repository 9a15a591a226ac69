#pragma once

#include "records/company/users_selected_warehouses.h"
#include "records/shared/list_state_model.h"

// The company settings page's users with their granted warehouses.
using CompanyStateModel = ListStateModel<UsersSelectedWarehouses, "usersSelectedWarehouses">;
