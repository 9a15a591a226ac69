#pragma once

#include "platform/json/json_record.h"
#include "records/company/users_selected_warehouses.h"

#include <QList>

// The company settings page's users with their granted warehouses.
class CompanyStateModel {
public:
    QList<UsersSelectedWarehouses> usersSelectedWarehouses{};

    // No users.
    static CompanyStateModel empty() { return {}; }

    // The answer's "usersSelectedWarehouses", required.
    static CompanyStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<UsersSelectedWarehouses>>("usersSelectedWarehouses")};
    }

    bool operator==(const CompanyStateModel &) const = default;
};
