#pragma once

#include "contract/users/update_user_request.h"

// The state model of the user's own profile page. Its request stays the blank
// one: what the page edits lives in the page's form and in the stored user.
class SettingsUserStateModel {
public:
    UpdateUserRequest updateUserRequest;

    // Every text empty, the three flags off, no printer.
    static SettingsUserStateModel empty() { return {}; }
    bool operator==(const SettingsUserStateModel &) const = default;
};
