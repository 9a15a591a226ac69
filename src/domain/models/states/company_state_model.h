#pragma once

#include "domain/models/company/users_selected_warehouses.h"

#include <QList>

// The company settings page's users with their granted warehouses.
class CompanyStateModel {
public:
    QList<UsersSelectedWarehouses> usersSelectedWarehouses{};

    // No users.
    static CompanyStateModel empty() { return {}; }

    bool operator==(const CompanyStateModel &) const = default;
};
