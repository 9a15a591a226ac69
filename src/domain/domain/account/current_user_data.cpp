/*
 * Keeps one user and emits changed() only once a differing value has been stored.
 */
#include "domain/account/current_user_data.h"

CurrentUserData::CurrentUserData(QObject *parent)
    : QObject(parent)
    , _user(CurrentUserModel::empty()) {
}

void CurrentUserData::set(CurrentUserModel user) {
    if (user == _user)
        return;
    _user = std::move(user);
    Q_EMIT changed();
}
