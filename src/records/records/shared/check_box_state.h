#pragma once

#include "records/account/user_model.h"
#include "records/company/users_selected_warehouses.h"

#include <QStringList>

// What one user's row of the company page's warehouse section offers: every
// warehouse of the company, with the user's granted ones chosen.
class CheckBoxState {
public:
    UserModel user{};
    QStringList options{};        // the company's warehouse names, in their order
    QStringList selectedValues{}; // empty when the server sent none

    static CheckBoxState forUser(const UsersSelectedWarehouses &entry);
};
